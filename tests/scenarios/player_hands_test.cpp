// The hero steered by the player's hands through the real readers: the
// hero's own keys, a scripted joystick beside the keyboard, and a game
// recorded with a stick held that plays back the same.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/key_state.h"
#include "engine/core/call_trace.h"
#include "engine/input/joystick_actions.h"
#include "platform/events.h"
#include "platform/joysticks.h"
#include "platform/key_codes.h"
#include "platform/video.h"
#include "scenarios/scenario_script.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {
// A stick half right: pressed (a third of the travel), not at its end.
constexpr int16_t kHalfRight = 16384;

// A hand the viewer holds while a replay plays, and how it takes hold.
struct ViewersHand {
    const char* hand;
    void (*hold)();
};

// A scripted stick plugged in, its first button bound to the action and
// held down.
void HoldStickButton(int32_t action) {
    PlatformAddScriptedJoystick("Stick", 4, 2, 0, 0);
    InitInputDevices();
    OpenJoystickAction(0, uint16_t(GetJoystickFirstVirtualButton(FindJoystick(0))), 0, action);
    PlatformSetScriptedButton(0, 0, true);
}

class PlayerHands : public testing::Test {
protected:
    static void SetUpTestSuite() { GameHarness::Start(); }
    static void TearDownTestSuite() { LeaveProgramSeams(); }
    void SetUp() override {
        if (!GameHarness::Start()) GTEST_SKIP() << "no display: run under xvfb-run";
    }
    void TearDown() override { LetGo(); }

    // No key held, no stick plugged.
    static void LetGo() {
        CloseJoystickActions(-1);
        PlatformRemoveScriptedJoysticks();
        InitInputDevices();
        PlatformResetEvents();
        FlushKeyState(kAllKeys);
    }

    // A scripted stick whose halves steer left and right.
    static void PlugStick() {
        PlatformAddScriptedJoystick("Stick", 4, 2, 0, 0);
        InitInputDevices();
        JX_Joystick* stick = FindJoystick(0);
        const int firstAxis = GetJoystickFirstVirtualAxis(stick);
        OpenJoystickAction(0, uint16_t(firstAxis), 0, kActionLeft);
        OpenJoystickAction(0, uint16_t(firstAxis + 1), 0, kActionRight);
    }

    static int16_t HeroLeft() { return HERO.base.rect.left; }
};

TEST_F(PlayerHands, WithTheKeysMovedTheHeroWalksByTheNewKeys) {
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    heroFILE.keyNum[0] = kKeyJ;
    heroFILE.keyNum[1] = kKeyL;
    GameHarness::ReadKeys();
    for (int i = 0; i < 20; i++) game.Step(0);  // the hero lands
    const int16_t start = HeroLeft();
    PlatformInjectMacKey(kKeyD, true);
    for (int i = 0; i < 15; i++) game.Step(0);
    EXPECT_EQ(HeroLeft(), start) << "the old right key does nothing";
    PlatformInjectMacKey(kKeyD, false);
    PlatformInjectMacKey(kKeyL, true);
    for (int i = 0; i < 15; i++) game.Step(0);
    EXPECT_GT(HeroLeft(), start) << "the new one walks right";
    PlatformInjectMacKey(kKeyL, false);
}

TEST_F(PlayerHands, AJoystickSteersBesideTheKeyboard) {
    PlugStick();
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    for (int i = 0; i < 20; i++) game.Step(0);
    const int16_t start = HeroLeft();
    PlatformSetScriptedAxis(0, 0, kHalfRight);
    for (int i = 0; i < 15; i++) game.Step(0);
    EXPECT_GT(HeroLeft(), start) << "the stick walks the hero right";
    game.Step(kStepLeft);
    EXPECT_EQ(heroINPUT.left, 1);
    EXPECT_EQ(heroINPUT.right, 1) << "keyboard left and joystick right: both";
}

// The GL errors a step leaves, first to last.
std::vector<GLenum> StepErrors(GameHarness& game) {
    while (glGetError() != GL_NO_ERROR) {
    }
    game.Step(0);
    std::vector<GLenum> errors;
    for (GLenum e; (e = glGetError()) != GL_NO_ERROR;) errors.push_back(e);
    return errors;
}

TEST_F(PlayerHands, InitInputDevicesLeavesTheGameWindowPresenting) {
    GameHarness game;
    game.OpenLevel("Ante Room ll");
    for (int i = 0; i < 3; i++) game.Step(0);
    const std::vector<GLenum> before = StepErrors(game);
    GLint texture = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    PlugStick();
    InitInputDevices();
    ASSERT_TRUE(PlatformVideoRunning());
    EXPECT_EQ(StepErrors(game), before) << "the frame presents as it did";
    if (texture) {
        EXPECT_TRUE(glIsTexture(GLuint(texture))) << "the textures live on";
    }
}

