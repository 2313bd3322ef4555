/*
 * Edits a colour as hue, saturation and brightness and writes it live into the caller's variable.
 * The working state is the wheel's angle and distance plus the brightness: ShowColor fills it from
 * the colour on opening, Process lets the controls change it, and WriteColor converts it back. The
 * wheel shares pressedCONTROL and firstCONTROL with the other controls, so that a press held by
 * one of them is not taken over by the wheel.
 */
#include "game/screens/colour_chooser.h"

#include <algorithm>

#include "engine/app/event_pump.h"
#include "engine/app/mouse_input.h"
#include "engine/gui/gui_vars.h"
#include "engine/math/geometry.h"
#include "engine/math/math_utils.h"
#include "engine/pixels/colour_tables.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/core/colour_math_tables.h"
#include "game/core/game_images.h"
#include "game/screens/game_cursor.h"
#include "game/screens/interface_layout.h"
#include "game/screens/dialog_frame.h"
#include "game/screens/small_dialog.h"
#include "platform/key_codes.h"
#include "platform/toolkit/rects.h"

ChooseColorScreen chooseColorSCREEN;

namespace {

// A press grabs the dot this far from the wheel's centre; the dot lies at
// most at the rim.
constexpr int16_t kGrabDistance = 64;
// This matches the largest saturation ShowColor can produce, 65535 >> 10 = 63.
constexpr int16_t kRimDistance = 63;
constexpr int16_t kMaxAngle = 359;
// The highlight value the Reset button takes while held.
constexpr int8_t kResetHighlight = 4;
constexpr int16_t kSliderMax = 255;
// With no place given, the frame's centre lies this far above the view's.
constexpr int16_t kAboveCentre = 24;
constexpr int16_t kButtonsAboveBottom = 48;
// The wheel lies 10 in from the frame's left and 12 below its top (less the
// pixel its rectangle is smaller than its picture); the slider is centred
// 14 right of it, 6 shorter at each end, and takes presses 6 further in;
// Reset is centred 8 in from the wheel's right, 24 below the frame's top.
constexpr int16_t kWheelLeft = 10;
constexpr int16_t kWheelTop = 12;
constexpr int16_t kSliderRightOfWheel = 14;
constexpr int16_t kSliderInset = 6;
constexpr int16_t kResetInsideWheel = 8;
constexpr int16_t kResetBelowTop = 24;
constexpr int16_t kWheelShadowOffset = 4;
constexpr int16_t kWheelShadowGrowth = 6;
constexpr float kWheelShadowAlpha = 0.5f;

// The press began on the wheel.
uint8_t goodOrigin = 0;

}  // namespace

// A press has to start with a click that hits the wheel; that sets goodOrigin, and while it stays
// set the dot follows the pointer without a further hit test. Releasing the button clears it.
ColorWheel* ColorWheel::HandleInput(UserInput* input) {
    if (!visible || !enabled) return nullptr;
    // LayOutControls empties the hit rectangle, so the first input after an opening takes the
    // wheel's new place.
    if (RectIsEmpty(hotRect)) hotRect = rect;
    ColorWheel* result = nullptr;
    // A requested press is turned into pointer input at the centre. Setting goodOrigin here stands
    // in for the click and also skips the sound below.
    if (pressRequest) {
        input->down = 1;
        input->where = CentreOf(hotRect);
        goodOrigin = 1;
        pressRequest = 0;
    }
    if (input->down == 0) {
        // The wheel is returned once more on release, which makes the chooser write the colour a
        // last time.
        if (pressedCONTROL == this) {
            if (hilite) result = this;
            hilite = 0;
            pressedCONTROL = nullptr;
        }
        firstCONTROL = nullptr;
        goodOrigin = 0;
    } else if (goodOrigin || input->click) {
        const Point centre = CentreOf(rect);
        const int16_t d = DistFromPoints_Slow(centre, input->where);
        // The distance test keeps out the corners of the rectangle, which lie outside the round
        // wheel.
        if (PointInside(input->where, hotRect) && d <= kGrabDistance &&
            (!pressedCONTROL || pressedCONTROL == this)) {
            if (!goodOrigin) {
                PlaySound();
                goodOrigin = 1;
            }
            pressedCONTROL = this;
            hilite = 1;
        }
        // This stands outside the hit test so that a drag goes on beyond the wheel: a pointer 100
        // pixels out keeps its angle, and the distance is held at 63.
        if (goodOrigin) {
            angle = AngleFromPoints_Slow(centre, input->where);
            distance = std::min(d, kRimDistance);
            PlotDot();
            result = this;
        }
    } else {
        hilite = 0;
        if (firstCONTROL == this && !pressedCONTROL) goodOrigin = 0;
    }
    if (input->down && !firstCONTROL) firstCONTROL = this;
    return result;
}

