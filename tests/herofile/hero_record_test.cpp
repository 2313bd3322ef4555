// The hero record's numbers, its progress entries, and the key names and
// colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/application.h"
#include "engine/input/joystick_actions.h"
#include "engine/pixels/colour_tables.h"
#include "engine/text/string_classes.h"
#include "game/core/input_devices.h"
#include "game/herofile/hero_file.h"
#include "game/herofile/hero_file_keys.h"

namespace {
std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

// All orbs of a kind lie in the same room and differ only in their number, so they are told apart
// by number and not by place.
void GiveOrbs(HeroFile& hero, int quest, int extra, bool carried) {
    for (int8_t n = 0; n < quest; n++) hero.SetQuestOrbLocation(PStr("RU3 Levels"), PStr("Hall"), n);
    for (int8_t n = 0; n < extra; n++) hero.SetExtraOrbLocation(PStr("RU3 Levels"), PStr("Hall"), n);
    if (carried) hero.SetInventoryOrbLocation(PStr("RU3 Levels"), PStr("Hall"));
}
}  // namespace

TEST(HeroRecord, ANewHeroStartsWithTheDefaults) {
    HeroFile hero;
    // Gives New some progress to wipe; on an untouched record the missing dictionary would prove
    // little.
    hero.SaveWall(PStr("Hall"), 1);
    hero.New(1, 1);
    EXPECT_EQ(hero.heroData.FindDictionary("Beginner", 0), nullptr) << "no skill's progress is left";
    EXPECT_EQ(hero.fullLives, 2);
    EXPECT_EQ(hero.heroInfo.rocks, 60);
    EXPECT_EQ(hero.CalculateScore(), 0);
    EXPECT_EQ(hero.day, 1);
    EXPECT_EQ(hero.showExitMarker, 1);
    Str255 name;
    // The name is not initialised, so the call itself has to write the zero length even for a slot
    // such as -1.
    for (int8_t slot : {-1, 4}) {
        hero.CustomLevelsName(slot, name);
        EXPECT_EQ(name[0], 0);
    }
}

TEST(HeroRecord, LivesGrowWithOrbsUpToTheSkillsCeiling) {
    struct Case {
        int8_t skill;
        int quest, extra;
        bool carried;
        int8_t lives;
    };
    // Skill 0 begins with 5 lives, and 26 orbs raise them to 12; the same orbs give skill 3 only
    // 9. Skill 1 goes from 2 to 3 with three orbs.
    const Case cases[] = {{0, 10, 15, true, 12}, {3, 10, 15, true, 9}, {1, 2, 0, true, 3}, {0, 0, 0, false, 5}};
    for (const Case& c : cases) {
        HeroFile hero;
        hero.New(c.skill, 0);
        GiveOrbs(hero, c.quest, c.extra, c.carried);
        EXPECT_EQ(hero.CalculateLives(), c.lives) << int(c.skill) << " " << c.quest + c.extra;
        EXPECT_EQ(hero.FullLives(), c.lives);
    }
}

TEST(HeroRecord, ThePercentageCountsEverythingAndDoesNotWrap) {
    HeroFile hero;
    hero.New(1, 0);
    GiveOrbs(hero, 10, 15, false);
    for (int p = 0; p < 4; p++) hero.powers[p] = 1;  // the fourth power does not count
    for (uint8_t& piece : hero.armor) piece = 1;
    hero.bkDefeated = 1;
    EXPECT_EQ(hero.CalculateScore(), 87);
    for (int n = 0; n < 5; n++) hero.SaveTreasure(PStr(("Room " + std::to_string(n)).c_str()));
    EXPECT_EQ(hero.CalculateScore(), 92);
    // The names go on from "Room 5", making 60 different rooms. The sum would be 87 + 60 = 147,
    // which as a signed 8-bit number is 147 - 256 = -109; the score stops at 127 instead, and is
    // not cut at 100.
    for (int n = 5; n < 60; n++) hero.SaveTreasure(PStr(("Room " + std::to_string(n)).c_str()));
    EXPECT_EQ(hero.CalculateScore(), 127) << "at most 127, not wrapped negative";
    EXPECT_EQ(hero.heroInfo.score, 127);
}

