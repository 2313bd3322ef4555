/*
 * Loads the artwork of a small dialog, places its two buttons and clears input left over when it
 * closes. The rectangle returned by the loader is what the button layout measures from, so the
 * frame is loaded first. The layout also reads the height of the shared button image, which must
 * be loaded by then.
 */
#include "game/screens/small_dialog.h"

#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/gui/gui_vars.h"
#include "engine/pixels/graphics_hooks.h"
#include "game/core/game_images.h"
#include "game/core/game_screen.h"
#include "game/screens/game_cursor.h"
#include "game/screens/interface_layout.h"
#include "platform/events.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int16_t kButtonWidth = 72;
constexpr int16_t kSetLeftOfRight = 84;
constexpr int16_t kCancelLeftOfSet = 82;
}  // namespace

Rect LoadSmallFrame(ShadowImage* frame, int16_t h, int16_t v) {
    LoadGameImage(&frame->image, "Interface/Alert-Small", 1);
    LoadGameImage(&frame->shadow, "Interface/Alert-Small-Shadow", 1);
    return CentredAt(h, v, LayoutSize(frame->image.Width()), LayoutSize(frame->image.Height()));
}

void LayOutSetAndCancel(ButtonGL buttons[2], const Rect& frame, int16_t aboveBottom) {
    const int16_t height = LayoutSize(mainGUI.buttonImages[0].Height());
    const int16_t top = int16_t(frame.bottom - height / 2 - aboveBottom);
    // With frame.right at 400, "Set" spans 316 to 388 and "Cancel" 234 to 306, which leaves a gap
    // of 10 between them.
    const int16_t left = int16_t(frame.right - kSetLeftOfRight);
    buttons[0].rect = Rect{top, left, int16_t(top + height), int16_t(left + kButtonWidth)};
    buttons[1].rect = buttons[0].rect;
    OffsetRect(&buttons[1].rect, -kCancelLeftOfSet, 0);
    buttons[0].SetTitle("Set");
    buttons[1].SetTitle("Cancel");
    for (int i = 0; i < 2; i++) {
        buttons[i].visible = 1;
        buttons[i].Render();
    }
}

// Without the two flushes, a click or key press meant for the dialog could still reach the game.
void ForgetInputAfterClose() {
    if (!CursorVisibleRU3()) DisableAllEvents();
    JXFlushEvents(kMouseAndKeyMask, 0, &theEVENT);
    FlushKeyState(kAllKeys);
    ResetFPSTimer();
}