// The angle indexes the tables directly and must stay within 0 to 359. The shift by 8 divides by
// 256 and rounds down, so a product of -100 gives -1 while 100 gives 0.
void ColorWheel::PlotDot() {
    dotH = int16_t((cos360[angle] * distance) >> 8);
    dotV = int16_t((sin360[angle] * distance) >> 8);
}

void ColorWheel::Draw() {
    if (!visible || RectIsEmpty(rect)) return;
    Rect shadow = rect;
    // Moved by 4 and grown by 6, the shadow reaches 2 past the wheel at the left and top and 10
    // past it at the right and bottom.
    OffsetRect(&shadow, kWheelShadowOffset, kWheelShadowOffset);
    InsetRect(&shadow, -kWheelShadowGrowth, -kWheelShadowGrowth);
    wheelImage.shadow.alpha = kWheelShadowAlpha;
    wheelImage.shadow.Draw(shadow);
    wheelImage.image.Draw(rect);
    const Point centre = CentreOf(rect);
    dotImage.Draw(CentredAt(int16_t(centre.h + dotH), int16_t(centre.v + dotV), LayoutSize(dotImage.Width()),
                            LayoutSize(dotImage.Height())));
}

void ChooseColorScreen::Open(RGBColor* color, uint8_t* changedFlag, int16_t h, int16_t v) {
    // Zero means "not given", so the frame cannot be centred on coordinate 0 itself.
    if (h == 0) h = CentreH(mainRECT);
    if (v == 0) v = int16_t(CentreV(mainRECT) - kAboveCentre);
    rect = LoadSmallFrame(&frameImage, h, v);
    if (!color || !changedFlag) return;

    // The copy must be taken before any input is handled, since WriteColor overwrites the caller's
    // colour and "Cancel" needs the old one.
    savedColor = *color;
    target = color;
    changed = changedFlag;
    LayOutControls();
    ShowColor(*color);

    ScreenGL::Open(1);
    EnableAllEvents();
}

void ChooseColorScreen::LayOutControls() {
    LoadGameImage(&wheel.wheelImage.image, "Interface/ColorWheel", 1);
    LoadGameImage(&wheel.wheelImage.shadow, "Interface/ColorWheel-Shadow", 1);
    LoadGameImage(&wheel.dotImage, "Interface/Dot", 1);
    const int16_t ww = LayoutSize(wheel.wheelImage.image.Width());
    const int16_t wh = LayoutSize(wheel.wheelImage.image.Height());
    // With a picture 128 high the halves are 64 and 63, so the wheel starts 13 below the frame's
    // top and is 127 high.
    wheel.rect =
        Sized(int16_t(rect.top + wh / 2 - (wh - 1) / 2 + kWheelTop),
              int16_t(rect.left + ww / 2 - (ww - 1) / 2 + kWheelLeft), int16_t(wh - 1), int16_t(ww - 1));
    // The hit rectangle follows the wheel to where this opening put it.
    wheel.hotRect = Rect{0, 0, 0, 0};

    brightnessSlider.SetVertical(1);
    const int16_t sliderWidth = LayoutSize(mainGUI.sliderVerticalImages[0].Width());
    const int16_t sliderLeft = int16_t(wheel.rect.right + kSliderRightOfWheel - sliderWidth / 2);
    brightnessSlider.rect =
        Rect{int16_t(wheel.rect.top + kSliderInset), sliderLeft, int16_t(wheel.rect.bottom - kSliderInset),
             int16_t(sliderLeft + sliderWidth)};
    brightnessSlider.hotRect = brightnessSlider.rect;
    InsetRect(&brightnessSlider.hotRect, 0, kSliderInset);
    brightnessSlider.minValue = 0;
    brightnessSlider.maxValue = kSliderMax;

    LoadGameImage(&resetButton.titleImage, "Interface/Controls/Reset", 1);
    resetButton.rect =
        CentredAt(int16_t(wheel.rect.right - kResetInsideWheel), int16_t(rect.top + kResetBelowTop),
                  LayoutSize(resetButton.titleImage.Width()), LayoutSize(resetButton.titleImage.Height()));

    LayOutSetAndCancel(buttons, rect, kButtonsAboveBottom);
}

