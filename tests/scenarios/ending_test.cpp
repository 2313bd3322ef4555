// The black knight beaten at Advanced skill in the running game: the white
// flash fades a game step at a time, however the frames are drawn (one a
// step, none, two a step with "Enhanced FPS", late ones skipped, a replay's
// room skip), the armour bursts and Halvek stands
// dizzy, shakes himself off and turns to the viewer with the hero, the
// ending's story runs and walks both out of the throne room into "The
// End"; there the armour chase flies at its second and the picture fades
// out to the end of the game. A recorded defeat plays back with the same
// hashes, one saved as Halvek turns plays back to its last step and the end
// screen follows, and a game over after the defeat opens the end screen in
// the game's place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/key_state.h"
#include "engine/app/screen.h"
#include "engine/gl/gl_fader.h"
#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/pixels/main_window.h"
#include "engine/text/strings.h"
#include "game/bosses/black_knight/armour.h"
#include "game/bosses/black_knight/knight.h"
#include "game/bosses/boss_effects.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/ending_script.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animation.h"
#include "game/screens/story_text.h"
#include "platform/events.h"
#include "platform/key_codes.h"
#include "scenarios/frames_drawn.h"
#include "scenarios/hero_placement.h"
#include "scenarios/save_questions_answered.h"
#include "scenarios/scenario_test.h"
#include "support/playback_match.h"
#include "support/scratch_folder.h"

namespace {

constexpr const char* kThroneRoom = "Black Knight's Throne Room";
constexpr int kFloorRow = 13, kBesideTheKnight = 10;

int ArmourPieces() {
    int n = 0;
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++)
        n += BOSSPOW[i].base.on && BOSSPOW[i].base.action == action::bkarmor;
    return n;
}

class Ending : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        if (IsSkipped()) return;
        settings.skill = 3;
        settings.lives = 9;
        // The last sword blow lands before the first step, the hero
        // standing at the knight's left as in the fight.
        settings.prepare = [] {
            heroFILE.file.ref.path = ScratchPath("ending.ru3hero");
            PlaceHeroStanding(kBesideTheKnight, kFloorRow);
            BK_Health(-100, 5);
        };
    }
    void TearDown() override {
        game.Close();
        SteppedScenario::TearDown();
    }

    GameHarness::Settings settings;
};

TEST_F(Ending, TheDefeatFlashesFreesHalvekAndTheStoryWalksBothIntoTheEnd) {
    game.OpenLevel(kThroneRoom, settings);
    EXPECT_EQ(bknightDEFEAT, 1);
    EXPECT_EQ(inputsLOCK, 1);
    EXPECT_EQ(ArmourPieces(), 12);
    EXPECT_TRUE(HALVEK.base.on);
    EXPECT_EQ(HALVEK.base.action, act::dizzy);
    const int8_t flash = whiteFade;
    for (int step = 0; step < 3; step++) game.Step(0);
    EXPECT_EQ(whiteFade, flash - 3) << "one a step";

    ASSERT_TRUE(StepUntil(0, [] { return storyMODE == 1; }, 200)) << "Halvek shakes himself off";
    EXPECT_EQ(HALVEK.base.action, act::turnforw);
    ASSERT_TRUE(StepUntil(0, [] { return halvekEndSTAGE == 1; }, 200)) << "Halvek walks left from 120 steps";
    ASSERT_TRUE(StepUntil(0, [] { return IsLevel("The End"); }, 400)) << "both walk out into \"The End\"";
    EXPECT_TRUE(HALVEK.base.on);
    EXPECT_EQ(corvinEndSTAGE, 2);
    EXPECT_EQ(endGameTIME, 1) << "the clock starts again from the step that went";
}