TEST_F(PlayerHands, AGameRecordedWithAStickHeldHalfRightPlaysBackTheSame) {
    PlugStick();
    const std::string file = ScratchPath("scenario-stick.ru3replay");
    GameHarness game;
    const std::vector<StepHashes> recorded = game.Record(file, "Ante Room ll", 240, [](int step) {
        // Half right, at rest, half left, then right again, with jumps.
        const int16_t axis = step < 60 ? kHalfRight : step < 90 ? 0 : step < 150 ? int16_t(-kHalfRight) : kHalfRight;
        PlatformSetScriptedAxis(0, 0, axis);
        return ScriptedStep{step % 50 == 10 ? uint32_t(kStepJump) : 0u, 0};
    });
    ASSERT_EQ(recorded.size(), 240u);
    EXPECT_NE(recorded[20].state, recorded[59].state) << "the stick moved the hero";

    // The stick held the other way now changes nothing: the replay's bits hold.
    PlatformSetScriptedAxis(0, 0, -32768);
    const std::vector<StepHashes> played = game.Play(file);
    ASSERT_TRUE(PlaysAsRecorded(recorded, played, Compare::stateOnly));
}

// Standing jumps in "Ante Room ll" once the hero has landed: HeroJump reads
// the down flag of the hero's record, which makes a jump a jump down.
ScriptedStep StandingJumps(int step) {
    return ScriptedStep{step >= 25 && step % 20 == 5 ? uint32_t(kStepJump) : 0u, 0};
}

// A viewer who holds the hero's Down while a replay plays, on the keyboard
// or on a stick, steers nothing: the played game is the recorded one.
TEST_F(PlayerHands, DownHeldThroughoutAPlaybackChangesNothingOfTheGamePlayed) {
    const std::string file = ScratchPath("scenario-down-held.ru3replay");
    GameHarness game;
    const std::vector<StepHashes> recorded = game.Record(file, "Ante Room ll", 120, StandingJumps);
    ASSERT_EQ(recorded.size(), 120u);
    const ViewersHand kHands[] = {
        {"the keyboard's Down key",
         [] {
             GameHarness::ReadKeys();
             PlatformInjectMacKey(heroFILE.keyNum[3], true);
         }},
        {"a stick's button bound to Down", [] { HoldStickButton(kActionDown); }},
    };
    for (const auto& [hand, holdDown] : kHands) {
        SCOPED_TRACE(hand);
        GameHarness::Settings held;
        held.prepare = holdDown;
        EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, held)));
        LetGo();
    }
}

// The hero's input record as a played step leaves it: its steering flags
// and its aim.
std::array<int, 11> SteeringOfTheHerosRecord() {
    const InputData& h = heroINPUT;
    return {h.left, h.right, h.up, h.down, h.action, h.duck, h.jump, h.teleport, h.weapon, h.shoot, h.aimDelta};
}

// While a replay plays, the input merge passes none of the viewer's hands
// into the hero's record: whatever the viewer holds (the hero's Right and
// Action keys, a stick's aim pushed down and its button bound to Weapon),
// the record holds after every step what it holds with no hands. Hero
// control's reads through the recorder leave the recorded bits in the flags
// they read; what no read of a step puts back (the aim, which the recorder
// reads without keeping, and any flag the step does not read) only the
// merge keeps clear.
TEST_F(PlayerHands, APlaybackLeavesTheHerosInputRecordTheRecordingsAlone) {
    const std::string file = ScratchPath("scenario-record-unhanded.ru3replay");
    GameHarness game;
    ASSERT_EQ(game.Record(file, "Ante Room ll", 120, StandingJumps).size(), 120u);
    using Records = std::vector<std::array<int, 11>>;
    const auto play = [&game, &file](void (*hold)()) {
        Records records;
        GameHarness::Settings settings;
        settings.viewer = [&records, hold](int stepsPlayed) {
            if (stepsPlayed == 0 && hold) hold();
            if (stepsPlayed > 0) records.push_back(SteeringOfTheHerosRecord());
        };
        game.Play(file, settings);
        LetGo();
        return records;
    };
    const Records handsOff = play(nullptr);
    ASSERT_GE(handsOff.size(), 119u);
    const Records held = play([] {
        GameHarness::ReadKeys();
        PlatformInjectMacKey(heroFILE.keyNum[1], true);
        PlatformInjectMacKey(heroFILE.keyNum[4], true);
        PlatformAddScriptedJoystick("Stick", 4, 2, 0, 0);
        InitInputDevices();
        JX_Joystick* stick = FindJoystick(0);
        OpenJoystickAction(0, uint16_t(GetJoystickFirstVirtualAxis(stick) + 1), 0, kActionAimDown);
        OpenJoystickAction(0, uint16_t(GetJoystickFirstVirtualButton(stick)), 0, kActionWeapon);
        PlatformSetScriptedAxis(0, 0, 32767);
        PlatformSetScriptedButton(0, 0, true);
    });
    ASSERT_EQ(held.size(), handsOff.size());
    for (size_t step = 0; step < held.size(); step++) ASSERT_EQ(held[step], handsOff[step]) << "after step " << step;
}

