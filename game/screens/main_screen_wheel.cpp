// The mouse wheel on the game window: it scrolls the list under the pointer,
// an open chooser's list first, else the main screen's roster.
#include "engine/app/event_dispatch.h"
#include "engine/app/mouse_input.h"
#include "engine/app/screen.h"
#include "engine/pixels/main_window.h"
#include "game/core/globals.h"
#include "game/screens/hero_list.h"
#include "game/screens/main_screen.h"
#include "game/screens/ru3_list.h"
#include "platform/toolkit/control_events.h"
#include "platform/toolkit/rects.h"
#include "platform/toolkit/windows.h"

namespace {

// The list the wheel turns at the point (game coordinates): the replay or
// the level chooser's list while it is enabled, else the roster on the main
// screen while the program is in front; none elsewhere.
ListGL* ListUnderWheel(Point at) {
    for (RU3List* chooser : {&replayLIST, &levelsLIST})
        if (chooser->enabled && PtInRect(at, &chooser->rect)) return chooser;
    if (GetCurrentScreen() == &mainSCREEN && isFrontProcess && PtInRect(at, &heroLIST.rect)) return &heroLIST;
    return nullptr;
}

// A notch up takes the list one entry back; the list applies what is
// pending when it next handles its input.
bool ScrollWheelHandler(DialogEvent& event, void*) {
    ListGL* list = ListUnderWheel(GlobalToGame(event.where));
    if (!list) return false;
    list->scrollBy = int16_t(list->scrollBy - event.wheelDelta);
    return true;
}

}  // namespace

void InstallScrollWheelHandler() {
    if (!PlatformWindowExists(mainWIND)) return;
    for (const HandlerEntry* handler : mainWIND->handlers)
        if (handler->proc == ScrollWheelHandler) return;  // installed on this window already
    PlatformInstallWindowHandler(mainWIND, DialogEventBit(DialogEventKind::MouseWheel), ScrollWheelHandler, nullptr);
}
