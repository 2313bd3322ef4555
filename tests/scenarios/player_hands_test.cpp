// The hero steered by the player's hands through the real readers: the
// hero's own keys, a scripted joystick beside the keyboard, and a game
// recorded with a stick held that plays back the same.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <string>
#include <vector>

#include "engine/app/key_state.h"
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
    const struct {
        const char* hand;
        void (*holdDown)();
    } kHands[] = {
        {"the keyboard's Down key",
         [] {
             GameHarness::ReadKeys();
             PlatformInjectMacKey(heroFILE.keyNum[3], true);
         }},
        {"a stick's button bound to Down",
         [] {
             PlatformAddScriptedJoystick("Stick", 4, 2, 0, 0);
             InitInputDevices();
             OpenJoystickAction(0, uint16_t(GetJoystickFirstVirtualButton(FindJoystick(0))), 0, kActionDown);
             PlatformSetScriptedButton(0, 0, true);
         }},
    };
    for (const auto& [hand, holdDown] : kHands) {
        SCOPED_TRACE(hand);
        GameHarness::Settings held;
        held.prepare = holdDown;
        EXPECT_TRUE(PlaysAsRecorded(recorded, game.Play(file, held)));
        LetGo();
    }
}
}  // namespace