TEST(HeroRecord, ProgressEntriesReadFalseUntilSavedAndHintsAreAllReachable) {
    HeroFile hero;
    hero.New(1, 0);
    EXPECT_FALSE(hero.CheckSecret(PStr("Hall"), 2));
    hero.SaveSecret(PStr("Hall"), 2);
    EXPECT_TRUE(hero.CheckSecret(PStr("Hall"), 2));
    // The same number in another room is another secret: both parts have to match.
    EXPECT_FALSE(hero.CheckSecret(PStr("Crypt"), 2));
    Str255 name;
    EXPECT_FALSE(hero.GetTreasureInfo(0, name));
    EXPECT_EQ(name[0], 0);
    // Hints 0 to 69 go to one room and 70 to 139 to the other, so index 130 has to be counted
    // across rooms (130 - 70 = 60 within the second) and needs more than a signed byte.
    for (int n = 0; n < 140; n++) hero.SaveHint(PStr(n < 70 ? "Hall" : "Crypt"), n, PStr(("hint " + std::to_string(n)).c_str()));
    EXPECT_EQ(hero.NumHints(), 140);
    Str255 text, level;
    ASSERT_TRUE(hero.GetHintText(130, text, level)) << "past the 128th hint";
    EXPECT_EQ(Text(text), "hint 130");
    EXPECT_EQ(Text(level), "Crypt");
    EXPECT_FALSE(hero.GetHintText(140, text, level));
    // "The End" is never listed; a replay marks nothing.
    hero.SaveLevelName(PStr("The End"));
    // Set only after "The End" was tried, as otherwise the replay alone would explain why that
    // name is missing.
    hero.replayActive = 1;
    hero.SaveLevelName(PStr("Hall"));
    // One entry from either call would have created this dictionary, so its absence covers both.
    EXPECT_EQ(hero.GetSkillDict(-1)->FindDictionary("Levels", 0), nullptr);
}

TEST(HeroKeys, TheDefaultKeysReadAsTheGamePrintsThem) {
    HeroFile hero;
    struct Case {
        int8_t slot;
        uint8_t brackets;
        const char* label;
        uint8_t named;
    };
    // The last field is the return value: 1 when the label is a key's name, 0 when it is a plain
    // character. Brackets change the label but not this answer.
    const Case cases[] = {{6, 0, "spc", 1}, {7, 0, "rtn", 1}, {8, 1, "[tab]", 1}, {4, 0, "Q", 0}, {4, 1, "[Q]", 0}};
    Str255 label;
    for (const Case& c : cases) {
        EXPECT_EQ(hero.GetKeyString(c.slot, label, c.brackets), c.named) << c.label;
        EXPECT_EQ(Text(label), c.label);
    }
    // The label still reads "[Q]" from the last case, so the question marks must be written by the
    // call.
    hero.keyNum[6] = 47;  // a key with a character, but marked as named
    hero.GetKeyString(6, label, 0);
    EXPECT_EQ(Text(label), "???");
    EXPECT_EQ(GetCharCode(24), '+');
    // Codes 22 and 88 below share a character, so a character cannot be turned back into a single
    // key code.
    EXPECT_EQ(GetCharCode(22), '6');
    EXPECT_EQ(GetCharCode(88), '6');
    EXPECT_EQ(GetCharCode(36), '_');
    EXPECT_EQ(SpecialKey(49), 1);
    EXPECT_EQ(SpecialKey(0), 0);
    // Slot 4 belongs to action 6: slot and action numbers are not interchangeable, and -1 means
    // that there is no counterpart.
    EXPECT_EQ(GetKeyAction(4), 6);
    EXPECT_EQ(GetKeyAction(9), -1);
    EXPECT_EQ(GetJoyAction(5), -1);
    EXPECT_EQ(GetOppositeAction(8), 9);
    EXPECT_EQ(GetOppositeAction(4), -1);
}

