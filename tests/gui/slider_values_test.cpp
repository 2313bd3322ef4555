/*
 * Checks the conversion between mouse position and slider value in both directions, and the life
 * of a drag. A press or drag sets the value from the position along hotRect, and UpdateThumb or
 * AdjustValue places the thumb from the value. Integer rounding makes the two directions differ
 * slightly, which matters when a press request is repeated each frame.
 */
#include <gtest/gtest.h>

#include "engine/gui/slider_gl.h"
#include "gui/gui_fixture.h"

namespace {

// A 0..255 slider on a travel 200 pixels wide (rows 0..16).
class SliderValues : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        slider.rect = Rect{0, 0, 16, 208};
        // The travel is narrower than rect by 4 on each side, so a press can land on the slider
        // yet off the travel.
        slider.hotRect = Rect{0, 4, 16, 204};
        slider.maxValue = 255;
    }
    SliderGL* Handle(uint8_t down, int16_t h, int16_t v = 8) {
        UserInput in = Mouse(down, h, v);
        return slider.HandleInput(&in);
    }
    SliderGL slider;
};

TEST_F(SliderValues, APressSetsTheValueAlongTheTravel) {
    struct Case {
        int16_t h;
        int16_t value;
    };
    // The value is (h - 4) x 255 / 200, rounded down: column 104 gives 127.5, so 127. Columns 0
    // and 207 are off the travel and stop at its ends.
    for (const Case c : {Case{4, 0}, Case{104, 127}, Case{204, 255}, Case{207, 255}, Case{0, 0}}) {
        SCOPED_TRACE(c.h);
        EXPECT_EQ(Handle(1, c.h), &slider);
        EXPECT_EQ(slider.value, c.value);
        EXPECT_EQ(slider.hilite, 1);
        EXPECT_EQ(Handle(0, c.h), &slider) << "the release reports the slider once more";
        EXPECT_EQ(pressedCONTROL, nullptr);
    }
}

TEST_F(SliderValues, TheDragGoesOnOutsideButNeverStartsThere) {
    Handle(1, 54);
    Handle(1, 400, 100);
    EXPECT_EQ(slider.value, 255);
    Handle(0, 400, 100);
    sounds.clear();
    EXPECT_EQ(Handle(1, 300), nullptr);
    EXPECT_EQ(Handle(1, 300), nullptr);
    // Moving onto the slider doesn't help, because this press began outside.
    EXPECT_EQ(Handle(1, 54), nullptr);
    EXPECT_EQ(slider.value, 255);
    Handle(0, 54);
    // A drag that changes the value plays the slider's sound.
    Handle(1, 54);
    // Column 54 gives 50 x 255 / 200 = 63, a change from 255; holding still there adds no sound.
    EXPECT_EQ(SoundsOf(&mainGUI.sliderSound), 1u);
    Handle(1, 54);
    EXPECT_EQ(SoundsOf(&mainGUI.sliderSound), 1u);
    Handle(0, 54);
}

TEST_F(SliderValues, VerticalSlidersRunFromBottomToTop) {
    slider.SetVertical(1);
    slider.rect = slider.hotRect = Rect{0, 0, 200, 16};
    // Measured up from the bottom: (200 - 199) x 255 / 200 = 1.
    Handle(1, 8, 199);
    EXPECT_EQ(slider.value, 1);
    Handle(1, 8, 0);
    EXPECT_EQ(slider.value, 255);
    Handle(0, 8, 0);
}

TEST_F(SliderValues, AdjustValueKeepsTheRangeAndMovesTheThumb) {
    slider.value = 250;
    slider.AdjustValue(10);
    EXPECT_EQ(slider.value, 255);
    // The thumb is 16 wide around the end of the travel: 204 - 8 = 196 to 204 + 8 = 212, so it may
    // overhang rect.
    EXPECT_EQ(slider.thumbRect, (Rect{0, 196, 16, 212}));
    slider.value = 5;
    slider.AdjustValue(-10);
    EXPECT_EQ(slider.value, 0);
    EXPECT_EQ(slider.thumbRect, (Rect{0, -4, 16, 12}));
}

TEST_F(SliderValues, APressRequestPressesOnePixelRightOfTheThumbEveryFrameUntilLetGo) {
    slider.value = 100;
    slider.UpdateThumb();
    // The extra pixel keeps the value steady: column 82 itself would read back as 78 x 255 / 200 =
    // 99, and the value would slip.
    slider.Press(1);
    for (int frame = 0; frame < 3; frame++) {
        Handle(0, 0);
        EXPECT_EQ(pressedCONTROL, &slider);
        // The thumb's centre is at 4 + 100 x 200 / 255 = 82; one right is
        // 83, which reads back as 100.
        EXPECT_EQ(slider.value, 100);
    }
    slider.Press(0);
    EXPECT_EQ(Handle(0, 0), &slider);
    EXPECT_EQ(pressedCONTROL, nullptr);
}

TEST_F(SliderValues, DisabledSlidersTakeNoInput) {
    slider.enabled = 0;
    EXPECT_EQ(Handle(1, 104), nullptr);
    EXPECT_EQ(slider.value, 0);
    EXPECT_EQ(Handle(0, 104), nullptr);
}

TEST_F(SliderValues, AnEmptyRangeGivesTheLowestValueWithoutDividing) {
    // With no range, placing the thumb would divide by maxValue - minValue = 0.
    slider.minValue = slider.maxValue = 7;
    Handle(1, 104);
    EXPECT_EQ(slider.value, 7);
    Handle(0, 104);
    slider.UpdateThumb();
    EXPECT_EQ(slider.thumbRect.left, 4 - 8) << "at the start of the travel";
}

}  // namespace
