// The rooms whose markers come alive near the view: walking through
// "Menagerie" and "Armoury", and a person crossing "Crypt" and "Barracks"
// alive, turns each marker into its object once, in the band around the
// view while it is still out of sight (those in view at the start come
// alive with the room, one put in view later waits until the view has left
// it), and recorded walks play back with the same state and picture every
// step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sprites/level_view.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/levels/lift_kinds.h"
#include "scenarios/person_crossing_a_room.h"
#include "scenarios/scenario_script.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

constexpr int8_t kMarkerLayer = 8;

// The markers that make an object on Beginner. Of the Crypt's four wall
// eyes, the two near its start fill the pool of two, and the other two wait
// for a free slot.
const std::set<uint16_t> kActing = {
    256,  257,  258,   259,  260,  261,  262,  265, 271, 1025, 1296, 1547,  // pests
    1,    2,    3,     4,    5,    6,    7,    8,   11,  12,   13,   14,
    15,   16,   3586,  8610, 8611, 8612, 8613,  // items, props
    9795, 9796, 13360,                          // jets, elixirs
    267,  269,  270,   1027, 1028, 1034,        // the enemy framework's
    1031, 1287,                                 // henchmen
};

std::map<int32_t, uint16_t> ActingMarkers() {
    std::map<int32_t, uint16_t> markers;
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        const uint16_t piece = mainLEVEL.GetPiece(kMarkerLayer, cell);
        if (kActing.count(piece)) markers[cell] = piece;
    }
    return markers;
}

// Each marker's activations over a walk. At the walk's start the room has
// made the objects of the cells in and around the view; the markers further
// out wait. Each step, a waiting marker that leaves its cell must do so out
// of sight, in the band around the view.
class ActivationCount {
public:
    ActivationCount() : waiting(ActingMarkers()) {
        for (const auto& [cell, piece] : waiting) {
            EXPECT_FALSE(RectsOverlap(mainLEVEL.GetPieceRect(cell), mainLEVEL.actionRect)) << "marker " << piece;
            present[cell] = true;
        }
    }

    void AfterStep() {
        for (const auto& [cell, piece] : waiting) {
            const bool there = mainLEVEL.GetPiece(kMarkerLayer, cell) == piece;
            const bool was = present[cell];
            present[cell] = there;
            if (there || !was) continue;
            activations[cell]++;
            const Rect r = mainLEVEL.GetPieceRect(cell);
            EXPECT_FALSE(RectsOverlap(r, mainLEVEL.viewRect)) << "marker " << piece << " came alive in sight";
            EXPECT_TRUE(RectsOverlap(r, mainLEVEL.actionRect)) << "marker " << piece;
        }
    }

    // Every marker that waited came alive once and, at the last step
    // counted, had not come back.
    void ExpectEachOnce() const {
        EXPECT_GE(waiting.size(), 2u) << "markers out of sight wait";
        for (const auto& [cell, piece] : waiting) {
            const auto found = activations.find(cell);
            EXPECT_EQ(found == activations.end() ? 0 : found->second, 1) << "marker " << piece;
            EXPECT_FALSE(present.at(cell)) << "marker " << piece << " came back";
        }
    }

private:
    const std::map<int32_t, uint16_t> waiting;
    std::map<int32_t, bool> present;
    std::map<int32_t, int> activations;
};

class ActivationRooms : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
    }

    GameHarness game;
    GameHarness::Settings settings;
};

TEST_F(ActivationRooms, WalkingThroughARoomActivatesEachMarkerOnceOutOfSight) {
    // "Crypt" and "Barracks" kill a hero who only walks (a restart would
    // bring markers back): a person crosses them below.
    for (const char* room : {"Menagerie", "Armoury"}) {
        SCOPED_TRACE(room);
        game.OpenLevel(room, settings);
        ActivationCount count;
        // Right until the view meets the room's right edge, short of its exit.
        for (int step = 0; step < 200 && mainLEVEL.viewRect.right < mainLEVEL.levelRect.right; step++) {
            game.Step(kStepRight);
            count.AfterStep();
        }
        count.ExpectEachOnce();
    }
}

TEST_F(ActivationRooms, ARecordedWalkPlaysBackWithTheSameHashes) {
    const std::string file(ScratchPath("scenario-activation.ru3replay"));
    for (const char* room : {"Menagerie", "Crypt"}) {
        SCOPED_TRACE(room);
        const auto walk = [](int step) { return ScriptedStep{step < 70 ? kStepRight : kStepLeft, 0}; };
        settings.lives = 5;  // the room's pests may kill him: the walk goes on
        const std::vector<StepHashes> recorded = game.Record(file, room, 110, walk, settings);
        ASSERT_EQ(recorded.size(), 110u);
        const std::vector<StepHashes> played = game.Play(file, settings);
        ASSERT_TRUE(PlaysAsRecorded(recorded, played));
    }
}

