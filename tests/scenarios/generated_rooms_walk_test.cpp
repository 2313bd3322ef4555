// A person walking the generated labyrinths from the castle, choosing every
// step from what he sees: out of "Ante Room" into "Courtyard" and through
// its doorways into "East Labyrinth", which he walks from its top door down
// to the keys and on to its bottom door, and into "West Labyrinth", which
// he walks from its bottom door up to the keys and on to its top door; he
// goes out through the door with a key. Recorded, the walks play back step
// for step. (The hedge maze's walk: hedge_maze_walk_test.cpp.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/herofile/hero_file.h"
#include "game/levels/labyrinth/labyrinth.h"
#include "scenarios/person_in_the_labyrinth.h"
#include "scenarios/scenario_test.h"
#include "support/build_folder.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

using namespace labyrinth_walk;

// Doorways of the castle's side of the walk: "Ante Room" column 14 leads to
// "Courtyard", whose doorways at columns 13 and 20 lead to "East Labyrinth"
// and "West Labyrinth".
constexpr int kAnteRoomDoorway = 14, kEastDoorway = 13, kWestDoorway = 20;

// A walk through a labyrinth from the castle: where it enters, which door
// leads out and where to, and the pictures it leaves of the door.
struct LabyrinthWalk {
    const char* labyrinth;
    int doorway;  // the doorway of "Courtyard" into it
    const char* outRoom;
    LabyRoom (*outDoor)();
    int steps;
    const char* pictures;  // the door's pictures, the barred and the opened
};

class GeneratedRoomsWalk : public ScenarioTest {
protected:
    void TearDown() override { game.Close(); }

    // What a walk saw: the step he stood on the floor before the way-out
    // door, the step he came out into the room beyond, and the keys then.
    struct Seen {
        bool courtyard = false, tookKeys = false, opened = false, lost = false;
        int atTheDoor = -1, keysAtTheDoor = 0, out = -1, keysOut = 0;
    };

    // Walks from "Ante Room ll" by "Ante Room" and "Courtyard" into the
    // labyrinth and through it, recorded into the file.
    std::vector<StepHashes> Walk(const LabyrinthWalk& w, const std::string& file, Seen* seen) {
        PersonInTheLabyrinth person;
        const auto walk = [&](int step) -> ScriptedStep {
            if (IsLevel(w.outRoom)) {
                if (seen->out < 0) {
                    seen->out = step;
                    seen->keysOut = heroFILE.heroInfo.keys;
                }
                return {0, 0};
            }
            if (IsLevel("Ante Room ll")) return {kStepLeft, 0};
            if (IsLevel("Ante Room")) return {Free() ? AtThen(Column(kAnteRoomDoorway), kStepUp) : 0u, 0};
            if (IsLevel("Courtyard")) {
                seen->courtyard = true;
                return {Free() ? AtThen(Column(w.doorway), kStepUp) : 0u, 0};
            }
            if (!inLABY) return {0, 0};
            seen->tookKeys |= heroFILE.heroInfo.keys > 0;
            const LabyRoom door = w.outDoor();
            const int X = kRoomColumns * door.h;
            const int32_t lockCell = (DoorRow(door) + 1) * mainLEVEL.sizeX + X + 9;
            const bool onTheDoorsFloor =
                HERO.byteP && HERO.base.rect.bottom == FloorRow(door) * kCell && RoomHere() == door;
            if (seen->atTheDoor < 0 && onTheDoorsFloor) {
                seen->atTheDoor = step;
                seen->keysAtTheDoor = heroFILE.heroInfo.keys;
                GameHarness::ExportPNG(BuildFolder() + "/screenshot-" + w.pictures + "-door.png");
            }
            if (!seen->opened && seen->atTheDoor >= 0 && !DOOR.base.on && mainLEVEL.GetPiece(3, lockCell) == 0) {
                seen->opened = true;
                GameHarness::ExportPNG(BuildFolder() + "/screenshot-" + w.pictures +
                                       "-open-door.png");
            }
            const uint32_t bits = person.Input();
            seen->lost |= person.lost;
            return {bits, 0};
        };
        return game.Record(file, "Ante Room ll", w.steps, walk, Novice());
    }