// A walk right that ends standing still: the recording's last steps hold no
// key.
ScriptedStep WalkThenStand(int step) { return ScriptedStep{step < 40 ? uint32_t(kStepRight) : 0u, 0}; }

// What a viewer may hold while a replay plays: the hero's Right and Action
// keys, or a stick's button bound to Jump. (The Jump key, Space, and a click
// end a playback.)
const ViewersHand kViewersHands[] = {
    {"the hero's Right and Action keys",
     [] {
         GameHarness::ReadKeys();
         PlatformInjectMacKey(heroFILE.keyNum[1], true);
         PlatformInjectMacKey(heroFILE.keyNum[4], true);
     }},
    {"a stick's button bound to Jump", [] { HoldStickButton(kActionJump); }},
};

// A playback plays the steps its recording holds and not one after them, and
// the viewer's hands reach none of them: held from the start, or only from
// the last recorded step on, they leave every step's state and picture, the
// last picture included, as a playback with no hands shows them. With
// "Enhanced FPS" a step spans two frames, and the harness notes each: a
// recording stopped after a step's first frame is played with its second,
// which shows the step and takes no input.
TEST_F(PlayerHands, APlaybackEndsWithItsRecordingsLastStepWhateverTheViewerHolds) {
    constexpr int kSteps = 60;
    const std::string file = ScratchPath("scenario-playback-end.ru3replay");
    GameHarness game;
    for (const uint8_t enhancedFPS : {0, 1}) {
        SCOPED_TRACE(enhancedFPS ? "Enhanced FPS" : "plain frames");
        GameHarness::Settings settings;
        settings.enhancedFPS = enhancedFPS;
        const std::vector<StepHashes> recorded = game.Record(file, "Ante Room ll", kSteps, WalkThenStand, settings);
        ASSERT_EQ(recorded.size(), size_t(kSteps));
        const std::vector<StepHashes> handsOff = game.Play(file, settings);
        ASSERT_TRUE(PlaysAsRecorded(recorded, handsOff));
        EXPECT_EQ(handsOff.size(), recorded.size() + enhancedFPS) << "a step played after the recording's last";
        for (const auto& [hand, hold] : kViewersHands) {
            for (const int from : {0, kSteps - 1}) {
                SCOPED_TRACE(std::string(hand) + (from == 0 ? ", held throughout" : ", held as the recording ends"));
                GameHarness::Settings held = settings;
                held.viewer = [from, hold = hold](int stepsPlayed) {
                    if (stepsPlayed == from) hold();
                };
                const std::vector<StepHashes> played = game.Play(file, held);
                EXPECT_EQ(played.size(), handsOff.size());
                EXPECT_TRUE(PlaysAsRecorded(handsOff, played));
                LetGo();
            }
        }
    }
}

// A recording stopped before its first step (Escape at once) holds none,
// and its playback plays none, whatever the viewer holds.
TEST_F(PlayerHands, ARecordingStoppedBeforeItsFirstStepPlaysNone) {
    const std::string file = ScratchPath("scenario-playback-stepless.ru3replay");
    GameHarness game;
    ASSERT_EQ(game.Record(file, "Ante Room ll", 0, WalkThenStand).size(), 0u);
    GameHarness::Settings held;
    held.viewer = [](int stepsPlayed) {
        if (stepsPlayed == 0) kViewersHands[0].hold();
    };
    SetCallTraceOn(true);
    game.Play(file, held);
    const std::vector<std::string> calls = CallTraceLog();
    SetCallTraceOn(false);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "HeroActions"), 0) << "a step played";
}

// A recording cut short (a copy that lost its last bytes) ends in the middle
// of a step and without its padding: the rest of that step reads nothing of
// the viewer's, and no step comes after it.
TEST_F(PlayerHands, ARecordingCutShortEndsItsPlaybackWithNothingOfTheViewers) {
    constexpr int kSteps = 60;
    const std::string file = ScratchPath("scenario-playback-cut.ru3replay");
    GameHarness game;
    ASSERT_EQ(game.Record(file, "Ante Room ll", kSteps, WalkThenStand).size(), size_t(kSteps));
    const std::string cut = ScratchPath("scenario-playback-cut-short.ru3replay");
    for (const uintmax_t lost : {1u, 2u, 3u, 5u}) {
        std::filesystem::copy_file(file, cut, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(cut, std::filesystem::file_size(file) - lost);
        const std::vector<StepHashes> handsOff = game.Play(cut);
        ASSERT_GT(handsOff.size(), size_t(kSteps / 2)) << lost;
        for (const auto& [hand, hold] : kViewersHands) {
            SCOPED_TRACE(std::string(hand) + ", " + std::to_string(lost) + " bytes lost");
            GameHarness::Settings held;
            held.viewer = [hold = hold](int stepsPlayed) {
                if (stepsPlayed == 0) hold();
            };
            const std::vector<StepHashes> played = game.Play(cut, held);
            EXPECT_EQ(played.size(), handsOff.size());
            EXPECT_TRUE(PlaysAsRecorded(handsOff, played));
            LetGo();
        }
    }
    std::remove(cut.c_str());
}
}  // namespace
