// "Throne Hall" in the running game: the player pulls the chain by the
// entrance again and again. Each pull breaks one of the cracked stones
// tied to the chain's channel and rocks the throne; the fifth topples it,
// the stones left whole break, and the helmet that rested on the throne
// falls to the floor. The trophy on its stand, taken in a recorded game,
// asks once where to save the recording: after Cancel the game plays on;
// after Save the game ends, and its playback ends with the step that won it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/key_state.h"
#include "game/core/action_numbers.h"
#include "game/core/free_sprite.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "platform/key_codes.h"
#include "scenarios/hero_placement.h"
#include "scenarios/save_questions_answered.h"
#include "scenarios/scenario_test.h"
#include "scenarios/throne_hall_pulls.h"
#include "support/playback_match.h"
#include "support/scratch_folder.h"

namespace {

using namespace throne_hall;

constexpr int8_t kWallStoneLayer = 2, kFloorStoneLayer = 3;
// A pull cracks a stone open (floor 13619, wall 13621); the throne's
// fall breaks them all (13363, 13365).
constexpr uint16_t kPulledFloorStone = 13619, kPulledWallStone = 13621;
constexpr uint16_t kBrokenFloorStone = 13363, kBrokenWallStone = 13365;
constexpr int kStoneRow = 10, kFloorRow = 13;
constexpr int kWallStoneColumns[] = {11, 13, 15, 17};
constexpr int kFloorStoneColumn = 15, kTrophyColumn = 22;
constexpr int16_t kCollapsing = 2;

int32_t Cell(int column, int row) { return int32_t(row) * kColumns + column; }

const ItemVT* Helmet() {
    for (uint32_t i = 0; i < ITEM.Size(); i++)
        if (ITEM[i].base.on && ITEM[i].base.action == action::armor && ITEM[i].base.step == kHelmet) return &ITEM[i];
    return nullptr;
}

bool ThroneStands() { return CHAND.active && CHAND.value1 == action::bkthrone && CHAND.state != kCollapsing; }

// The stones that show the floor piece or the wall piece.
int StonesShowing(uint16_t floor, uint16_t wall) {
    int showing = mainLEVEL.GetPiece(kFloorStoneLayer, Cell(kFloorStoneColumn, kFloorRow)) == floor;
    for (int column : kWallStoneColumns) showing += mainLEVEL.GetPiece(kWallStoneLayer, Cell(column, kStoneRow)) == wall;
    return showing;
}

class ThroneHall : public SteppedScenario {
protected:
    // A recorded game that starts beside the trophy's stand, its questions
    // where to save the recording answered by the player in the window.
    static GameHarness::Settings BesideTheTrophy() {
        GameHarness::Settings settings;
        settings.prepare = [] { PlaceHeroStanding(kTrophyColumn, kFloorRow); };
        settings.playerAnswersSaveQuestion = true;
        return settings;
    }

