// A room skip during playback ends at the first room entered, unless it is
// held, began in a maze, or aims at another level or a stage.
#include "game/core/replay_skip.h"

#include <gtest/gtest.h>

#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/globals.h"

namespace {

// Builds one skip per table row, calls CheckStop while the current level is named "Great Hall",
// and compares whether the skip ended with the row's last column. Ended means that skipping and
// skipRequested are both cleared and allowFastForward is set. An empty target level does not keep
// a skip going.
TEST(ReplaySkipStop, EndsOnlyWhereNothingHoldsIt) {
    struct Case {
        const char* what;
        uint8_t skipping, skipHold, mazeSkip;
        const char* targetLevel;
        uint8_t targetStage;
        bool ends;
    };
    const Case cases[] = {
        {"a skip under way", 1, 0, 0, "", 0, true},
        {"no skip", 0, 0, 0, "", 0, false},
        {"held", 1, 1, 0, "", 0, false},
        {"begun in a maze", 1, 0, 1, "", 0, false},
        {"at its target level", 1, 0, 0, "Great Hall", 0, true},
        {"at another level", 1, 0, 0, "Ante Room", 0, false},
        {"the level's name in other letters", 1, 0, 0, "great hall", 0, false},
        {"aiming at a stage", 1, 0, 0, "", 2, false},
    };
    // mainLEVEL is shared with other tests in the process. The loop checks with EXPECT, which does
    // not return early, so a failed row still reaches the line that restores the name.
    Str31 savedName;
    CopyString(mainLEVEL.levelName, savedName);
    CopyString(PStr("Great Hall"), mainLEVEL.levelName);
    for (const Case& c : cases) {
        ReplaySkip skip{};
        skip.skipRequested = 1;
        skip.skipping = c.skipping;
        skip.skipHold = c.skipHold;
        skip.mazeSkip = c.mazeSkip;
        CopyString(PStr(c.targetLevel), skip.targetLevel);
        skip.targetStage = c.targetStage;
        skip.CheckStop();
        // In the "no skip" row skipping is 0 from the start, so the result there rests on the
        // other two fields.
        EXPECT_EQ(skip.skipping == 0 && skip.skipRequested == 0 && skip.allowFastForward == 1, c.ends) << c.what;
    }
    CopyString(savedName, mainLEVEL.levelName);
}

}  // namespace
