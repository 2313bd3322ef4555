// Saving and loading a hero's file: every field round-trips, a damaged file
// is refused whole with its name in the alert, out-of-range values are
// brought into range, and a failed save leaves the old file as it was.
#include "hero_file_fixture.h"

#include <cstdio>

#include "engine/app/replay.h"
#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/screens/alert_screen.h"
#include "platform/file_forks.h"

namespace {
// These strings hold their length in byte 0 and their characters from byte 1, so the length is
// passed on instead of looking for a terminator.
std::string Text(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

// The newest help note shown since the last call; every note is taken away.
std::string Note() {
    std::string text;
    // Deleting a note has to move frontScreen on to the next one, or the loop would never end. The
    // front note is met first and later ones do not replace its text, hence the newest.
    while (frontScreen) {
        // The cast is unchecked, so Note may be called only while every open screen is an
        // AlertScreen.
        auto* note = static_cast<AlertScreen*>(frontScreen);
        if (text.empty()) text = note->message;
        delete note;
    }
    return text;
}
}  // namespace

// The fields get values that differ from a new hero's wherever possible, so that one which Save or
// Load leaves out shows up as a default.
TEST_F(HeroFileTest, SaveThenLoadGivesBackEveryField) {
    HeroFile hero;
    hero.New(2, 1);
    PointAt(hero, HeroPath("Ada"));
    hero.keyChar[0] = 'j';
    hero.keyNum[0] = 38;
    hero.keyNum[8] = 139;  // a modifier key: stored as a negative 8-bit number
    hero.shirt = 0x7C00;
    hero.showClock = 1;
    hero.showExitMarker = 0;
    hero.SetCustomLevelsName(1, PStr("Dark Tower"));
    hero.trophy[2][1] = 1;
    hero.heroInfo.rocks = 12;
    hero.heroInfo.gas = 50;
    hero.powers[1] = hero.armor[3] = 1;
    hero.weapon = 330;
    hero.gotSword = hero.bkDefeated = 1;
    hero.day = 4;
    // The time reaches the file from the game clock: hero.time is not set anywhere here, yet 13:45
    // comes back.
    gameTIME = Time{13, 45, 2};
    hero.fullLives = 99;  // "Lives" in the file does not decide the lives loaded
    hero.SetQuestOrbLocation(PStr("RU3 Levels"), PStr("Hall"), 3);
    hero.SetInventoryOrbLocation(PStr("Sample.ru3levels"), PStr("Tower"));
    hero.SaveWall(PStr("Hall"), 3);
    hero.SaveHint(PStr("Hall"), 2, PStr("Look up."));
    hero.SaveTreasure(PStr("Crypt"));
    ASSERT_EQ(hero.Save(0), 0);

    // With the clock cleared, the 13 found in gameTIME further down can only have been put there
    // by Load.
    gameTIME = Time{};
    HeroFile loaded;
    PointAt(loaded, HeroPath("Ada"));
    // The -1 leaves the choice of skill to the file, which says 2. A skill given here instead
    // overrides the file's, as the test of the move to the next skill does.
    ASSERT_EQ(loaded.Load(nullptr, -1, 0), 0);
    EXPECT_EQ(Text(loaded.heroName), "Ada");
    EXPECT_EQ(loaded.skill, 2);
    EXPECT_EQ(loaded.keyChar[0], 'j');
    EXPECT_EQ(loaded.keyNum[0], 38);
    // As a signed 8-bit number 139 is 139 - 256 = -117, so Load has to undo the sign to give back
    // the same key.
    EXPECT_EQ(loaded.keyNum[8], 139);
    EXPECT_EQ(loaded.shirt, 0x7C00);
    // Not touched by the test: an unchanged default must survive the trip as well.
    EXPECT_EQ(loaded.pants, 12548);
    EXPECT_EQ(loaded.showClock, 1);
    EXPECT_EQ(loaded.showExitMarker, 0);
    Str255 set;
    loaded.CustomLevelsName(1, set);
    EXPECT_EQ(Text(set), "Dark Tower");
    EXPECT_EQ(loaded.trophy[2][1], 1);
    EXPECT_EQ(loaded.heroInfo.rocks, 12);
    EXPECT_EQ(loaded.heroInfo.gas, 50);
    EXPECT_EQ(loaded.powers[1], 1);
    EXPECT_EQ(loaded.armor[3], 1);
    EXPECT_EQ(loaded.weapon, 330);
    EXPECT_EQ(loaded.gotSword, 1);
    EXPECT_EQ(loaded.bkDefeated, 1);
    EXPECT_EQ(loaded.day, 4);
    EXPECT_EQ(loaded.time.hour, 13);
    EXPECT_EQ(loaded.time.minute, 45);
    EXPECT_EQ(gameTIME.hour, 13) << "the game clock is the hero's";
    // The two orbs are the quest orb and the carried one. The carried orb counts towards the lives
    // but adds nothing to the score checked below.
    EXPECT_EQ(loaded.fullLives, 3) << "two orbs: one life more than 2, whatever the file said";
    Str255 file, room;
    loaded.GetQuestOrbLocation(file, room, 3);
    EXPECT_EQ(Text(file), "RU3 Levels");
    EXPECT_EQ(Text(room), "Hall");
    loaded.GetInventoryOrbLocation(file, room);
    EXPECT_EQ(Text(room), "Tower");
    EXPECT_TRUE(loaded.CheckWall(PStr("Hall"), 3));
    EXPECT_FALSE(loaded.CheckWall(PStr("Hall"), 4));
    EXPECT_TRUE(loaded.CheckHint(PStr("Hall"), 2));
    EXPECT_TRUE(loaded.CheckTreasure(PStr("Crypt")));
    // 3 quest orb + 3 fireball + 2 boots + 1 treasure + 10 the black knight.
    EXPECT_EQ(loaded.heroInfo.score, 19);
    // This is the first call of Said, so an alert from either the Save or the Load above would
    // appear here.
    EXPECT_EQ(Said(), "");
}

TEST_F(HeroFileTest, ADamagedFileIsRefusedWithItsNameAndStaysAsItIs) {
    PlistRoot prefs, data;
    prefs.SetBoolean("Show Clock", 1);
    data.SetShort("Skill", 3);
    const std::string good = OuterText(prefs, data);
    // This list lacks only the "Hero Data" item. Its other item is packed with the right key and
    // compression, so the missing half is the sole reason to refuse it.
    PlistRoot prefsOnly;
    {
        TextBuffer text;
        prefs.SaveBuffer(&text);
        prefsOnly.SetData("Hero Prefs", text.Start(), text.DataSize(), 1, kOptionsCryptKey);
    }
    TextBuffer prefsOnlyText;
    prefsOnly.SaveBuffer(&prefsOnlyText);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The wrong key and the uncompressed items leave the outer list well formed, so these two
    // faults come to light only when an item is opened.
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() / 2)},
        {"wrong key", OuterText(prefs, data, 1, "other key")},
        {"an item that does not expand", OuterText(prefs, data, 0)},
        {"no hero data",
         std::string(reinterpret_cast<const char*>(prefsOnlyText.Start()), size_t(prefsOnlyText.DataSize()))},
        {"not a property list", "just some words"},
    };
    for (const Case& c : cases) {
        WriteFile(HeroPath("Bad"), c.bytes);
        HeroFile hero;
        // Memory holds skill 2 and the file 3. The 1 expected after the failed load is neither,
        // which tells a reset from a leftover and from a half-finished load.
        hero.skill = 2;
        PointAt(hero, HeroPath("Bad"));
        EXPECT_EQ(hero.Load(nullptr, -1, 0), -1) << c.what;
        // Said empties the capture each time round, so the alert found belongs to this case and
        // not to the one before.
        EXPECT_NE(Said().find("The hero file \"Bad.ru3hero\" could not be read."), std::string::npos) << c.what;
        EXPECT_EQ(hero.skill, 1) << c.what << ": a fresh default hero, nothing of the file";
        // This weighs most in the case without hero data: its preferences are readable and switch
        // the clock on, and still must not be kept.
        EXPECT_EQ(hero.showClock, 0) << c.what;
        EXPECT_EQ(ReadFile(HeroPath("Bad")), c.bytes) << c.what;
    }
}

