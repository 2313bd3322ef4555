// The training state's operations: what each leaves in the record, the
// control bytes all set together, and the marker hidden when training ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/core/globals.h"
#include "game/screens/help_system.h"

namespace {

// Every control byte has this value.
bool AllControls(const HelpSystem& h, uint8_t value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&h.controls);
    return std::all_of(bytes, bytes + sizeof h.controls, [value](uint8_t b) { return b == value; });
}

class TrainingState : public testing::Test {
protected:
    void TearDown() override {
        helpSYST = HelpSystem{};
        helpSYST.EnableAll();
        trainMARK.base.on = 0;
    }
};

TEST_F(TrainingState, ProgramStartsWithTrainingOffAndEveryControlOn) {
    EXPECT_EQ(helpSYST.active, 0);
    EXPECT_TRUE(AllControls(helpSYST, 1));
}

TEST_F(TrainingState, OperationsLeaveTheRecordAsTrainingNeedsIt) {
    struct Expected {
        uint8_t active, stage, subStep, textShown, helpRead;
        int16_t stageDelay;
        int8_t controls;  // all 0, all 1, or -1: as they were
        uint8_t marker;
    };
    struct Case {
        const char* what;
        std::function<void()> operation;
        Expected after;
    } cases[] = {
        {"start", [] { helpSYST.StartTraining(); }, {1, 0, 0, 1, 1, 0, 0, 0}},
        {"next stage, no delay", [] { helpSYST.NextStage(0); }, {1, 8, 0, 0, 0, 0, -1, 1}},
        {"next stage after 15 steps", [] { helpSYST.NextStage(15); }, {1, 8, 0, 0, 0, 15, -1, 1}},
        {"controls off", [] { helpSYST.DisableAll(); }, {1, 7, 3, 1, 1, 9, 0, 1}},
        {"controls on", [] { helpSYST.EnableControls(1); }, {1, 7, 3, 1, 1, 9, 1, 1}},
        {"end", [] { helpSYST.EndTraining(); }, {0, 0, 0, 1, 1, -1, 1, 0}},
    };
    for (const Case& c : cases) {
        // A training in the middle of stage 7, with its note read and its
        // reminder pending, the marker shown and every control on but
        // running.
        helpSYST = HelpSystem{};
        helpSYST.active = 1;
        helpSYST.stage = 7;
        helpSYST.subStep = 3;
        helpSYST.textShown = 1;
        helpSYST.helpRead = 1;
        helpSYST.stageDelay = 9;
        helpSYST.EnableAll();
        helpSYST.controls.canRun = 0;
        trainMARK.base.on = 1;
        c.operation();
        const Expected& e = c.after;
        EXPECT_EQ(helpSYST.active, e.active) << c.what;
        EXPECT_EQ(helpSYST.stage, e.stage) << c.what;
        EXPECT_EQ(helpSYST.subStep, e.subStep) << c.what;
        EXPECT_EQ(helpSYST.textShown, e.textShown) << c.what;
        EXPECT_EQ(helpSYST.helpRead, e.helpRead) << c.what;
        EXPECT_EQ(helpSYST.stageDelay, e.stageDelay) << c.what;
        if (e.controls < 0) {
            EXPECT_TRUE(helpSYST.controls.canRun == 0 && helpSYST.controls.canJump == 1) << c.what;
        } else {
            EXPECT_TRUE(AllControls(helpSYST, uint8_t(e.controls))) << c.what;
        }
        EXPECT_EQ(trainMARK.base.on, e.marker) << c.what;
    }
}

}  // namespace
