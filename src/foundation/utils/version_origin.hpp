#pragma once

#include <string>
#include <string_view>

namespace moraine {

// The running game's version, "x.y.z", and the kind of build that follows from it. Any thread.
class VersionOrigin {
public:
    // Numbers that have been asked for already stay as they are.
    static void SetStringVersion(std::string version);
    static std::string GetStringAppVersion();
    static std::string GetBranchName() { return "NotDefinedBranch"; }

    // Of the given version, or of the game's own.
    static int GetIntAppVersion(std::string_view customVersion = {});
    // Every part padded to three digits: 1.2.3 is 1002003. 0, with an error line, when that is no number.
    static int ConvertStringVersionToInt(std::string_view version);
    static bool VersionChanged(int version) { return version < GetIntAppVersion(); }

    static int GetReleaseVersion();
    static int GetPlayTestVersion();
    static int GetDevVersion();
    // Only x.0.0.
    static bool IsReleaseVersion() {
        return GetReleaseVersion() != 0 && !IsPlayTestVersion() && !IsDevVersion();
    }
    static bool IsPlayTestVersion() { return GetPlayTestVersion() != 0; }
    static bool IsDevVersion() { return GetDevVersion() != 0; }
};

}  // namespace moraine
