/*
 * Runs the common life of a list shown on the scroll picture: opening, input, drawing and closing.
 * OpenFrame must come first, since it sets the list that the input and drawing methods use without
 * a check; FinishOpening then shows the screen and records the cursor's state, which Close
 * restores.
 */
#include "game/screens/scroll_screen.h"

#include "engine/app/event_dispatch.h"
#include "engine/app/event_pump.h"
#include "engine/gui/control_navigation.h"
#include "engine/pixels/graphics_hooks.h"
#include "game/core/game_images.h"
#include "game/core/globals.h"
#include "game/screens/dialog_frame.h"
#include "game/screens/game_cursor.h"
#include "game/screens/interface_layout.h"
#include "game/screens/ru3_list.h"
#include "platform/key_codes.h"

namespace {
constexpr int16_t kCentreH = 320;
constexpr int16_t kCentreV = 216;
}  // namespace

void PlaceFlatButton(FlatButton& button, const char* picture, int16_t h, int16_t v) {
    // Loaded first, because the rectangle takes its size from the picture.
    LoadGameImage(&button.titleImage, picture, 1);
    button.rect = CentredAt(h, v, LayoutSize(button.titleImage.Width()), LayoutSize(button.titleImage.Height()));
}

void ScrollScreen::OpenFrame(RU3List& shown, const char* art, int8_t lines, int16_t topOffset, int8_t stepAfter) {
    list = &shown;
    Resume();
    LoadGameImage(&shown.iconImage, art, 1);
    rect = CentredAt(kCentreH, kCentreV, LayoutSize(scrollIMAGE.image.Width()), LayoutSize(scrollIMAGE.image.Height()));
    // SetupRects measures from this rectangle, and RenderEntries needs the lines it makes, so
    // these three steps keep their order.
    shown.rect = rect;
    shown.SetupRects(lines, topOffset, stepAfter);
    shown.RenderEntries();
    shown.blink = 0;
    shown.enabled = 1;
}

void ScrollScreen::FinishOpening(int16_t line, ControlGL* emptyTarget) {
    ScreenGL::Open(1);
    EnableAllEvents();
    list->navEntry = 0;
    if (list->NumEntries() > 0)
        SnapMouseToListGL(list, line);
    else
        SnapMouseToControl(emptyTarget);
    // Read before the cursor is shown, or Close could not tell that it had been hidden.
    cursorWasVisible = CursorVisibleRU3();
    if (!cursorWasVisible) ShowCursorRU3();
    HandleCursorRU3();
}

void ScrollScreen::Close() {
    ScreenGL::Close();
    if (list) list->enabled = 0;
    if (!cursorWasVisible) HideCursorRU3();
    // Asked again after the possible hiding above, so events stay on when the cursor was already
    // visible at the opening.
    if (!CursorVisibleRU3()) DisableAllEvents();
}

void ScrollScreen::HandleList(UserInput* input) {
    list->HandleInput(input, nullptr);
    // A scroll brings in entries whose pictures may not be rendered yet. Clearing the flag
    // afterwards keeps this from repeating on each call.
    if (!list->scrolled) return;
    list->RenderEntries();
    list->scrolled = 0;
}

bool ScrollScreen::AskedToLeave(const UserInput& input, ControlGL* cancel, ControlGL* confirm) {
    if (!CursorVisibleRU3()) return false;
    if (input.click && !PointInside(input.where, rect)) return true;
    if (heroINPUT.escape || quitEVENT) return true;
    // The keys act through the buttons and still answer false, so the caller must handle the press
    // itself.
    if (KeyEvent(kKeyEscape))
        cancel->Press(1);
    else if (KeyEvent(kKeyReturn) || KeyEvent(kKeyKeypadEnter))
        confirm->Press(1);
    return false;
}

void ScrollScreen::DrawFrame() const {
    DimView();
    DrawShadowedFrame(scrollIMAGE, rect);
}

void ScrollScreen::DrawList() const {
    list->DrawTitle();
    list->DrawEntries();
    list->DrawArrows();
}
