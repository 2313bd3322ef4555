// A newcomer sent to a room looks around before he moves: in every room the
// README sends him to, a hero who arrives at the room's start and stands
// still is alive ten seconds later. (Rooms that test a fight from the first
// step, and the rooms beyond them, are not among them.)
#include <gtest/gtest.h>

#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "scenarios/scenario_test.h"

namespace {

constexpr const char* kRoomsTheReadmeNames[] = {
    "Ante Room ll",
    "Ante Room",
    "Great Hall",
    "Upper Gallery",
    "Arsenal",
    "Workshop",
    "Laboratory",
    "Dungeon",
    "Crossroads",
    "Courtyard",
    "East Labyrinth",
    "West Labyrinth",
    "Hedge Maze",
    "Ledges",
    "Hazard Room",
    "Action Room",
    "Orb Vault",
    "Gatehouse",
    "Puzzle Room",
    "Doors",
    "Computer Room",
    "Winch Gallery",
    "Trap Hall",
    "Wrap Court",
    "Menagerie",
    "Armoury",
    "Pest Run",
    "Aviary",
    "Throwing Range",
    "Chopper Loft",
    "Moon Court",
    "Airborne",
    "Water",
    "Tangled Roots",
    "Corvin's House",
    "Training Yard",
    "Black Knight's Throne Room",
    "Dragon's Lair",
    "Gargoyle Bridge",
    "Dragon's Den",
    "Lift Hall",
    "Ferry Hall",
    "Catapult Yard",
    "Throne Hall",
    "Long Gallery",
    "Gauntlet",
    "Brewery",
    "Chapel",
    "Sacristy",
    "Grand Stairway",
    "Mason's Yard",
    "Cistern",
    "Sapper's Hall",
    "Woodland Run",
    "Hearth Room",
    "Key Landing",
    "Lock Hall",
    "Strongroom",
    "The End 2",
    "Rope Loft",
    "Conveyor Hall",
    "Machine Hall",
    "Belfry",
    "Invaders",
    "Watch Hall",
    "Quarry",
    "Guard Post",
    "Witch's Hut",
    "Watchtower",
};

class IdleArrival : public SteppedScenario {};

TEST_F(IdleArrival, AHeroStandingWhereHeArrivesLivesTenSeconds) {
    const int steps = GameSecs(10);
    // Only his life is read: the rooms play logic-only.
    ScenarioSettings settings;
    settings.logicOnly = true;
    for (const char* room : kRoomsTheReadmeNames) {
        SCOPED_TRACE(room);
        game.OpenLevel(room, settings);
        int step = 0;
        while (step < steps && HERO.deathDelay == 0) {
            game.Step(0);
            step++;
        }
        EXPECT_EQ(HERO.deathDelay, 0) << "killed at step " << step;
    }
}

}  // namespace
