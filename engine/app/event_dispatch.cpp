/*
 * Takes the event in theEVENT and decides whether the engine acts on it, the game hears of it
 * through APPL.CustomEvents, or both. HandleEvents first settles focus changes, then drops most
 * events while the program is in the background, minds the menu bar and branches on the kind of
 * event. What CustomEvents reports is carried in the global flags, which are raised just for the
 * call. Reports the engine makes itself, such as resume, suspend and redraw, swap theEVENT for an
 * empty one with SaveEvent and put it back with RestoreEvent.
 */
#include "engine/app/event_dispatch.h"

#include "engine/core/application.h"
#include "engine/app/event_pump.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "platform/toolkit/rects.h"
#include "platform/system.h"

// While 0, menu shortcuts, menu bar clicks and the showing and hiding of the bar are off; key
// presses still reach the game.
uint8_t allEvents = 1;
// The focus state last acted on, where IsFrontProcess asks the platform for the present one.
// FollowFocus compares the two. Starting at 1 means a first resume without a suspend is not
// reported.
uint8_t isFrontProcess = 1;
uint8_t menuCLICKED;
int16_t theMENU;
int16_t theITEM;
uint8_t quitEVENT;
uint8_t applQUIT;
uint8_t prefsEVENT;
uint8_t resumeEVENT;
uint8_t suspendEVENT;
uint8_t fullScreenEVENT;
uint8_t dragWindowEVENT;
uint8_t closeBoxEVENT;
// Not null means a redraw of updateRECT is being asked for; UpdateEvent tests it.
WindowRef updateWIND;
Rect updateRECT;
Point windowSIZE;
Point windowCORN;
// Entries may be null, and each is tested before it is called, so a missing one turns off just its
// own feature.
EventDispatchSeams eventDispatchSeams;

namespace {
// There is one slot, so SaveEvent and RestoreEvent work in pairs that must not nest: a second save
// would overwrite the first event.
EventRecord saveEvent;
uint8_t saveMenu;

// Window parts a click can land in.
enum : int16_t { kInNothing = 0, kInMenuBar = 1, kInContent = 3 };

// A Point lists v before h, so this is 640 wide and 480 high.
constexpr Point kSmallWindow{480, 640};
constexpr Point kLargeWindow{768, 1024};

const EventDispatchSeams& Seams() { return eventDispatchSeams; }

Rect MenuBarWindowRect() { return Seams().menuBarWindowRect ? Seams().menuBarWindowRect() : Rect{}; }

bool MenuBarVisible() { return Seams().menuBarVisible && Seams().menuBarVisible(); }

bool Overlaps(Rect a, Rect b) {
    Rect common;
    return SectRect(&a, &b, &common);
}

// The menu bar would cover the game: in full screen, or where the bar's
// window rectangle overlaps the game's.
bool MenuBarCoversGame(Rect menuBarInWindow) { return IsFullScreen() || Overlaps(menuBarInWindow, mainRECT); }

// Tells the game, through CustomEvents, with only `flag` raised.
void ReportWithFlag(uint8_t& flag) {
    // Has to come before the flag is raised, because SaveEvent clears resumeEVENT and
    // suspendEVENT. It also empties theEVENT, so the game does not handle the current event a
    // second time.
    SaveEvent();
    flag = 1;
    APPL.CustomEvents();
    flag = 0;
    RestoreEvent();
}

void Resume() {
    if (isFrontProcess) return;
    // Drops mouse and key events still queued, so they do not act on the game as it returns.
    JXFlushEvents(kMouseAndKeyMask, 0, nullptr);
    if (APPL.gameWindow) FullScreenMode(255);  // back to the preferred mode
    ReportWithFlag(resumeEVENT);
    isFrontProcess = 1;
}

void Suspend() {
    // Set before the report, whereas Resume sets its 1 after it, so IsFrontProcess_Var answers 0
    // during both. The window mode changes after the game hears of a suspend, but before it hears
    // of a resume.
    isFrontProcess = 0;
    ReportWithFlag(suspendEVENT);
    if (APPL.gameWindow) FullScreenMode(kWindowedWhileAway);
}

void AskToRedrawTheGame() {
    SaveEvent();
    // Set after SaveEvent, which clears updateWIND; RestoreEvent clears it again, so the request
    // lasts for one CustomEvents call.
    updateWIND = mainWIND;
    updateRECT = mainRECT;
    APPL.CustomEvents();
    RestoreEvent();
}

// Shows the menu bar while the mouse is in it over the game; hides it (and
// has the game redraw what it covered) once the mouse leaves.
void KeepMenuBarOutOfTheWay(Rect menuBarInWindow) {
    Point mouse = PlatformGlobalMouse();
    Rect bar = Seams().menuBarRect ? Seams().menuBarRect() : Rect{};
    if (PtInRect(mouse, &bar)) {
        // The bar is not brought up while a redraw is being asked for.
        if (!UpdateEvent() && !MenuBarVisible() && Seams().showMenuBar) Seams().showMenuBar();
    } else if (MenuBarVisible()) {
        bool covered = Overlaps(menuBarInWindow, mainRECT);
        if (Seams().hideMenuBar) Seams().hideMenuBar();
        PlatformSetArrowCursor();
        if (covered) AskToRedrawTheGame();
    }
}

int16_t FindWindowPart(Point where) {
    // Tested first, so the menu bar wins where it lies over the content.
    if (MenuBarContains(where)) return kInMenuBar;
    Point content = PlatformWindowContentSize();
    Rect contentRect{0, 0, content.v, content.h};
    return PtInRect(where, &contentRect) ? kInContent : kInNothing;
}

void HandleMenuChoice(int32_t choice) {
    // The menu is in the upper 16 bits and the item in the lower: 0x00800002 is menu 128, item 2.
    // Zero means nothing was chosen.
    if (choice) HandleMenu(int16_t(choice >> 16), int16_t(choice & 0xFFFF));
}

void ChooseWindowSize(Point size) {
    // Stored first, because leaving full screen takes its size from here.
    windowSIZE = size;
    if (IsFullScreen())
        FullScreenMode(0);  // leaves full screen into the chosen size
    else if (Seams().adjustWindowSize)
        Seams().adjustWindowSize(size.h, size.v);
}
}  // namespace