// The configuration screen marks the inputs that have a joystick button;
// action 10 has no slot, so its binding alone counts for nothing.
TEST(HeroKeys, JoystickAssignmentsMarkTheBoundInputsOfBothSlotKinds) {
    // The bindings are shared by the whole program, so they are closed both before the test and
    // after it.
    CloseJoystickActions(-1);
    // 7 is neither of the marks 0 and 1, so an entry that still holds it was not written at all.
    std::fill(std::begin(joyButtonDraw), std::end(joyButtonDraw), 7);
    std::fill(std::begin(joyButtonDown), std::end(joyButtonDown), 1);
    OpenJoystickAction(0, 3, 1, 10);
    EXPECT_EQ(CheckJoystickAssignments(), 0);
    EXPECT_EQ(joyButtonDraw[0], 0);
    EXPECT_EQ(joyButtonDraw[10], 7) << "no slot's input";
    for (uint8_t down : joyButtonDown) EXPECT_EQ(down, 0);

    OpenJoystickAction(0, 1, 0, 6);   // action, a key slot's input
    OpenJoystickAction(0, 2, 0, 14);  // escape, a joystick slot's input
    // The binding to action 10 is still open, so the 1 is owed to the two new ones.
    EXPECT_EQ(CheckJoystickAssignments(), 1);
    EXPECT_EQ(joyButtonDraw[6], 1);
    EXPECT_EQ(joyButtonDraw[14], 1);
    EXPECT_EQ(joyButtonDraw[4], 0);
    CloseJoystickActions(-1);
}

TEST(HeroColours, BandsRecolourTheirHuesWithoutWrapping) {
    // The depth is global and the colour tables are built under it, so it is set before NewPrefs
    // and put back at the end.
    const int16_t depth = APPL.buildDepth;
    APPL.buildDepth = 16;
    HeroFile hero;
    hero.NewPrefs();
    // A full circle of hue is 65536 units, so 32768 gives 180 degrees. The 32-bit product has room
    // for the largest case, 65535 * 360.
    auto hueOf = [](uint16_t pixel) {
        RGBColor rgb{};
        IndexToRGB_16(pixel, &rgb);
        HSVColor hsv{};
        RGBToHSV(&rgb, &hsv);
        return int32_t(hsv.hue) * 360 / 65536;
    };
    // Find a colour of each hue the test needs among the 5-5-5 colours.
    // A colour of a hue in the range (the 5-5-5 colours do not give every
    // degree).
    auto colourOfHue = [&](int32_t lo, int32_t hi) -> uint16_t {
        // Starts at 1 because 0 is black and also serves as the answer for no match.
        for (uint16_t i = 1; i < 32768; i++)
            if (hueOf(i) >= lo && hueOf(i) <= hi) return i;
        return 0;
    };
    const uint16_t at359 = colourOfHue(353, 359), at6 = colourOfHue(5, 8);
    ASSERT_NE(at359, 0);
    ASSERT_NE(at6, 0);
    // Counted round the circle, 353..359 would be -7..-1 and fall inside the band. The colour must
    // stay as it is, so the band does not wrap.
    EXPECT_EQ(hero.colorTable.table[at359], at359) << "hue 359 lies outside the boots band -8..8";
    uint16_t* bootsOnly = nullptr;
    uint16_t* pantsOnly = nullptr;
    NewLookupTable(&bootsOnly);
    NewLookupTable(&pantsOnly);
    // Each table gets one recolouring only. A colour near hue 6 is within reach of both bands, and
    // the comparisons show that the boots win as if the trousers' band had never touched it.
    AdjustLookupHue(bootsOnly, 0, hero.boots);
    AdjustLookupHue(pantsOnly, 13, hero.pants);
    EXPECT_EQ(hero.colorTable.table[at6], bootsOnly[at6]) << "hues 5..8 end with the boots colour";
    EXPECT_NE(hero.colorTable.table[at6], pantsOnly[at6]);
    DisposeLookupTable(&bootsOnly);
    DisposeLookupTable(&pantsOnly);
    EXPECT_EQ(hero.colorTable.table[0], 0) << "black never changes";
    HeroFile other;
    other.NewPrefs();
    // The altered shirt is first worked into the table, so DefaultColors has to rebuild the table
    // as well as reset the colour.
    other.shirt = 1;
    other.CalculateColors();
    other.DefaultColors();
    for (uint16_t i = 0; i < 32768; i += 97) EXPECT_EQ(other.colorTable.table[i], hero.colorTable.table[i]);
    APPL.buildDepth = depth;
}