// Hue and angle run in opposite directions, hence the subtraction: a hue of 16384 is 89 steps,
// giving angle 270, straight up on screen. The target is only read here, so opening the chooser
// changes nothing.
void ChooseColorScreen::ShowColor(const RGBColor& color) {
    HSVColor hsv;
    RGBToHSV(&color, &hsv);
    wheel.angle = int16_t(kMaxAngle - int32_t(hsv.hue) * kMaxAngle / 65535);
    wheel.distance = int16_t(hsv.saturation >> 10);
    brightness = float(hsv.value) / 65535.0f;
    wheel.wheelImage.image.SetBright(brightness);
    wheel.PlotDot();
    brightnessSlider.value = int16_t(float(kSliderMax) * brightness);
}

// The inverse of ShowColor, but coarser than the colour itself: a saturation of 32768 becomes
// distance 32 and comes back as 33287. It therefore runs only after a control has moved.
void ChooseColorScreen::WriteColor() {
    const HSVColor hsv{uint16_t((kMaxAngle - wheel.angle) * 65535 / kMaxAngle),
                       uint16_t(wheel.distance * 65535 / kRimDistance), uint16_t(65535.0f * brightness)};
    HSVToRGB(&hsv, target);
    *changed = 1;
    // Reset changes the angle and distance without plotting, so the dot's offsets are brought up
    // to date here.
    wheel.PlotDot();
}

void ChooseColorScreen::Process() {
    UserInput input{};
    GetUserInput(&input);
    resetButton.Animate();
    // The keys just press the buttons; closing is left to the button handling below, which needs
    // the cursor to be visible. Escape wins if Return arrives in the same frame.
    if (KeyEvent(kKeyEscape))
        buttons[1].Press(1);
    else if (KeyEvent(kKeyReturn) || KeyEvent(kKeyKeypadEnter))
        buttons[0].Press(1);

    if (CursorVisibleRU3()) {
        bool colorMoved = wheel.HandleInput(&input) != nullptr;
        if (brightnessSlider.HandleInput(&input)) {
            brightness = float(brightnessSlider.value) / float(brightnessSlider.maxValue);
            wheel.wheelImage.image.SetBright(brightness);
            colorMoved = true;
        }
        if (resetButton.HandleInput(&input, kResetHighlight, 0)) {
            wheel.angle = 0;
            wheel.distance = 0;
            colorMoved = true;
        }
        // The colour is written before the buttons are handled, so that a "Cancel" in the same
        // frame has the last word with the saved colour.
        if (colorMoved) WriteColor();
        if (buttons[0].HandleInput(&input, 0, 0)) Close();
        if (buttons[1].HandleInput(&input, 0, 0)) {
            Close();
            *target = savedColor;
            *changed = 1;
        }
    }
    if (!IsOpen()) ForgetInputAfterClose();
}

void ChooseColorScreen::Draw() {
    // The frame goes first because the controls lie on top of it.
    DrawShadowedFrame(frameImage, rect);
    wheel.Draw();
    resetButton.Draw();
    brightnessSlider.Draw();
    buttons[0].Draw();
    buttons[1].Draw();
}