// The whole story from the last blow: the fourteen lines typed in full,
// the climb down the rope in "The End" that both end standing on its
// floor, and the walk off to the right.
TEST_F(Ending, FromTheDefeatBothClimbDownTheRopeTalkAllFourteenLinesAndWalkOff) {
    game.OpenLevel(kThroneRoom, settings);
    std::vector<std::string> typed;
    const auto noteTyped = [&typed] {
        if (textLineNum == 0) return;
        const Str255& line = storyTEXT[textLineNum - 1u].text;
        if (line[0] != storyTextSIZE || storyTextSIZE == 0) return;
        std::string text(reinterpret_cast<const char*>(line + 1), line[0]);
        if (typed.empty() || typed.back() != text) typed.push_back(text);
    };
    ASSERT_TRUE(StepUntil(0, [] { return IsLevel("The End"); }, 800, noteTyped));
    const int16_t floor = mainLEVEL.levelRect.bottom - 32;
    int16_t lowestHalvek = 0, lowestHero = 0;
    const auto watch = [&] {
        noteTyped();
        lowestHalvek = std::max(lowestHalvek, HALVEK.base.rect.bottom);
        lowestHero = std::max(lowestHero, HERO.base.rect.bottom);
    };
    ASSERT_TRUE(StepUntil(0, [] { return corvinEndSTAGE == 6; }, 3000, watch))
        << "stage " << int(corvinEndSTAGE) << ", lines " << typed.size() << ", hero action " << HERO.base.action;
    EXPECT_EQ(HERO.base.rect.bottom, floor) << "the hero stands on the floor under the rope";
    ASSERT_TRUE(StepUntil(0, [] { return halvekEndSTAGE == 7 && HALVEK.base.rect.left > 640; }, 3000, watch));
    EXPECT_EQ(HALVEK.base.rect.bottom, floor) << "Halvek walks off on the floor";
    ASSERT_TRUE(StepUntil(0, [] { return corvinEndSTAGE == 7 && HERO.base.rect.left > 640; }, 600, watch));
    EXPECT_EQ(HERO.base.rect.bottom, floor);
    EXPECT_LE(lowestHalvek, floor) << "never below the floor";
    EXPECT_LE(lowestHero, floor);
    ASSERT_EQ(typed.size(), 14u);
    EXPECT_EQ(typed.front(), R"(Old Man:  "At last, I'm free!")");
    EXPECT_EQ(typed.back(), R"("Besides... There is someplace I've always wanted to see.  Let's get out of here.")");
}

TEST_F(Ending, InTheEndTheChaseFliesAtItsSecondAndThePictureFadesToTheEndOfTheGame) {
    settings.prepare = [] {
        bknightDEFEAT = 1;
        inputsLOCK = 1;
        endGameTIME = 38 * 15 - 2;
    };
    game.OpenLevel("The End", settings);
    EXPECT_TRUE(HALVEK.base.on) << "placed beside the hero";
    game.Step(0);
    EXPECT_EQ(ArmourPieces(), 0);
    endGameTIME = 38 * 15;
    game.Step(0);
    EXPECT_EQ(ArmourPieces(), 12);
    EXPECT_EQ(armorChase, 1);
    endGameTIME = 1260;
    game.Step(0);
    EXPECT_EQ(Brightness_GL(), 251);
    for (int step = 2; step <= 63; step++) {
        game.Step(0);
        ASSERT_EQ(Brightness_GL(), 255 - 4 * step) << step;
    }
    int16_t darkest = 255;
    game.eachFrameShown = [&darkest] { darkest = std::min(darkest, Brightness_GL()); };
    game.Step(0);
    game.eachFrameShown = nullptr;
    EXPECT_EQ(darkest, 0) << "black at the 64th step: the game is over";
}

// The flash, and with it the shrinking of the burst (Advanced) or the glow
// (below), counts game steps: the defeat plays the same game at every step
// whether its frames are drawn one a step, not at all, two a step with
// "Enhanced FPS" or with the late ones skipped.
TEST_F(Ending, TheFlashAndTheBurstFadeByTheStepHoweverTheFramesAreDrawn) {
    constexpr int kSteps = 60;
    for (int8_t skill : {int8_t(1), int8_t(3)}) {
        settings.skill = skill;
        std::vector<std::vector<uint64_t>> states;
        for (Frames frames : kEveryWayOfDrawing) {
            OpenDrawnAs(game, frames, kThroneRoom, settings);
            std::vector<uint64_t>& each = states.emplace_back();
            int8_t lastFlash = whiteFade;
            for (int step = 0; step < kSteps; step++) {
                StepDrawnAs(game, frames, 0);
                each.push_back(GameHarness::StateHash());
                if (step == 0) lastFlash = whiteFade;
            }
            EXPECT_EQ(lastFlash, 31) << FramesName(frames);
            EXPECT_EQ(whiteFade, 0) << FramesName(frames);
            replaySKIP.skipping = 0;
            game.Close();
        }
        for (size_t way = 1; way < states.size(); way++)
            for (int step = 0; step < kSteps; step++)
                ASSERT_EQ(states[way][size_t(step)], states[0][size_t(step)])
                    << "skill " << int(skill) << ", frames " << FramesName(kEveryWayOfDrawing[way])
                    << ", step " << step;
    }
}

// A suite of its own: a recording of the defeat, the flash, the burst and
// Halvek's dizziness, his turn to the viewer (where the program asks where to
// save a game being recorded, and the harness goes on recording) and the
// first steps of the story, up to the walk out of the room.
class EndingRecording : public Ending {};

TEST_F(EndingRecording, ARecordedDefeatAndEndingPlayBackWithTheSameHashes) {
    const std::string file = ScratchPath("scenario-ending.ru3replay");
    int turned = -1;
    const auto watch = [&turned](int step) {
        if (turned < 0 && HALVEK.base.action == act::turnforw) turned = step;
        return ScriptedStep{0, 0};
    };
    constexpr int kSteps = 120;
    const std::vector<StepHashes> recorded = game.Record(file, kThroneRoom, kSteps, watch, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps)) << "the recording goes on past Halvek's turn";
    ASSERT_GT(turned, 0);
    // A played game whose recording stopped in the middle of the story
    // ends with the recording's last step.
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings, kSteps)));
}