TEST_F(HeroFileTest, OutOfRangeValuesAreBroughtIntoRange) {
    struct Case {
        const char* what;
        const char* key;  // in the top list, "Time" or the Beginner dictionary
        int32_t value;
    };
    const Case cases[] = {
        {"Skill 7 plays Beginner", "Skill", 7},  {"hour 30", "hour", 30},      {"minute -5", "minute", -5},
        {"day 0", "day", 0},                     {"video mode 9", "Video Mode", 9}, {"rocks 300", "Rocks", 300},
    };
    for (const Case& c : cases) {
        PlistRoot prefs, data;
        // Neither this flag nor the version is checked; they give both lists some text, whichever
        // one the case's own value goes into.
        prefs.SetBoolean("Show Exit Marker", 1);
        data.SetLong("Version", 1);
        const std::string key = c.key;
        // Each value goes into the dictionary it is read from. The rocks belong under "Beginner",
        // the dictionary of skill 1, which is the skill played when the file names none.
        if (key == "Video Mode") prefs.SetLong(c.key, c.value);
        else if (key == "Skill") data.SetLong(c.key, c.value);
        else if (key == "Rocks") data.NewDictionary("Beginner")->SetLong(c.key, c.value);
        else data.NewDictionary("Time")->SetLong(c.key, c.value);
        WriteFile(HeroPath("Odd"), OuterText(prefs, data));
        HeroFile hero;
        PointAt(hero, HeroPath("Odd"));
        ASSERT_EQ(hero.Load(nullptr, -1, 0), 0) << c.what;
        // This holds for every case: either the file has no skill and the default 1 applies, or
        // its 7 is replaced by 1.
        EXPECT_EQ(hero.skill, 1) << c.what;
        EXPECT_TRUE(hero.time.hour >= 0 && hero.time.hour <= 23) << c.what;
        EXPECT_TRUE(hero.time.minute >= 0 && hero.time.minute <= 59) << c.what;
        EXPECT_GE(hero.day, 1) << c.what;
        EXPECT_EQ(hero.videoMode, 0) << c.what;
        EXPECT_LE(hero.heroInfo.rocks, 127) << c.what;
    }
    // A weapon name longer than any is no weapon.
    PlistRoot prefs, data;
    prefs.SetBoolean("Show Exit Marker", 1);
    data.NewDictionary("Beginner")->SetString255("Weapon", std::string(40, 'x').c_str());
    WriteFile(HeroPath("Odd"), OuterText(prefs, data));
    HeroFile hero;
    PointAt(hero, HeroPath("Odd"));
    ASSERT_EQ(hero.Load(nullptr, -1, 0), 0);
    EXPECT_EQ(hero.weapon, 0);
}