bool MenuBarContains(Point where) {
    if (!Seams().menuBarRect) return false;
    Rect bar = Seams().menuBarRect();
    return PtInRect(where, &bar);
}

void HideMenuBarOverGame() {
    if (MenuBarCoversGame(MenuBarWindowRect()) && Seams().hideMenuBar) Seams().hideMenuBar();
}

void HandleEvents() {
    uint16_t kind = theEVENT.what;
    // Handled before FollowFocus because these events carry the focus changes themselves.
    if (kind == kOSEvent) {
        DoOSEvent();
        return;
    }
    FollowFocus();
    // In the background, high-level events still reach the game through the default case, while
    // update events pass this test but need no work below.
    if (!IsFrontProcess() && kind != kHighLevelEvent && kind != kUpdateEvent) return;
    Rect menuBarInWindow = MenuBarWindowRect();
    if (APPL.gameWindow && IsFrontProcess() && allEvents && MenuBarCoversGame(menuBarInWindow))
        KeepMenuBarOutOfTheWay(menuBarInWindow);
    switch (kind) {
        case kKeyDownEvent:
            // A shortcut reaches the game twice: from HandleMenu with menuCLICKED raised, then
            // below as an ordinary key press.
            if (allEvents && Seams().menuShortcut) HandleMenuChoice(Seams().menuShortcut(&theEVENT));
            APPL.CustomEvents();
            break;
        case kUpdateEvent:
            break;
        case kMouseDownEvent:
            HandleMouseDown();
            break;
        default:
            APPL.CustomEvents();
            break;
    }
}

void HandleMouseDown() {
    // The window manager owns the window's frame: dragging, zooming and the
    // close box (a quit request) never reach the program.
    switch (FindWindowPart(theEVENT.where)) {
        case kInMenuBar:
            if (allEvents && Seams().menuSelect) HandleMenuChoice(Seams().menuSelect(theEVENT.where));
            break;
        case kInContent:
            APPL.CustomEvents();
            break;
        default:
            break;
    }
}

// The game hears of every choice, including those the engine has acted on. Choosing full screen
// makes two calls, the first with fullScreenEVENT raised and the second without. theMENU and
// theITEM keep their values afterwards, so only menuCLICKED tells whether they are current.
void HandleMenu(int16_t menu, int16_t item) {
    menuCLICKED = 1;
    theMENU = menu;
    theITEM = item;
    if (menu == kAppleMenuID && item == kAboutItem) APPL.AboutDialog();
    if (Seams().windowMenuID && menu == Seams().windowMenuID()) {
        if (item == kWindowSmallItem) ChooseWindowSize(kSmallWindow);
        if (item == kWindowLargeItem) ChooseWindowSize(kLargeWindow);
        if (item == kWindowFullScreenItem && APPL.gameWindow) {
            FullScreenMode(!IsFullScreen());
            fullScreenEVENT = 1;
            APPL.CustomEvents();
            fullScreenEVENT = 0;
        }
    }
    APPL.CustomEvents();
    menuCLICKED = 0;
    if (Seams().unhighlightMenus) Seams().unhighlightMenus();
}

void DoOSEvent() {
    if (!(theEVENT.message & kSuspendResumeMessage)) {
        APPL.CustomEvents();
        return;
    }
    if (theEVENT.message & kResumeFlag)
        Resume();
    else
        Suspend();
}

void FollowFocus() {
    // A focus event still waiting brings its change in its turn. Asked only
    // when the focus changed: asking collects the events SDL holds.
    if (IsFrontProcess() == isFrontProcess || EventAvail(kOSEventMask, nullptr)) return;
    // Still holds the state before the change, so 1 here means the focus has just been lost.
    if (isFrontProcess)
        Suspend();
    else
        Resume();
}

// Either pointer may be null. With no request waiting, the answer is 0 and the outputs are left
// untouched.
uint8_t UpdateEvent(WindowRef* window, Rect* rect) {
    if (!updateWIND) return 0;
    if (window) *window = updateWIND;
    if (rect) *rect = updateRECT;
    return 1;
}

void SaveEvent() {
    saveEvent = theEVENT;
    saveMenu = menuCLICKED;
    ClearEventRecord(&theEVENT);
    menuCLICKED = 0;
    resumeEVENT = 0;
    suspendEVENT = 0;
    updateWIND = nullptr;
}

// The resume, suspend and redraw requests are not brought back; those that SaveEvent cleared stay
// cleared.
void RestoreEvent() {
    theEVENT = saveEvent;
    menuCLICKED = saveMenu;
    updateWIND = nullptr;
}

uint8_t IsFrontProcess() { return PlatformHasFocus(); }

uint8_t IsFrontProcess_Var() { return isFrontProcess; }

void ClearEventRecord(EventRecord* record) {
    *record = EventRecord{kNullEvent, 0, 0, Point{-32768, -32768}, 0};
}
