// The resources a room loads on entry, through a loader that records what
// is asked: the names, which loop plays (engine < river < ambient <
// fireplace, a loop stamp over all), what a room no longer needs let go,
// and the rain shuffled.
#include "game/objects/level_resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/game_records.h"
#include "game/core/game_state.h"
#include "game/core/sound_objects.h"
#include "game/objects/furnishing_fixture.h"

namespace {

// Checks which sounds, pictures and music a room asks for and which sounds it lets go.
// LevelResources replaces levelResourceLOADER with lambdas that only write to two lists, so
// nothing is loaded. Those lambdas capture nothing, which is why the lists stand at namespace
// scope. Each test sets the level's pieces and name, calls LoadSpecialObjects and reads the lists,
// loopSND and the level's flags.
std::vector<std::string> asked;
std::vector<ALSound*> disposed;

class LevelResources : public Furnishing {
protected:
    void SetUp() override {
        Furnishing::SetUp();
        // Kept so that TearDown can put the real loader back for tests in other fixtures.
        saved = levelResourceLOADER;
        levelResourceLOADER = LevelResourceLoader{
            [](ALSound*, const char* name, uint8_t loop) {
                // Requests are told apart by a prefix: a looping sound becomes "loop " and its
                // name, a plain one just the name. Pictures and music get prefixes of their own
                // below.
                asked.push_back((loop ? "loop " : "") + std::string(name));
            },
            [](ALSound* sound) { disposed.push_back(sound); },
            [](const char* name, PixMapHandle) { asked.push_back("picture " + std::string(name)); },
            [](Music*, const char* name) { asked.push_back("music " + std::string(name)); }};
        asked.clear();
        disposed.clear();
        loopSND[0] = nullptr;
        mainLEVEL.builtIn = 1;
    }
    void TearDown() override {
        levelResourceLOADER = saved;
        Named("");
        FPLACE.present = 0;
        Furnishing::TearDown();
    }
    // Writes levelNAME as a length byte followed by the characters, with no terminating zero.
    static void Named(const char* name) {
        levelNAME[0] = uint8_t(strlen(name));
        memcpy(levelNAME + 1, name, levelNAME[0]);
    }
    // The whole text must match, including the case of letters: "Loops/Engine" and "loops/River"
    // differ in their first letter.
    static bool Asked(const std::string& what) {
        for (const std::string& a : asked)
            if (a == what) return true;
        return false;
    }
    static bool Disposed(ALSound* sound) {
        for (ALSound* d : disposed)
            if (d == sound) return true;
        return false;
    }
    LevelResourceLoader saved{};
};

TEST_F(LevelResources, TheLaterLoopWins) {
    // One room: the pieces laid in it, its name, the sound object expected in loopSND[0] and the
    // request expected for it. Neighbouring rows pair a kind with the one that outranks it, such
    // as engine with river.
    struct Case {
        std::vector<std::pair<int8_t, uint16_t>> pieces;  // layer, piece
        const char* room;
        ALSound* loop;
        const char* name;
    } cases[] = {
        {{{6, 2424}}, "", &engineSND, "loop Loops/Engine"},
        {{{6, 2424}, {6, 15676}}, "", &riverSND, "loop loops/River"},
        {{{6, 15676}, {6, 16956}}, "", &riverSND, "loop loops/Waterfall"},
        {{{6, 16956}, {6, 10178}}, "", &ambientSND, "loop loops/Fountain"},
        {{{4, 1759}, {7, 5346}}, "", &ambientSND, "loop loops/Casino"},
        {{{7, 5348}}, "", &ambientSND, "loop loops/Rain"},
        {{}, "The End 2", &ambientSND, "loop loops/Ocean"},
        {{{6, 10178}}, "Ante Room ll", &fireplaceSND, "loop Loops/Fireplace"},
        {{}, "Hall", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new level drops the previous case's pieces, and builtIn has to be set again on it.
        MakeLevel(30, 20);
        mainLEVEL.builtIn = 1;
        for (size_t i = 0; i < c.pieces.size(); i++)
            mainLEVEL.SetPiece(c.pieces[i].first, int32_t(40 + i), c.pieces[i].second);
        Named(c.room);
        asked.clear();
        // Cleared so that the last case, which expects no loop, can't pass or fail on the loop of
        // the case before.
        loopSND[0] = nullptr;
        LoadSpecialObjects();
        EXPECT_EQ(loopSND[0], c.loop);
        if (c.loop) {
            EXPECT_TRUE(Asked(c.name));
        }
    }
    // The disposed list is not cleared between cases, so these two look at the whole run of rooms.
    EXPECT_TRUE(Disposed(&riverSND));
    EXPECT_TRUE(Disposed(&fireplaceSND)) << "left with the room that had it";
}

TEST_F(LevelResources, RoomsWithResourcesOfTheirOwn) {
    Named("Gauntlet");
    Stamp(3, 3, 15243);
    LoadSpecialObjects();
    EXPECT_TRUE(Asked("Objects/Pounder A"));
    EXPECT_TRUE(Asked("Objects/Fire Jet"));
    EXPECT_TRUE(Asked("Bosses/Witch Laugh"));
    EXPECT_TRUE(Asked("Bosses/Witch Teleport"));

    Named("Kitchen");
    // Takes the stamp away again, so that the next load finds neither the piece nor the old name
    // and releases the sounds.
    Stamp(3, 3, 0);
    disposed.clear();
    LoadSpecialObjects();
    EXPECT_TRUE(Disposed(&pounderSND[0]) && Disposed(&pounderSND[1]) && Disposed(&firejetSND));
    EXPECT_TRUE(Disposed(&stirSND));

    Named("The End 2");
    asked.clear();
    LoadSpecialObjects();
    EXPECT_TRUE(Asked("picture Enemies/Black Knight"));
    EXPECT_TRUE(Asked("picture The End/Halvek (alpha)"));

    Named("Ante Room ll");
    // Any nonzero target counts as a ripple under way. The load below leaves -3 alone, while the
    // later one, starting from 0, sets 4.
    FPLACE.ripple.target = -3;
    LoadSpecialObjects();
    EXPECT_EQ(FPLACE.present, 1);
    EXPECT_TRUE(Asked("music Bach"));
    EXPECT_EQ(FPLACE.ripple.target, -3) << "a moving ripple keeps its target";
    EXPECT_EQ(FPLACE.ripple.strength, 64);
    FPLACE.ripple.target = 0;
    LoadSpecialObjects();
    EXPECT_EQ(FPLACE.ripple.target, 4);
}

TEST_F(LevelResources, RainIsShuffledAndTheForestForegroundShown) {
    for (int16_t column = 0; column < 30; column++) mainLEVEL.SetPiece(7, Cell(column, 2), 5346);
    Stamp(6, 6, 3335);
    Named("Invaders");
    // A fixed seed gives the same shuffle on each run.
    randomSEED = 5;
    LoadSpecialObjects();
    int shuffled = 0;
    for (int16_t column = 0; column < 30; column++) {
        const uint16_t rain = mainLEVEL.GetPiece(7, Cell(column, 2));
        EXPECT_GE(rain, 5346);
        EXPECT_LE(rain, 5349);
        // Counts the cells that no longer hold the 5346 they were laid with; the shuffle may leave
        // some unchanged, so one change is enough.
        shuffled += rain != 5346;
    }
    EXPECT_GT(shuffled, 0);
    EXPECT_EQ(levelEXTRA.scrollForeground, 1);
    EXPECT_EQ(levelEXTRA.levelFlag1, 1) << "the room is \"Invaders\"";
    EXPECT_TRUE(Asked("picture Scenery/Forest Foreground"));
}

TEST_F(LevelResources, ALoopStampReplacesTheRoomsLoop) {
    mainLEVEL.SetPiece(6, 40, 15676);
    Stamp(5, 5, 1555);
    Stamp(9, 9, 1553);  // met first: the lower cell's stamp wins
    // The room's own loop, here the river, has to be chosen first; PlaceObjects then replaces it
    // with the stamp's.
    LoadSpecialObjects();
    PlaceObjects();
    EXPECT_EQ(loopSND[0], &ambientSND);
    // Cell (9, 9) is number 279 and cell (5, 5) is 155. The higher one is met first, so the
    // request for 1555 is the last in the list.
    EXPECT_EQ(asked.back(), "loop Loops/Wind");
}

}  // namespace
