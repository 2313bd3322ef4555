// The joystick's focus navigation: the direction bits in their order, the
// action bit pressing (and holding a slider, which then steps), the sound
// heard at each move, and nothing at all without a focused control.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/app/mouse_input.h"
#include "engine/gui/button_gl.h"
#include "engine/gui/slider_gl.h"
#include "engine/sound/al_sources.h"
#include "game/core/globals.h"
#include "game/core/input_devices.h"
#include "game/screens/focus_navigation.h"
#include "game_sound_fixture.h"

namespace {

using Heard = std::vector<std::pair<float, float>>;

// Buttons A, B, C and D: A's Right is B, B's Down is C, A's Down is D; the
// slider's Left is A.
class FocusNavigation : public GameSoundTest {
protected:
    // The base SetUp comes first, since loading the sound needs the open device. navSound is
    // pointed at a sound owned by the fixture, and the previous pointer is kept for TearDown.
    void SetUp() override {
        GameSoundTest::SetUp();
        ASSERT_EQ(LoadSoundRU3(&sound, "Floors/Hit Wood", 0, -1), 0);
        savedSound = navSound;
        navSound = &sound;
        a.rect = Rect{100, 100, 120, 180};
        b.rect = Rect{100, 300, 120, 380};
        c.rect = Rect{200, 300, 220, 380};
        d.rect = Rect{200, 100, 220, 180};
        slider.rect = Rect{300, 100, 316, 300};
        a.navigation["Right"] = &b;
        b.navigation["Down"] = &c;
        a.navigation["Down"] = &d;
        slider.navigation["Left"] = &a;
        ClearInputs(1);
    }
    // navSound is put back before the sound it pointed at is disposed of, and the sound goes
    // before the base class closes the device. The focus is cleared because the controls are
    // members of the fixture and die with it; a focus left on one of them would dangle in the next
    // test.
    void TearDown() override {
        navSound = savedSound;
        sound.Dispose(-1);
        GameSoundTest::TearDown();
        SetNavigationControl(nullptr);
        ClearInputs(1);
        SetInputMode(0);
    }

    // The places (x, y in OpenAL's terms) of the sounds heard since the
    // last call, in source order.
    static Heard HeardSince() {
        // Asks the sources themselves: each one still playing gives its x and y. All are then
        // quieted so that the next call reports only later sounds. The pairs end up sorted by x,
        // then y, so a test need not know which source played which sound.
        Heard heard;
        for (uint32_t source : mainALSOURCE) {
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            if (state != AL_PLAYING) continue;
            ALfloat position[3] = {};
            alGetSourcefv(source, AL_POSITION, position);
            heard.emplace_back(position[0], position[1]);
        }
        QuietAllALSources();
        std::sort(heard.begin(), heard.end());
        return heard;
    }
    // Where a sound placed at the control's rectangle is heard.
    static std::pair<float, float> At(const ControlGL& control) {
        // The centre is found with whole-number halving and measured from the middle of the 640 x
        // 480 view, with both axes divided by 320. For A, x = (140 - 320) / 320 = -0.5625 and y =
        // (110 - 240) / 320 = -0.40625.
        const Rect& r = control.rect;
        return {float(r.left + (r.right - r.left) / 2 - 320) / 320.0f,
                float(r.top + (r.bottom - r.top) / 2 - 240) / 320.0f};
    }
    static Heard Sorted(Heard heard) {
        std::sort(heard.begin(), heard.end());
        return heard;
    }

    ALSound sound;
    ALSound* savedSound = nullptr;
    ButtonGL a, b, c, d;
    SliderGL slider;
};

TEST_F(FocusNavigation, DirectionsApplyLeftRightUpDownEachHeardWhereItActed) {
    SetNavigationControl(&a);
    // Left is set as well, but A has no Left neighbour, so that bit neither moves the focus nor
    // makes a sound: two sounds are expected, not three.
    joystickINPUT.left = joystickINPUT.right = joystickINPUT.down = 1;
    ProcessJoystickNavigation();
    EXPECT_EQ(GetNavigationControl(), &c) << "right to B, then down to C; down first would have ended on D";
    EXPECT_EQ(HeardSince(), Sorted({At(a), At(c)})) << "right at the control left, down at the one reached";
    EXPECT_FALSE(joystickINPUT.AnyInput()) << "the input records are cleared";

    joystickINPUT.up = 1;
    ProcessJoystickNavigation();
    EXPECT_EQ(GetNavigationControl(), &c) << "no neighbour up";
    EXPECT_TRUE(HeardSince().empty()) << "and nothing heard";

    joystickINPUT.action = 1;
    ProcessJoystickNavigation();
    EXPECT_EQ(c.pressRequest, 1) << "the action bit presses the focused control";
    EXPECT_EQ(joystickINPUT.action, 0) << "a button's press is taken once";
}

TEST_F(FocusNavigation, WithoutAFocusedControlNothingHappensAndNothingIsCleared) {
    // The test sets no focus and relies on there being none at its start, which is how TearDown
    // leaves it.
    joystickINPUT.right = 1;
    joystickINPUT.action = 1;
    keyboardINPUT.jump = 1;
    ProcessJoystickNavigation();
    EXPECT_EQ(joystickINPUT.right, 1);
    EXPECT_EQ(joystickINPUT.action, 1);
    EXPECT_EQ(keyboardINPUT.jump, 1);
    EXPECT_TRUE(HeardSince().empty());
}

TEST_F(FocusNavigation, AHeldSliderStepsByTenUntilTheButtonIsLetGo) {
    slider.value = 50;
    SetNavigationControl(&slider);
    joystickINPUT.action = 1;
    ProcessJoystickNavigation();
    EXPECT_EQ(slider.pressRequest, 1);
    EXPECT_EQ(joystickINPUT.action, 1) << "the button stays held for the next frame";
    // A pass clears the direction bits but not the held action bit, so right is set anew for each
    // step: 50 to 60, then 60 to 70, and left brings it back to 60.
    joystickINPUT.right = 1;
    ProcessJoystickNavigation();
    joystickINPUT.right = 1;
    ProcessJoystickNavigation();
    EXPECT_EQ(slider.value, 70);
    joystickINPUT.left = 1;
    ProcessJoystickNavigation();
    EXPECT_EQ(slider.value, 60);
    EXPECT_EQ(GetNavigationControl(), &slider) << "the held slider keeps the focus";
    EXPECT_EQ(HeardSince(), Heard(3, At(slider)));

    // The pass after the release resets pressRequest. From then on left follows the slider's
    // navigation entry to A instead of lowering the value.
    joystickINPUT.action = 0;
    ProcessJoystickNavigation();
    EXPECT_EQ(slider.pressRequest, 0) << "let go";
    joystickINPUT.left = 1;
    ProcessJoystickNavigation();
    EXPECT_EQ(slider.value, 60);
    EXPECT_EQ(GetNavigationControl(), &a) << "a slider let go passes the focus on";
}

}  // namespace
