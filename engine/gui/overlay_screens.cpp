#include "engine/gui/overlay_screens.h"

#include "engine/app/event_pump.h"
#include "engine/app/mouse_input.h"

LinkedItemListTemplate<ScreenGL*>* screenList = nullptr;
ScreenGL* frontScreen = nullptr;

namespace {

// Mouse down and up, key down and up, auto-key.
constexpr uint16_t kMouseAndKeyEvents = 0x3E;

bool InList(const ScreenGL* screen) {
    if (!screenList) return false;
    for (auto* link = screenList->First(); link; link = screenList->Next(link))
        if (link->item == screen) return true;
    return false;
}

}  // namespace

void ScreenGL::Open(uint8_t toFront) {
    if (!InList(this)) AddToScreensList(this);
    if (toFront) MoveToFront();
    open = 1;
    justClosed = 0;
    JXFlushEvents(kMouseAndKeyEvents, 0, &theEVENT);
}

void ScreenGL::Close() {
    RemoveFromScreensList(this);
    open = 0;
    justClosed = 1;
    SetFrontScreen();
    JXFlushEvents(kMouseAndKeyEvents, 0, &theEVENT);
    FlushUserInput();
}

void ScreenGL::MoveToFront() {
    RemoveFromScreensList(this);
    AddToScreensList(this);
    frontScreen = this;
}

uint8_t ScreenGL::IsFront() const { return open && frontScreen == this; }

void ScreenGL::DragRectList(int16_t dh, int16_t dv) {
    for (Rect* r : dragRects) {
        r->left = int16_t(r->left + dh);
        r->right = int16_t(r->right + dh);
        r->top = int16_t(r->top + dv);
        r->bottom = int16_t(r->bottom + dv);
    }
}

void ProcessScreens() {
    if (!screenList) return;
    auto* link = screenList->First();
    while (link) {
        auto* next = screenList->Next(link);
        if (link->item->open) link->item->Process();
        link = next;
    }
}

void DrawScreens() {
    if (!screenList) return;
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
    if (!screenList) screenList = new LinkedItemListTemplate<ScreenGL*>();
    return screenList->AddLastItem(screen);
}

void RemoveFromScreensList(ScreenGL* screen) {
    if (screenList) screenList->RemoveItem(screen);
}

void SetFrontScreen() { frontScreen = screenList ? screenList->LastItem() : nullptr; }
