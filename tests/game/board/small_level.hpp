#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/support/level_rig.hpp"

namespace moraine::test {

// Location 0 with files small enough to reason about. Nothing in it pays experience.
class SmallLevel : public testing::Test, public LevelRig {
protected:
    static constexpr int CellCount = 24;

    explicit SmallLevel(ScreenRigOptions options = {});

    // One row for each lap, of the digits of `CellPropertyType`; stat cells fill what a row leaves out.
    void SetLaps(const std::vector<std::string>& rows, int seeds = 1);
    // Changes one file.
    void Edit(const std::string& name, const std::function<void(engine::Json&)>& change);
    void SetFlow(const std::string& type, const std::string& lists);
    int PinIndex() { return Board().Cells().At(Board().CurrentCellID())->Index(); }
    int Gold() { return Level().LevelState.EarnMetaValue(); }
    bool CanPressRoll();
    // Ends the opening popup and slide.
    void StartAndSettle();
    void OpenExitPopup();
    void OpenPauseWindow();

    static constexpr const char* FieldFile = "location1_field.json";
};

}  // namespace moraine::test