    // Novice, whose labyrinths are 4 rooms wide and 6 high, with 5 lives.
    static GameHarness::Settings Novice(uint32_t seed = GameHarness::Settings().seed) {
        GameHarness::Settings settings;
        settings.skill = 0;
        settings.lives = 5;
        settings.seed = seed;
        return settings;
    }

    GameHarness game;
};

// Through "East Labyrinth" from its top door down to its keys, on down to
// its bottom door, which a key unlocks, and up through it into "East Tower
// Top"; through "West Labyrinth" from its bottom door up to its keys, on up
// to its top door and through it into "West Tower Top". The pictures of the
// barred door and of the door opened are left for the eye.
TEST_F(GeneratedRoomsWalk, APersonWalksFromTheCastleThroughEachLabyrinthAndOutOfItsOtherDoor) {
    const LabyrinthWalk kWalks[] = {
        {"East Labyrinth", kEastDoorway, "East Tower Top", BottomDoorRoom, 1150, "east-labyrinth-bottom"},
        {"West Labyrinth", kWestDoorway, "West Tower Top", TopDoorRoom, 1050, "west-labyrinth-top"},
    };
    for (const LabyrinthWalk& w : kWalks) {
        SCOPED_TRACE(w.labyrinth);
        const std::string file = ScratchPath("scenario-labyrinth-walk.ru3replay");
        Seen seen;
        const std::vector<StepHashes> recorded = Walk(w, file, &seen);
        ASSERT_EQ(recorded.size(), size_t(w.steps));
        EXPECT_TRUE(seen.courtyard);
        EXPECT_FALSE(seen.lost) << "a way to every goal";
        EXPECT_TRUE(seen.tookKeys) << "the keys from their hook";
        ASSERT_GE(seen.atTheDoor, 0) << "on the floor before the door out";
        EXPECT_TRUE(seen.opened) << "the door opened";
        ASSERT_GT(seen.out, seen.atTheDoor) << "up through the door into the room it leads to";
        EXPECT_EQ(seen.keysOut, seen.keysAtTheDoor - 1) << "a key went into the lock";
        EXPECT_LT(seen.out, w.steps - 30) << "the recording goes on in the room he came out into";
        const std::vector<StepHashes> played = game.Play(file, Novice());
        EXPECT_TRUE(PlaysAsRecorded(recorded, played));
    }
}

// The person finds his way through the labyrinths of six seeds: up
// through "West Labyrinth" to its keys and its top door and out, and down
// through "East Labyrinth" to its keys. (The East's rope rats and snakes
// kill him before its bottom door in some of these labyrinths.)
TEST_F(GeneratedRoomsWalk, APersonFindsHisWayThroughTheLabyrinthsOfSixSeeds) {
    constexpr int kSteps = 1800;
    for (uint32_t seed = 1; seed <= 6; seed++) {
        for (const bool west : {true, false}) {
            SCOPED_TRACE((west ? "West, seed " : "East, seed ") + std::to_string(seed));
            game.Close();
            heroFILE = HeroFile();  // a fresh hero for every game
            game.OpenLevel(west ? "West Labyrinth" : "East Labyrinth", Novice(seed));
            PersonInTheLabyrinth person;
            bool tookKeys = false;
            int step = 0;
            for (; step < kSteps && inLABY && !(tookKeys && !west); step++) {
                game.Step(person.Input());
                tookKeys |= heroFILE.heroInfo.keys > 0;
            }
            EXPECT_FALSE(person.lost) << "a way to every goal";
            EXPECT_TRUE(tookKeys) << "the keys from their hook";
            if (west) {
                EXPECT_TRUE(IsLevel("West Tower Top")) << "out through the top door";
            }
        }
    }
}

}  // namespace