// The recorded defeat played back with "Enhanced FPS" on and off, and with
// Down Arrow held from its start, which skips the room: nothing is drawn
// while the flash fades and the burst shrinks, and the game is the one
// recorded at every step.
TEST_F(EndingRecording, ARecordedDefeatPlaysBackTheSameAtBothFrameRatesAndUnderARoomSkip) {
    const std::string file = ScratchPath("scenario-ending-frames.ru3replay");
    constexpr int kSteps = 60;
    const std::vector<StepHashes> recorded =
        game.Record(file, kThroneRoom, kSteps, [](int) { return ScriptedStep{0, 0}; }, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    for (uint8_t enhanced : {0, 1})
        for (bool skipped : {false, true}) {
            GameHarness::Settings played = settings;
            played.enhancedFPS = enhanced;
            played.prepare = [&settings = settings, skipped] {
                settings.prepare();
                if (skipped) PlatformInjectMacKey(kKeyDownArrow, true);
            };
            const std::vector<StepHashes> frames = game.Play(file, played, 2 * kSteps + 2);
            const bool stillSkipping = replaySKIP.skipping;
            PlatformInjectMacKey(kKeyDownArrow, false);
            replaySKIP.Reset();
            const char* how = enhanced ? (skipped ? "Enhanced FPS, room skipped" : "Enhanced FPS")
                                       : (skipped ? "room skipped" : "one frame a step");
            const std::vector<StepHashes> states = StatesFrom(frames, recorded[0].state);
            EXPECT_TRUE(PlaysAsRecorded(recorded, states, Compare::stateOnly)) << how;
            EXPECT_EQ(stillSkipping, skipped) << how << ": the room is skipped to the recording's end";
        }
}

// The player saves the recording where the program asks, as Halvek turns to
// the viewer: the question comes before that step reads any input, and the
// recording holds the game up to the step before; the story after it is the
// recorder's own. Its playback ends with the last step the recording holds
// and the end screen follows at once, whether or not the viewer holds the
// hero's keys as the recording ends.
TEST_F(EndingRecording, ARecordingSavedAsHalvekTurnsPlaysToItsLastStepAndTheEndScreenFollows) {
    const std::string folder = ProcessScratchFolder();
    const std::string savedName = "ending saved as halvek turns";
    const std::string saved = folder + "/" + savedName + ".ru3replay";
    std::remove(saved.c_str());
    settings.playerAnswersSaveQuestion = true;
    int turnStep = -1;
    std::vector<StepHashes> recorded;
    {
        SaveQuestionsAnswered player({{kOKCommand, savedName}});
        const auto watch = [&turnStep](int step) {
            if (turnStep < 0 && HALVEK.base.action == act::turnforw) turnStep = step - 1;
            return ScriptedStep{0, 0};
        };
        recorded = game.Record(folder + "/scenario-ending-saved.ru3replay", kThroneRoom, 120, watch, settings);
        ASSERT_EQ(player.Seen().size(), 1u) << "asked once, as Halvek turned";
    }
    ASSERT_GT(turnStep, 0);
    ASSERT_TRUE(std::filesystem::exists(saved));
    recorded.resize(size_t(turnStep));
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "the hero's Right and Action keys held as it ends" : "no key held");
        int endScreenFrom = -1;
        settings.viewer = [&](int stepsPlayed) {
            if (held && stepsPlayed == turnStep - 1) {
                GameHarness::ReadKeys();
                PlatformInjectMacKey(heroFILE.keyNum[1], true);
                PlatformInjectMacKey(heroFILE.keyNum[4], true);
            }
            if (endScreenFrom < 0 && GetCurrentScreen() == &endSCREEN) endScreenFrom = stepsPlayed;
        };
        const std::vector<StepHashes> played = game.Play(saved, settings, turnStep + 20);
        EXPECT_TRUE(PlaysAsRecorded(recorded, played));
        // The end screen's first frame is noted as a step too.
        EXPECT_EQ(endScreenFrom, turnStep + 1) << "the end screen right after the last step the recording holds";
        PlatformResetEvents();
        FlushKeyState(kAllKeys);
    }
    std::remove(saved.c_str());
}

