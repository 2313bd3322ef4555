/*
 * Lays out, runs and draws an overlay with four radios, a check box and two buttons on a small
 * frame. Open places everything relative to the frame's rectangle, so the frame must be loaded
 * before the title and boxes are prepared. Process then handles keys and clicks each step until a
 * button closes the overlay, and Draw paints the prepared images. The radios' own value fields are
 * the only record of the selected mode.
 */
#include "game/screens/video_screen.h"

#include "engine/app/event_pump.h"
#include "engine/app/mouse_input.h"
#include "engine/gl/freetype_text.h"
#include "engine/gl/image_buffer.h"
#include "engine/gui/control_navigation.h"
#include "engine/math/geometry.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "game/screens/game_cursor.h"
#include "game/screens/interface_layout.h"
#include "game/screens/ru3_list.h"
#include "game/screens/dialog_frame.h"
#include "game/screens/small_dialog.h"
#include "platform/key_codes.h"

VideoScreen videoSCREEN;

namespace {

constexpr const char* kTitle = "Video Modes";
constexpr const char* kModeTitles[4] = {"Normal", "Grayscale", "Sepia", "Black & White"};
constexpr int16_t kAboveCentre = 24;
// The title is rendered at 1.6 times its size, in a box 51 high and 8
// wider than the text, and centred 24 below the frame's top.
constexpr float kTitleSize = 32.0f;
constexpr int16_t kTitleBoxHeight = 51;
constexpr int16_t kTitleBoxMargin = 8;
constexpr int16_t kTitleCentreBelowTop = 24;
// The radios and then the check box, one a row.
constexpr int16_t kBoxSize = 16;
constexpr int16_t kBoxesLeft = 16;
constexpr int16_t kFirstBoxTop = 44;
constexpr int16_t kBoxRowHeight = 22;
constexpr int16_t kButtonsAboveBottom = 44;

}  // namespace

void VideoScreen::Open() {
    // The frame's centre lies 24 above that of the main rectangle.
    rect = LoadSmallFrame(&frameImage, CentreH(mainRECT), int16_t(CentreV(mainRECT) - kAboveCentre));
    RenderTitle();

    CheckboxGL* boxes[5] = {&modeRadios[0], &modeRadios[1], &modeRadios[2], &modeRadios[3], &mirrorBox};
    for (int16_t i = 0; i < 5; i++) {
        CheckboxGL& box = *boxes[i];
        // Five rows 22 apart: the first box starts 44 below the frame's top, the check box 132
        // below it.
        const int16_t top = int16_t(rect.top + kFirstBoxTop + kBoxRowHeight * i);
        const int16_t left = int16_t(rect.left + kBoxesLeft);
        box.rect = Rect{top, left, int16_t(top + kBoxSize), int16_t(left + kBoxSize)};
        box.SetTitle(i < 4 ? kModeTitles[i] : "Mirrored");
        box.Render();
    }
    // Comparing addresses turns exactly one radio on, whatever was set when the overlay was last
    // open.
    for (RadioGL& radio : modeRadios) radio.value = &radio == &modeRadios[0];
    LayOutSetAndCancel(buttons, rect, kButtonsAboveBottom);

    ScreenGL::Open(1);
    SnapMouseToControl(&buttons[0]);
    ShowCursorRU3();
    EnableAllEvents();
}

void VideoScreen::RenderTitle() {
    ImageBuffer* buffer = BeginListText();
    if (!buffer) return;
    const int32_t width = DrawTextWidth(kTitle, ListFace(), kTitleSize);
    const Rect box{0, 0, kTitleBoxHeight, int16_t(width + kTitleBoxMargin)};
    // The baseline lies a third of the text size under the box's middle, so that the letters look
    // centred: 51 / 2 gives 25, plus about 10.7.
    DrawText(buffer, kTitle, ListFace(), kTitleSize, float(box.right / 2),
             float(box.bottom / 2) + kTitleSize / 3, kAlignCentre);
    FinishListText(buffer, &titleImage, box);
}

void VideoScreen::Process() {
    UserInput input{};
    GetUserInput(&input);
    if (KeyEvent(kKeyEscape))
        buttons[1].Press(1);
    else if (KeyEvent(kKeyReturn) || KeyEvent(kKeyKeypadEnter))
        buttons[0].Press(1);

    if (CursorVisibleRU3()) {
        // The click is taken by one radio, and the inner loop then rewrites all four, so two can't
        // stay on together.
        for (RadioGL& clicked : modeRadios)
            if (clicked.HandleInput(&input, 0, 0))
                for (RadioGL& radio : modeRadios) radio.value = &radio == &clicked;
        if (mirrorBox.HandleInput(&input, 0, 0)) mirrorBox.Toggle();
        for (ButtonGL& button : buttons)
            if (button.HandleInput(&input, 0, 0)) Close();
    }
    // The lines below run only in a step that ends with the overlay closed.
    if (IsOpen()) return;
    HideCursorRU3();
    ForgetInputAfterClose();
}

void VideoScreen::Draw() {
    // The frame goes first because the title and controls lie on top of it.
    DrawShadowedFrame(frameImage, rect);
    titleImage.Draw(CentredAt(CentreH(rect), int16_t(rect.top + kTitleCentreBelowTop),
                              LayoutSize(titleImage.Width()), LayoutSize(titleImage.Height())));
    for (RadioGL& radio : modeRadios) radio.Draw();
    mirrorBox.Draw();
    buttons[0].Draw();
    buttons[1].Draw();
}