    void Pull() {
        const ScriptedStep s = PullingTheChain(step++);
        game.Step(s.bits, s.aimDelta);
    }
    int step = 0;
};

TEST_F(ThroneHall, FivePullsOfTheChainToppleTheThroneAndTheHelmetOnItFalls) {
    game.OpenLevel(kRoom);
    for (int i = 0; i < 10 && !Helmet(); i++) game.Step(0);
    ASSERT_TRUE(ThroneStands());
    const ItemVT* helmet = Helmet();
    ASSERT_NE(helmet, nullptr) << "the helmet is set on the throne";
    const Rect throne = CHAND.GetBounds();
    const Rect resting = helmet->base.rect;
    const int centreH = (resting.left + resting.right) / 2;
    EXPECT_TRUE(centreH > throne.left && centreH < throne.right && resting.bottom < kFloorRow * kCell - kCell / 2)
        << "it rests on the throne, above the floor";

    int hitsSeen = 0;
    bool rocked = false;
    for (int i = 0; i < 900 && ThroneStands(); i++) {
        Pull();
        hitsSeen = std::max(hitsSeen, int(CHAND.flag6));  // hits taken
        rocked = rocked || CHAND.state == 1;
        ASSERT_EQ(helmet->base.rect.bottom, resting.bottom) << "the helmet stays on the standing throne, step " << i;
    }
    ASSERT_EQ(CHAND.state, kCollapsing) << "the throne topples";
    EXPECT_TRUE(rocked) << "each pull rocked it first";
    EXPECT_EQ(hitsSeen, 5) << "on the fifth pull";
    EXPECT_EQ(StonesShowing(kPulledFloorStone, kPulledWallStone), 5) << "every pull cracked a stone open";

    bool fell = false;
    for (int i = 0; i < 120 && !fell; i++) {
        game.Step(0);
        const int16_t bottom = helmet->base.rect.bottom;
        fell = helmet->base.on && bottom > resting.bottom + kCell / 2 && std::abs(bottom - kFloorRow * kCell) <= 8 &&
               helmet->speedV == 0;
    }
    EXPECT_TRUE(fell) << "the throne broke and the helmet fell to the floor";
    EXPECT_EQ(StonesShowing(kBrokenFloorStone, kBrokenWallStone), 5) << "the throne's fall broke the stones";
}

// A player records a game in which the hero takes the trophy off its stand
// with the action key: held up, it is won, and the window asks where to save
// the recording. The player clicks Cancel: the hero puts the trophy away and
// walks on the player's key, and the question does not come again until
// the player presses Escape, which asks it as in any recorded game. A name
// typed and Save clicked, the game ends and the recording is kept under the
// name; played back, it passes through the same steps.
TEST_F(ThroneHall, AfterCancelAtARecordingsTrophyTheHeroPlaysOnUntilEscapeSavesIt) {
    ASSERT_TRUE(WindowShowsTheGamePicturePixelForPixel());
    const std::string folder = ProcessScratchFolder();
    const std::string file = folder + "/scenario-throne-hall-trophy.ru3replay";
    const std::string savedName = "throne hall trophy kept";
    const std::string saved = folder + "/" + savedName + ".ru3replay";
    std::remove(saved.c_str());

    GameHarness::Settings settings = BesideTheTrophy();
    constexpr int kSteps = 300, kPutAway = 40, kWalk = 20;
    int askedAt = -1, escapeAt = -1;
    int16_t walkFrom = 0, walkedTo = 0;
    std::vector<StepHashes> recorded;
    std::vector<DialogOnScreen> questions;
    {
        SaveQuestionsAnswered player({{kCancelCommand, ""}, {kOKCommand, savedName}});
        const auto hands = [&](int frame) {
            if (frame == 0) GameHarness::ReadKeys();
            if (frame == 1 || frame == 2) PlatformInjectMacKey(kKeyQ, frame == 1);  // the action key
            if (askedAt < 0 && !player.Seen().empty()) askedAt = frame;
            if (askedAt >= 0 && frame == askedAt + kPutAway) {
                walkFrom = HERO.base.rect.left;
                PlatformInjectMacKey(kKeyA, true);  // left, away from the wall behind the stand
            }
            if (askedAt >= 0 && frame == askedAt + kPutAway + kWalk) {
                walkedTo = HERO.base.rect.left;
                PlatformInjectMacKey(kKeyA, false);
                escapeAt = frame;
                PlatformInjectMacKey(kKeyEscape, true);
            }
            if (escapeAt >= 0 && frame == escapeAt + 1) {
                PlatformInjectMacKey(kKeyEscape, false);
                EXPECT_EQ(player.Seen().size(), 2u) << "Escape asked where to save the recording";
            }
            if (escapeAt < 0) {
                EXPECT_LE(player.Seen().size(), 1u) << "the trophy asked again, frame " << frame;
            }
            return ScriptedStep{0, 0};
        };
        recorded = game.Record(file, kRoom, kSteps, hands, settings);
        questions = player.Seen();
    }
    ASSERT_GT(askedAt, 0) << "the trophy was won and the window asked where to save the recording";
    for (const DialogOnScreen& question : questions) {
        EXPECT_TRUE(question.shown) << "the question shows in the window";
        EXPECT_NE(std::find(question.texts.begin(), question.texts.end(), "Save replay as:"), question.texts.end());
    }
    EXPECT_LT(walkedTo, walkFrom - 20) << "after Cancel the hero walks left on the player's key";
    ASSERT_EQ(questions.size(), 2u) << "asked at the trophy and at Escape";
    ASSERT_EQ(recorded.size(), size_t(escapeAt + 1)) << "the game ended in the step Escape was pressed in";
    ASSERT_TRUE(std::filesystem::exists(saved)) << "the recording is kept under the name typed";
    // The recording stopped before that step's input was read: it holds
    // the steps before it.
    recorded.pop_back();
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(saved, settings)));
    std::remove(saved.c_str());
}

// A name typed and Save clicked at the trophy's question, the recording
// stops in the middle of the step that won the trophy, and the game ends
// after one more step, which the recording does not hold. Its playback
// ends with the step that won the trophy, whether or not the viewer holds
// the hero's Right and Action keys as the recording ends.
TEST_F(ThroneHall, ARecordingSavedAtItsTrophyPlaysBackToTheStepThatWonIt) {
    const std::string folder = ProcessScratchFolder();
    const std::string savedName = "throne hall trophy saved";
    const std::string saved = folder + "/" + savedName + ".ru3replay";
    std::remove(saved.c_str());
    GameHarness::Settings settings = BesideTheTrophy();
    std::vector<StepHashes> recorded;
    {
        SaveQuestionsAnswered player({{kOKCommand, savedName}});
        const auto hands = [](int frame) {
            if (frame == 0) GameHarness::ReadKeys();
            if (frame == 1 || frame == 2) PlatformInjectMacKey(kKeyQ, frame == 1);  // the action key
            return ScriptedStep{0, 0};
        };
        recorded = game.Record(folder + "/scenario-throne-hall-trophy-saved.ru3replay", kRoom, 300, hands, settings);
        ASSERT_EQ(player.Seen().size(), 1u) << "the trophy asked where to save the recording";
    }
    ASSERT_TRUE(std::filesystem::exists(saved));
    ASSERT_LT(recorded.size(), 300u) << "Save ended the game";
    recorded.pop_back();  // the closing step
    const int wonAt = int(recorded.size()) - 1;
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "the hero's Right and Action keys held as it ends" : "no key held");
        settings.viewer = [held, wonAt](int stepsPlayed) {
            if (!held || stepsPlayed != wonAt) return;
            GameHarness::ReadKeys();
            PlatformInjectMacKey(heroFILE.keyNum[1], true);
            PlatformInjectMacKey(heroFILE.keyNum[4], true);
        };
        const std::vector<StepHashes> played = game.Play(saved, settings);
        EXPECT_EQ(played.size(), recorded.size());
        EXPECT_TRUE(PlaysAsRecorded(recorded, played));
        PlatformResetEvents();
        FlushKeyState(kAllKeys);
    }
    std::remove(saved.c_str());
}

}  // namespace