// A person crosses the room from its start with the rocks a person coming
// through the castle would have gathered. He stops short of the Crypt's
// stone step and of the Barracks' whip henchman, once the view has passed
// every waiting marker; he lives through the walk, so no restart puts a
// marker back. Each marker comes alive once, out of sight in the band, and the
// recorded walk plays back with the same hashes.
TEST_F(ActivationRooms, APersonCrossingTheCryptAndTheBarracksAliveActivatesEachMarkerOnce) {
    const std::string file(ScratchPath("scenario-activation-person.ru3replay"));
    const struct {
        const char* room;
        int stopAt, steps;
    } kWalks[] = {{"Crypt", 11 * 32 - 40, 70}, {"Barracks", 12 * 32, 130}};
    settings.prepare = [] {
        heroFILE.heroInfo.rocks = 30;
    };
    for (const auto& walk : kWalks) {
        SCOPED_TRACE(walk.room);
        std::unique_ptr<ActivationCount> count;
        PersonCrossingARoom person(walk.stopAt);
        bool died = false;
        const auto play = [&](int) {
            if (!count) count = std::make_unique<ActivationCount>();
            count->AfterStep();
            died |= HERO.byteP == 0;
            return person.Input();
        };
        const std::vector<StepHashes> recorded = game.Record(file, walk.room, walk.steps, play, settings);
        ASSERT_EQ(recorded.size(), size_t(walk.steps));
        EXPECT_FALSE(died) << "he lived through the walk";
        count->ExpectEachOnce();
        const std::vector<StepHashes> played = game.Play(file, settings);
        EXPECT_TRUE(PlaysAsRecorded(recorded, played));
    }
}

// The Armoury's rowing boat, made by its marker, bobs on its own: a pixel
// up, two steps at rest, a pixel down, two steps at rest.
TEST_F(ActivationRooms, TheRowingBoatBobsAPixelUpAndDownWithTwoStepsAtRestBetween) {
    game.OpenLevel("Armoury", settings);
    const SpriteVT* boat = nullptr;
    for (uint32_t i = 0; i < LIFT.Size(); i++)
        if (LIFT[i].base.on && LIFT[i].base.action == lift::kBoat) boat = &LIFT[i];
    ASSERT_NE(boat, nullptr) << "the boat came alive with the room";
    std::vector<int> moves, steps;
    for (int step = 0, top = boat->base.rect.top; step < 13; step++) {
        game.Step(0);
        if (boat->base.rect.top == top) continue;
        moves.push_back(boat->base.rect.top - top);
        steps.push_back(step);
        top = boat->base.rect.top;
    }
    ASSERT_GE(moves.size(), 4u) << "it bobs";
    for (size_t i = 1; i < moves.size(); i++) {
        EXPECT_EQ(std::abs(moves[i]), 1);
        EXPECT_EQ(moves[i], -moves[i - 1]) << "up, then down";
        EXPECT_EQ(steps[i] - steps[i - 1], 3) << "two steps at rest between";
    }
}

TEST_F(ActivationRooms, AMarkerInViewWaitsUntilTheViewLeavesItAndThenComesAliveInTheBand) {
    game.OpenLevel("Menagerie", settings);
    const int32_t cell = 9 * mainLEVEL.sizeX + 1;  // over the hero's start, in view
    ASSERT_EQ(mainLEVEL.GetPiece(kMarkerLayer, cell), 0);
    const Rect r = mainLEVEL.GetPieceRect(cell);
    ASSERT_TRUE(RectsOverlap(r, mainLEVEL.viewRect));
    mainLEVEL.SetPiece(kMarkerLayer, cell, 257);  // a rat
    for (int step = 0; step < 5; step++) game.Step(0);
    EXPECT_EQ(mainLEVEL.GetPiece(kMarkerLayer, cell), 257) << "in view it waits";
    int step = 0;
    for (; step < 100 && mainLEVEL.GetPiece(kMarkerLayer, cell) == 257; step++) game.Step(kStepRight);
    ASSERT_EQ(mainLEVEL.GetPiece(kMarkerLayer, cell), 0) << "never came alive";
    EXPECT_FALSE(RectsOverlap(r, mainLEVEL.viewRect)) << "out of sight";
    EXPECT_TRUE(RectsOverlap(r, mainLEVEL.actionRect)) << "in the band behind the view";
    int rats = 0;
    for (uint32_t i = 0; i < PEST.Size(); i++) rats += PEST[i].base.on && PEST[i].long2 == cell;
    EXPECT_EQ(rats, 1);
}

}  // namespace