TEST_F(HeroFileTest, AFailedSaveLeavesTheOldFileWholeAndNamesTheHero) {
    const std::string path = SaveHero("Ada", 1, 30);
    const std::string before = ReadFile(path);
    for (PlatformReplaceFault fault : {PlatformReplaceFault::write, PlatformReplaceFault::rename}) {
        HeroFile hero;
        PointAt(hero, path);
        // The second round starts from the file the first one failed to replace, so it also shows
        // that the file can still be loaded.
        ASSERT_EQ(hero.Load(nullptr, -1, 0), 0);
        hero.heroInfo.rocks = 5;
        // The fault strikes the next replacement of a file, so it is armed after all other writing
        // and directly before the Save it is meant for.
        PlatformFailNextReplace(fault);
        EXPECT_NE(hero.Save(0), 0);
        // A failed save names the hero without the file extension, unlike a failed load, which
        // names the whole file.
        EXPECT_NE(Said().find("The hero file \"Ada\" could not be saved."), std::string::npos);
        EXPECT_EQ(hero.heroInfo.rocks, 5) << "memory keeps the progress";
        EXPECT_EQ(ReadFile(path), before);
        // The folder is new for each test and holds one saved hero, so a second entry could only
        // come from the failed save.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(heroes), {}), 1) << "no temporary file left";
        HeroFile again;
        PointAt(again, path);
        ASSERT_EQ(again.Load(nullptr, -1, 0), 0);
        EXPECT_EQ(again.heroInfo.rocks, 30);
    }
}