// A pixel of the build picture, and of a pixel map.
uint16_t PixelOf(PixMapHandle map, int16_t h, int16_t v) {
    const PixMap& m = **map;
    uint16_t p;
    std::memcpy(&p, static_cast<const uint8_t*>(m.baseAddr) + v * PixMapStride(&m) + h * 2, 2);
    return p;
}

// Halvek shows his own picture of the array: the middle of his drawn
// rectangle has the colour of his frame's middle on his sheet (the sample
// pictures are plain boxes).
bool HalvekShows(int16_t pictures) {
    const Hero& h = HALVEK;
    const Rect& frame = kFrameArrays[pictures].first[h.base.step].rect;
    const Rect& drawn = h.base.drawRect;
    return PixelOf(buildPMAP, CentreH(drawn), CentreV(drawn)) == PixelOf(halvekPMAP, CentreH(frame), CentreV(frame));
}

// Halvek's feet on the ship, level with the hero's: on its deck.
bool HalvekOnDeck() { return HALVEK.base.rect.bottom == HERO.base.rect.bottom; }

// Halvek's pictures are drawn at the size of the hero's frames, which give
// him his rectangle while he is dizzy: a recorded game shows him, and its
// playback shows the same pictures.
TEST_F(EndingRecording, HalvekShowsWhileDizzyInARecordedGameAndItsPlayback) {
    const std::string file = ScratchPath("scenario-ending-dizzy.ru3replay");
    int looked = 0, shown = 0;
    const auto look = [&looked, &shown](int) {
        // After the flash, which whitens the picture.
        if (whiteFade == 0 && HALVEK.base.action == act::dizzy) {
            looked++;
            shown += HalvekShows(action::halvekdizzy);
        }
        return ScriptedStep{0, 0};
    };
    constexpr int kSteps = 60;
    const std::vector<StepHashes> recorded = game.Record(file, kThroneRoom, kSteps, look, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    ASSERT_GT(looked, 0) << "dizzy after the flash";
    EXPECT_EQ(shown, looked);
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings, kSteps)));
}

