/*
 * Keeps the overlays in screenList, whose order is both the processing and the drawing order, and
 * frontScreen, which names the one that IsFront reports. Open, Close and MoveToFront change the
 * two together, while the list functions at the end change only one of them. ProcessScreens
 * tolerates overlays that vanish during the walk; the other walks expect the list to stay as it
 * is.
 */
#include "engine/gui/overlay_screens.h"

#include "engine/app/event_pump.h"
#include "engine/app/mouse_input.h"
#include "platform/events.h"

LinkedItemListTemplate<ScreenGL*>* screenList = nullptr;
ScreenGL* frontScreen = nullptr;

namespace {

using ScreenLink = LinkedItemLinkTemplate<ScreenGL*>;

// The entry holding the overlay; nil when it is not in the list.
ScreenLink* LinkOf(const ScreenGL* screen) {
    if (!screenList) return nullptr;
    // Compares pointers without reading the overlay, so it can be asked about one that has since
    // been deleted.
    for (ScreenLink* link = screenList->First(); link; link = screenList->Next(link))
        if (link->item == screen) return link;
    return nullptr;
}

}  // namespace

ScreenGL::~ScreenGL() {
    if (!LinkOf(this)) return;
    RemoveFromScreensList(this);
    // The front changes only if this overlay held it; an overlay further back leaves it alone.
    if (frontScreen == this) SetFrontScreen();
}

void ScreenGL::Open(uint8_t toFront) {
    if (!LinkOf(this)) AddToScreensList(this);
    // Without toFront a newly added overlay is still last in the list and drawn on top, but
    // frontScreen stays with the earlier one.
    if (toFront) MoveToFront();
    open = 1;
    justClosed = 0;
    JXFlushEvents(kMouseAndKeyMask, 0, &theEVENT);
}

void ScreenGL::Close() {
    RemoveFromScreensList(this);
    open = 0;
    justClosed = 1;
    // Must follow the removal, or the closing overlay, if last, would be picked again.
    SetFrontScreen();
    JXFlushEvents(kMouseAndKeyMask, 0, &theEVENT);
    FlushUserInput();
}

void ScreenGL::MoveToFront() {
    RemoveFromScreensList(this);
    AddToScreensList(this);
    frontScreen = this;
}

// The open test matters because MoveToFront also makes an overlay the front that was never opened.
uint8_t ScreenGL::IsFront() const { return open && frontScreen == this; }

void ScreenGL::DragRectList(int16_t dh, int16_t dv) {
    // The rectangles belong to others and must outlive their entry here. The overlay's own rect
    // moves only if it was added.
    for (Rect* r : dragRects) {
        r->left = int16_t(r->left + dh);
        r->right = int16_t(r->right + dh);
        r->top = int16_t(r->top + dv);
        r->bottom = int16_t(r->bottom + dv);
    }
}

void ProcessScreens() {
    if (!screenList) return;
    ScreenLink* link = screenList->First();
    while (link) {
        ScreenLink* next = screenList->Next(link);
        // The overlay is remembered rather than its link, since removal or MoveToFront can replace
        // the link. With A, B and C listed, A closing B ends the walk, and C waits for the next
        // call.
        ScreenGL* nextScreen = next ? next->item : nullptr;
        if (link->item->open) link->item->Process();
        // A Process may close its own overlay, whose link is then gone, or
        // another one: the walk goes on with the entry taken before the call
        // while that is still in the list, and ends for this frame if not.
        link = nextScreen ? LinkOf(nextScreen) : nullptr;
    }
}

void DrawScreens() {
    if (!screenList) return;
    // The link is read again after Draw, so a Draw must not close its own overlay.
    for (auto* link = screenList->First(); link; link = screenList->Next(link))
        if (link->item->open) link->item->Draw();
}

uint8_t AnyScreenOpen() {
    if (!screenList) return 0;
    for (auto* link = screenList->First(); link; link = screenList->Next(link))
        if (link->item->open) return 1;
    return 0;
}

int16_t CountScreensWithIDString(const char* idString) {
    int16_t count = 0;
    // Counts listed overlays whether or not they are open.
    if (screenList)
        for (auto* link = screenList->First(); link; link = screenList->Next(link))
            if (link->item->idString == idString) count++;
    return count;
}

int16_t CountScreensWithIDNum(int16_t idNum) {
    int16_t count = 0;
    if (screenList)
        for (auto* link = screenList->First(); link; link = screenList->Next(link))
            if (link->item->idNum == idNum) count++;
    return count;
}

uint8_t AddToScreensList(ScreenGL* screen) {
    // The list is created on first use and kept when it becomes empty, so the functions here
    // handle both a nil and an empty list.
    if (!screenList) screenList = new LinkedItemListTemplate<ScreenGL*>();
    return screenList->AddLastItem(screen);
}

void RemoveFromScreensList(ScreenGL* screen) {
    if (screenList) screenList->RemoveItem(screen);
}

void SetFrontScreen() { frontScreen = screenList ? screenList->LastItem() : nullptr; }