TEST_F(HeroFileTest, NothingReachesTheFileDuringAReplayAndCustomLevelsSaveSettingsOnly) {
    const std::string path = SaveHero("Ada", 1, 30);
    const std::string before = ReadFile(path);
    HeroFile hero;
    PointAt(hero, path);
    ASSERT_EQ(hero.Load(nullptr, -1, 0), 0);
    hero.replayActive = 1;
    hero.heroInfo.rocks = 5;
    hero.showClock = 1;
    // A save held back by a replay still returns 0, so callers do not take it for a failure.
    EXPECT_EQ(hero.Save(0), 0);
    EXPECT_EQ(hero.SavePrefs(0), 0);
    EXPECT_EQ(ReadFile(path), before);

    hero.replayActive = 0;
    gamePLAY = 1;
    mainLEVEL.builtIn = 0;
    // Memory holds 5 rocks and the clock switched on. Only the clock may reach the file, so the
    // save has to keep the stored 30 rocks beside the new settings.
    EXPECT_EQ(hero.Save(0), 0);
    gamePLAY = 0;
    // TearDown puts gamePLAY back but not mainLEVEL, so this flag must be set again here or later
    // tests would run as if in a custom level.
    mainLEVEL.builtIn = 1;
    HeroFile loaded;
    PointAt(loaded, path);
    ASSERT_EQ(loaded.Load(nullptr, -1, 0), 0);
    EXPECT_EQ(loaded.showClock, 1) << "the settings are saved";
    EXPECT_EQ(loaded.heroInfo.rocks, 30) << "the progress is not";
}

// The move to the next skill after the closing story reads the hero's file
// at that skill and saves him there. In a replay's game the replay is all
// there is: the file is neither read nor written, the skill's progress is
// the replay's (none: a fresh start), and a later Restore comes back to the
// new skill.
TEST_F(HeroFileTest, TheMoveToTheNextSkillReadsAndSavesTheFileOutsideAReplayOnlyAndRestoreKeepsIt) {
    SaveHero("Ada", 2, 7);
    HeroFile hero;
    PointAt(hero, HeroPath("Ada"));
    // The 1 overrides the file's skill 2. After the save below the file holds 30 rocks at skill 1
    // beside 7 at skill 2, so later counts tell their source: 7 is the file's, 60 a fresh start.
    ASSERT_EQ(hero.Load(nullptr, 1, 0), 0);
    hero.heroInfo.rocks = 30;
    ASSERT_EQ(hero.Save(0), 0);
    const std::string before = ReadFile(HeroPath("Ada"));

    // A recording's start: the hero's blocks written to the replay.
    std::FILE* const replay = std::tmpfile();
    ASSERT_NE(replay, nullptr);
    std::FILE* const found = mainREPLAY.file;
    mainREPLAY.file = replay;
    // With 1 the hero goes to mainREPLAY.file and not to his own file, which still equals the copy
    // taken above when the two are compared at the end.
    ASSERT_EQ(hero.Save(1), 0);
    // Put back before the stream is closed, so that the global never points at a closed file.
    mainREPLAY.file = found;
    std::fclose(replay);
    hero.replayActive = 1;
    hero.MoveOnToSkill(2);
    EXPECT_EQ(hero.SkillLevel(), 2);
    EXPECT_EQ(hero.heroInfo.rocks, 60) << "no progress of the file's at that skill";
    EXPECT_EQ(hero.replayActive, 1);
    // The hero was loaded and saved at skill 1, so a Restore to that state would show 1 here.
    hero.Restore();
    EXPECT_EQ(hero.SkillLevel(), 2) << "Restore comes back to the new skill";
    // Equal bytes show that nothing was written. That nothing was read follows from the 60 rocks,
    // since the file has 7 at that skill.
    EXPECT_TRUE(ReadFile(HeroPath("Ada")) == before) << "the file neither read nor written";

    HeroFile player;
    PointAt(player, HeroPath("Ada"));
    ASSERT_EQ(player.Load(nullptr, -1, 0), 0);
    // No Save follows: the move itself writes the file, which is why the next load finds skill 2.
    player.MoveOnToSkill(2);
    EXPECT_EQ(player.heroInfo.rocks, 7) << "the file's progress at that skill";
    HeroFile saved;
    PointAt(saved, HeroPath("Ada"));
    ASSERT_EQ(saved.Load(nullptr, -1, 0), 0);
    EXPECT_EQ(saved.SkillLevel(), 2) << "saved at the new skill";
}