// A recording stopped while Halvek walks to the throne room's left holds
// no direction of his for the next game: its playback, opened right after,
// shows him turning and standing as the recording did.
TEST_F(EndingRecording, ARecordingStoppedWhileHalvekWalksPlaysBackAlike) {
    const std::string file = ScratchPath("scenario-ending-walk.ru3replay");
    bool walking = false;
    const auto watch = [&walking](int) {
        walking = halvekEndSTAGE == 0 && halvekINPUT.left;
        return ScriptedStep{0, 0};
    };
    constexpr int kSteps = 200;
    const std::vector<StepHashes> recorded = game.Record(file, kThroneRoom, kSteps, watch, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    ASSERT_TRUE(walking) << "stopped while he walks left";
    EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, settings, kSteps)));
}

// The whole ending recorded: from the last blow through the walk into "The
// End", the story there, the chase and the fade, to the end screen. Its
// playback shows the same picture at every step and holds the same state
// up to the game's end (from there the recorder's frame count, which the
// state's hash holds, is a frame apart, as at any game over).
TEST_F(EndingRecording, TheWholeEndingThroughTheFadePlaysBackAsRecorded) {
    const std::string file = ScratchPath("scenario-whole-ending.ru3replay");
    int theEnd = -1, gameOver = -1, endScreen = -1;
    const auto watch = [&theEnd, &gameOver, &endScreen](int step) {
        if (theEnd < 0 && IsLevel("The End")) theEnd = step;
        if (gameOver < 0 && gameOVER) gameOver = step;
        if (endScreen < 0 && GetCurrentScreen() == &endSCREEN) endScreen = step;
        return ScriptedStep{0, 0};
    };
    constexpr int kSteps = 1600;
    const std::vector<StepHashes> recorded = game.Record(file, kThroneRoom, kSteps, watch, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    ASSERT_GT(theEnd, 0) << "they walked into \"The End\"";
    ASSERT_GT(gameOver, theEnd) << "the fade ended the game";
    ASSERT_GT(endScreen, gameOver) << "and the end screen opened";
    EXPECT_TRUE(PlaysAsRecordedToTheGameOver(recorded, game.Play(file, settings, kSteps), gameOver));
}

// The knight beaten and the game over in the throne room: the end screen
// opens in the game screen's place, in a recorded game and in its playback
// alike.
TEST_F(EndingRecording, AGameOverAfterTheDefeatOpensTheEndScreenInTheGamesPlaceAndPlaysBackAlike) {
    const std::string file = ScratchPath("scenario-end-screen.ru3replay");
    const std::function<void()> defeat = settings.prepare;
    settings.prepare = [defeat] {
        defeat();
        gameOVER = 1;
    };
    int endScreenFrom = -1, halvekAboard = 0;
    bool gameBelow = false;
    const auto watch = [&endScreenFrom, &gameBelow, &halvekAboard](int step) {
        if (GetCurrentScreen() == &endSCREEN) {
            if (endScreenFrom < 0) endScreenFrom = step;
            gameBelow = gameBelow || CheckScreenOpen(&gameSCREEN);
            halvekAboard += HalvekShows(action::halvekstance) && HalvekOnDeck();
        }
        return ScriptedStep{0, 0};
    };
    constexpr int kSteps = 60;
    const std::vector<StepHashes> recorded = game.Record(file, kThroneRoom, kSteps, watch, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    ASSERT_GT(endScreenFrom, 0) << "the end screen opened";
    EXPECT_LT(endScreenFrom, 5) << "at the first steps";
    EXPECT_FALSE(gameBelow) << "in the game screen's place, not over it";
    EXPECT_GT(halvekAboard, 0) << "Halvek stands on the ship's deck beside the hero";
    const std::vector<StepHashes> played = game.Play(file, settings, kSteps);
    ASSERT_EQ(played.size(), recorded.size());
    // The recorder's bit count stays where the game's closing step left it,
    // a frame apart between a recording and its playback as at any game
    // over, and the state's hash holds it: the steps are compared by their
    // pictures.
    for (size_t i = 0; i < recorded.size(); i++) ASSERT_EQ(played[i].pixels, recorded[i].pixels) << "step " << i;
}

}  // namespace
