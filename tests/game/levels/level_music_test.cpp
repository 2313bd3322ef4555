// The room's music: the lowest music stamp, the room names over it, and no
// change while the main choice stays the same.
#include "game/levels/level_music.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/sound/music.h"
#include "engine/text/strings.h"
#include "game/core/game_state.h"
#include "game/core/sound_objects.h"
#include "game/level_in_play.h"
#include "support/kept_data_files.h"

namespace {

class LevelMusic : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        MakeLevel(20, 15);
        CopyString(levelNAME, savedName);
        // No audio package, so that every tune fails to load; a program
        // started earlier in the process gets its own back afterwards.
        audioFILE = FileClass{};
    }
    void TearDown() override {
        CopyString(savedName, levelNAME);
        mainMUSIC.name.clear();
        altMUSIC.name.clear();
        MainLevelInPlay::TearDown();
    }
    void Stamp(int32_t cell, uint16_t stamp) { mainLEVEL.SetPiece(8, cell, stamp); }
    void Room(const char* name) { CToPStr(name, levelNAME); }

    Str31 savedName{};

private:
    KeptDataFiles keptFiles;
};

TEST_F(LevelMusic, TheLowestStampChoosesAndRoomNamesOverrideIt) {
    struct Case {
        const char* room;
        uint8_t builtIn;
        uint16_t stampAt3, stampAt10;
        const char* main;
        const char* second;
    } kCases[] = {
        {"Cellar", 1, 2319, 2316, "Forest", ""},  // cell 3 before cell 10
        {"Cellar", 1, 0, 2316, "Zorozu", ""},
        {"Cellar", 1, 2314, 2323, "Corvin", ""},  // the ends of the stamp range
        {"Cellar", 1, 2313, 2324, "", ""},        // just outside it
        {"Cellar", 1, 0, 0, "", ""},
        {"Casino", 1, 2319, 0, "Lounge", ""},
        {"Great Hall", 1, 0, 0, "Ante Room", ""},
        {"Ante Room ll", 1, 2320, 0, "Ante Room", ""},
        {"Grand Stairway", 1, 0, 0, "Gauntlet", ""},
        {"Mosquito Marsh", 1, 2318, 0, "Underground", "Spooky"},
        {"casino", 1, 2319, 0, "Forest", ""},  // room names compare exactly
        {"Casino", 0, 2319, 0, "Forest", ""},  // and name only built-in rooms
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.room) + " " + std::to_string(c.stampAt3) + "/" + std::to_string(c.stampAt10));
        Room(c.room);
        mainLEVEL.builtIn = c.builtIn;
        Stamp(3, c.stampAt3);
        Stamp(10, c.stampAt10);
        const LevelMusicChoice choice = ChooseLevelMusic();
        EXPECT_EQ(choice.main, c.main);
        EXPECT_EQ(choice.second, c.second);
    }
}

TEST_F(LevelMusic, AnUnchangedMainChoiceLeavesBothStreamsAndAFailedLoadForgetsItsName) {
    Room("Mosquito Marsh");
    mainLEVEL.builtIn = 1;
    Stamp(0, 2319);
    mainMUSIC.name = "Forest";
    altMUSIC.name = "Bach";
    SetLevelMusic();
    EXPECT_EQ(mainMUSIC.name, "Forest");
    EXPECT_EQ(altMUSIC.name, "Bach") << "the second stream changes only with the main one";

    Stamp(0, 2322);  // "Tower", which fails to load
    SetLevelMusic();
    EXPECT_EQ(mainMUSIC.name, "") << "the next room tries again";
    EXPECT_EQ(altMUSIC.name, "");
    EXPECT_FALSE(mainMUSIC.Playing());
}

}  // namespace
