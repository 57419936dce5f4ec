/*
 * Records what the game asks of the platform: each method of a Java object notes its call before
 * it answers, and web addresses are kept in a list instead of being opened.
 */
#include "tests/support/recording_platform.hpp"

#include <cstdlib>

#include "engine/net/url.hpp"

namespace moraine::test {

std::vector<RecordingJavaBridge::Call> RecordingJavaBridge::CallsOf(const std::string& method) const {
    std::vector<Call> calls = Calls;
    std::erase_if(calls, [&](const Call& call) { return call.Method != method; });
    return calls;
}

engine::JavaRef RecordingJavaBridge::MakeObject(std::string typeName, engine::JavaProxy::Methods methods) {
    for (auto& [name, method] : methods) {
        // `answer` copies the old method before the assignment replaces it, so the wrapper calls
        // the original and not itself.
        method = [this, typeName, name, answer = method](const engine::JavaArguments& arguments) {
            Calls.push_back({typeName, name, arguments});
            return answer(arguments);
        };
    }
    return StandInJavaBridge::MakeObject(std::move(typeName), std::move(methods));
}

RecordingPlatform::RecordingPlatform() {
    std::filesystem::create_directory(DataPath() / "files");
}

bool RecordingPlatform::OpenUrl(const std::string& url) {
    if (!engine::IsWebUrl(url)) {
        return false;
    }
    OpenedUrls.push_back(url);
    return true;
}

}  // namespace moraine::test
