// The readers of a level's "Piece Params" and how the hero's skill picks
// their values.
#include "game/objects/piece_params.h"

#include <gtest/gtest.h>

#include "engine/data/plist_tag.h"
#include "engine/text/strings.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/objects/laser_timer.h"

namespace {

// A small parameter tree is built for each test and read back through the Check functions, which
// look up a cell's group, pick a dictionary by the hero's skill and write the values through
// pointers. A missing key leaves its output untouched, so the tests preset odd values to tell "not
// written" from "written". The tree hangs on the global mainLEVEL.pieceParams and is made in SetUp
// and freed in TearDown, which needs it to be non-null, so a test that deletes it must put a new
// one back.
class PieceParams : public testing::Test {
protected:
    void SetUp() override {
        mainLEVEL.pieceParams = new PlistTag;
        heroFILE.skill = 3;
    }
    void TearDown() override {
        mainLEVEL.pieceParams->DeleteChildren();
        delete mainLEVEL.pieceParams;
        mainLEVEL.pieceParams = nullptr;
        heroFILE.skill = 0;
    }
    // The group of cell 0 (keyed "0") with "Beginner" and "Intermediate".
    PlistTag* Group(const char* name) {
        // The dictionary of cell 0 is reused when it exists, so one test can hold several groups.
        // Each call points beginner and intermediate at the newest group.
        PlistTag* group = mainLEVEL.pieceParams->FindDictionary("0", 1)->NewDictionary(name);
        beginner = group->NewDictionary("Beginner");
        intermediate = group->NewDictionary("Intermediate");
        return group;
    }
    // The tree owns both dictionaries. After DeleteChildren these pointers are stale until Group
    // is called again.
    PlistTag* beginner = nullptr;
    PlistTag* intermediate = nullptr;
};

TEST_F(PieceParams, SkillsFallBackKeyByKeyOrAsAWholeOrNotAtAll) {
    PlistTag* generator = Group("Generator");
    beginner->NewLong("Count", 3);
    beginner->NewRealNumber("Max Delay", 1.5, 1);
    intermediate->NewLong("Min Delay", 2);
    int8_t count = -9, direction = -9, ropes = -9;
    int16_t minDelay = -9, maxDelay = -9;
    generator->NewLong("Direction", -1);

    // Advanced: each key from the highest dictionary holding it.
    EXPECT_TRUE(CheckMultiGeneratorTags(0, &count, &minDelay, &maxDelay, &direction, &ropes, nullptr));
    // Count comes from "Beginner" and the minimum delay from "Intermediate" in a single call,
    // because the fallback is made for each key on its own.
    EXPECT_EQ(count, 3);
    EXPECT_EQ(minDelay, 30) << "integer 2 seconds";
    EXPECT_EQ(maxDelay, 22) << "1.5 seconds, truncated";
    EXPECT_EQ(direction, -1);
    EXPECT_EQ(ropes, -9) << "missing: as preset";

    // The exact skill: Advanced finds nothing, Intermediate its own only.
    count = -9;
    EXPECT_FALSE(CheckGeneratorTags(0, &count, nullptr));
    heroFILE.skill = 2;
    // The result tells that the skill's dictionary exists, not that the key was found in it.
    EXPECT_TRUE(CheckGeneratorTags(0, &count, nullptr));
    EXPECT_EQ(count, -9) << "Intermediate holds no Count";
    for (int8_t skill : {0, 1}) {
        heroFILE.skill = skill;
        EXPECT_TRUE(CheckGeneratorTags(0, &count, nullptr));
        EXPECT_EQ(count, 3) << "Novice and Beginner read Beginner";
    }

    // Lasers take every key from one dictionary.
    mainLEVEL.pieceParams->DeleteChildren();
    Group("Lasers");
    beginner->NewRealNumber("Space", 2.0, 1);
    intermediate->NewRealNumber("Delay", 1.0, 1);
    intermediate->NewLong("1st", 3);
    intermediate->NewLong("2nd", 1);
    heroFILE.skill = 3;
    laserTIMER = LaserTimer{};
    laserTIMER.laserCount = 2;
    // Advanced falls back to "Intermediate" as a whole, so the keys in "Beginner" are not looked
    // at.
    EXPECT_TRUE(CheckLaserTimerTags(0));
    EXPECT_EQ(laserTIMER.spacing, 0) << "Space is in Beginner only";
    EXPECT_EQ(laserTIMER.cycleDelay, 15);
    // Positions are written from 1 in the parameters and stored from 0: "1st" 3 becomes 2 and
    // "2nd" 1 becomes 0. The missing ones stay 0.
    const int8_t order[6] = {2, 0, 0, 0, 0, 0};
    for (int k = 0; k < 6; k++) EXPECT_EQ(laserTIMER.order[k], order[k]) << k;
    EXPECT_EQ(laserTIMER.direction, 1);
    EXPECT_TRUE(laserTIMER.running);
}

TEST_F(PieceParams, PlatformsAndOptionsReadTheInnerDictionaryAndExactStrings) {
    PlistTag* platform = Group("Platform");
    PlistTag* advanced = platform->NewDictionary("Advanced");
    // This type lies one level too high and must be ignored; the reader takes its values from the
    // inner "Platform" dictionary.
    advanced->NewString("Type", "Large");
    PlistTag* inner = advanced->NewDictionary("Platform");
    inner->NewString("Type", "Inactive");
    inner->NewString("Speed", "fast");  // case counts: no match
    inner->NewString("Break", "2 Hits");
    inner->NewBoolean("Stop", 1);
    int8_t type = 1, speed = 3, breakHits = -1;
    uint8_t stop = 0;
    EXPECT_TRUE(CheckPlatformTags(0, &type, &speed, &breakHits, &stop));
    EXPECT_EQ(type, -1) << "Inactive is 255";
    EXPECT_EQ(speed, 3);
    EXPECT_EQ(breakHits, 2);
    EXPECT_EQ(stop, 1);

    PlistTag* stopper = Group("Stopper");
    // The two places hold opposite values, so the results show which one was read: CheckOptionTags
    // goes through the skill and the inner dictionary, CheckBasicOptionTags straight to the group.
    intermediate->NewDictionary("Stopper")->NewBoolean("Enabled", 1);
    stopper->NewBoolean("Enabled", 0);
    uint8_t flag = 7;
    EXPECT_FALSE(CheckOptionTags(0, "Stopper", "Enabled", &flag)) << "Advanced has no dictionary";
    heroFILE.skill = 2;
    EXPECT_TRUE(CheckOptionTags(0, "Stopper", "Enabled", &flag));
    EXPECT_EQ(flag, 1);
    EXPECT_TRUE(CheckBasicOptionTags(0, "Stopper", "Enabled", &flag));
    EXPECT_EQ(flag, 0);
}

TEST_F(PieceParams, MissingDictionariesAndKeysLeaveTheOutputsAsPreset) {
    int16_t delay = 44;
    EXPECT_FALSE(CheckTimingTags(1, &delay));
    Group("Timing");
    // The delay lies beside the "Timing" group, not in it, so only CheckBasicTimingTag sees it.
    // 0.01 seconds are 0.15 steps, which would truncate to 0 and is raised to 1.
    mainLEVEL.pieceParams->FindDictionary("0", 0)->NewRealNumber("Delay", 0.01, 2);
    EXPECT_TRUE(CheckTimingTags(0, &delay)) << "a group without delays";
    EXPECT_EQ(delay, 44);
    EXPECT_TRUE(CheckBasicTimingTag(0, &delay));
    EXPECT_EQ(delay, 1) << "a short delay is at least one step";

    Str255 note{};
    mainLEVEL.pieceParams->FindDictionary("0", 0)->NewString("Note", "Mind the gap");
    EXPECT_TRUE(GetNoteText(0, note));
    EXPECT_TRUE(EqualStr("Mind the gap", note));

    // Without any parameters the readers must return false instead of following the null pointer.
    delete mainLEVEL.pieceParams;
    mainLEVEL.pieceParams = nullptr;
    EXPECT_FALSE(GetNoteText(0, note));
    int8_t count = 5;
    EXPECT_FALSE(CheckGeneratorTags(0, &count, nullptr));
    // TearDown calls through this pointer, so the test must leave a tree behind.
    mainLEVEL.pieceParams = new PlistTag;
}

}  // namespace
