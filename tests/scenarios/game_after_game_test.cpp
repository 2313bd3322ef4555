// A game does not depend on the games played before it in the same
// process: every object it makes starts from a clean slot, whatever the
// slot held in an earlier game (a note's text, the catapult's launch speed,
// the throne's rocking). Each game here is played first, then played again
// after a game that used what it uses; the state is the same at every step.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "scenarios/scenario_test.h"
#include "scenarios/throne_hall_pulls.h"

namespace {

struct Game {
    const char* room;
    int8_t skill;
    int steps;
    std::function<ScriptedStep(int step)> input;
};

ScriptedStep Idle(int) { return {0, 0}; }
// Off the ledge into the catapult's bowl, and on holding left.
ScriptedStep HoldingLeft(int) { return {kStepLeft, 0}; }
ScriptedStep WalkingRight(int) { return {kStepRight, 0}; }

class GameAfterGame : public ScenarioTest {
protected:
    // The state's hash after every step.
    std::vector<uint64_t> Play(const Game& g) {
        GameHarness::Settings settings;
        settings.skill = g.skill;
        settings.lives = 3;
        // A new hero each game, as each test starts with one: what a game
        // leaves in his record (a treasure taken) belongs to that hero, and
        // the next game's room would be built without it.
        heroFILE = HeroFile();
        game.OpenLevel(g.room, settings);
        std::vector<uint64_t> hashes;
        for (int step = 0; step < g.steps; step++) {
            const ScriptedStep s = g.input(step);
            game.Step(s.bits, s.aimDelta);
            hashes.push_back(GameHarness::StateHash());
        }
        game.Close();
        return hashes;
    }

    GameHarness game;
};

TEST_F(GameAfterGame, PlaysAsItDoesAloneAfterAGameThatUsedTheSameSlots) {
    constexpr int8_t kNovice = 0, kAdvanced = 3;
    const Game kGames[] = {
        {throne_hall::kRoom, 1, 500, throne_hall::PullingTheChain},
        {"Catapult Yard", kNovice, 160, HoldingLeft},
        {"Menagerie", kAdvanced, 200, Idle},
    };
    std::vector<std::vector<uint64_t>> alone;
    for (const Game& g : kGames) alone.push_back(Play(g));
    // The note he walks past takes an item slot with its text, the slot
    // that Throne Hall, played next, gives its helmet or a treasure.
    Play({"Armoury", kNovice, 150, WalkingRight});
    for (size_t i = 0; i < std::size(kGames); i++) {
        SCOPED_TRACE(kGames[i].room);
        const std::vector<uint64_t> again = Play(kGames[i]);
        ASSERT_EQ(again.size(), alone[i].size());
        for (size_t step = 0; step < again.size(); step++) ASSERT_EQ(again[step], alone[i][step]) << "step " << step;
    }
}

}  // namespace