TEST_F(HeroFileTest, VideoModesLoadOnlyWhenUnlocked) {
    PlistRoot prefs, data;
    data.SetLong("Version", 1);
    data.SetLong("Skill", 1);
    prefs.SetShort("Video Mode", 2);
    prefs.SetBoolean("Video FlipH", 1);
    WriteFile(HeroPath("Ada"), OuterText(prefs, data));
    HeroFile hero;
    PointAt(hero, HeroPath("Ada"));
    ASSERT_EQ(hero.Load(nullptr, -1, 0), 0);
    EXPECT_EQ(hero.videoMode, 0);
    EXPECT_EQ(hero.videoFlipH, 0);
    // The unlocks live in the preferences, not in the hero's file. The first load set the locked
    // mode aside without erasing it from the file, so loading the same file again now gives 2.
    PREFS.sepiaUnlock = PREFS.mirrorUnlock = 1;
    ASSERT_EQ(hero.Load(nullptr, -1, 0), 0);
    EXPECT_EQ(hero.videoMode, 2);
    EXPECT_EQ(hero.videoFlipH, 1);
}

TEST_F(HeroFileTest, FirstTimeNotesComeOnceDuringPlay) {
    HeroFile hero;
    hero.New(0, 1);
    PointAt(hero, HeroPath("Ada"));
    gamePLAY = 1;
    mainLEVEL.builtIn = 1;
    hero.powers[0] = 1;
    // Takes away notes left open earlier, so that the next text can only come from the Save below.
    Note();
    ASSERT_EQ(hero.Save(0), 0);
    EXPECT_NE(Note().find("Hold the [Q] key to use the shield."), std::string::npos);
    Str255 text, level;
    // The note is also kept as the hero's first hint, with "Shield" where a room's name would
    // otherwise stand.
    ASSERT_TRUE(hero.GetHintText(0, text, level));
    EXPECT_EQ(Text(level), "Shield");
    ASSERT_EQ(hero.Save(0), 0);
    EXPECT_EQ(Note(), "") << "shown once";

    // 100 percent exactly: 87 with everything but treasures, and 13 treasures.
    for (int8_t n = 0; n < 10; n++) hero.SetQuestOrbLocation(PStr("RU3 Levels"), PStr("Hall"), n);
    for (int8_t n = 0; n < 15; n++) hero.SetExtraOrbLocation(PStr("RU3 Levels"), PStr("Hall"), n);
    hero.powers[1] = hero.powers[2] = 1;
    for (uint8_t& piece : hero.armor) piece = 1;
    hero.bkDefeated = 1;
    // Each treasure adds one: twelve differently named rooms give 87 + 12 = 99, and "Room 12"
    // below is the thirteenth.
    for (int n = 0; n < 12; n++) hero.SaveTreasure(PStr(("Room " + std::to_string(n)).c_str()));
    EXPECT_EQ(hero.CalculateScore(), 99);
    ASSERT_EQ(hero.Save(0), 0);
    // This call also clears whatever else the save brought up, leaving the next one to see only
    // the note for 100.
    EXPECT_EQ(Note().find("Congratulations!"), std::string::npos) << "not at 99";
    hero.SaveTreasure(PStr("Room 12"));
    EXPECT_EQ(hero.CalculateScore(), 100);
    ASSERT_EQ(hero.Save(0), 0);
    // Novice is skill 0, the one given to New at the start.
    EXPECT_NE(Note().find("You have achieved 100% completion on Novice skill level"), std::string::npos);
    ASSERT_EQ(hero.Save(0), 0);
    EXPECT_EQ(Note(), "") << "once per skill";
    gamePLAY = 0;
}
