/*
 * Counts key transitions in tables and answers polls from them. UpdateKeyState keeps the presses
 * equal to the releases (key up) or one ahead (key held), and KeyState uses up finished pairs.
 * Mouse movement is separate: a delta that GetMouseDelta hands over and clears.
 */
#include "engine/app/key_state.h"

#include <cstring>

#include "platform/events.h"
#include "platform/system.h"

uint8_t keyDowns[256];
uint8_t keyUps[256];
uint8_t keyTrigs[256];
Point mouseDelta;
uint8_t skipMouse;
Point virtualMouse;

void UpdateKeyState(uint8_t key, uint8_t down) {
    if (down) {
        // At 255 presses and 255 releases further presses are dropped until polls or a flush lower
        // the counts.
        if (keyDowns[key] == keyUps[key] && keyDowns[key] != 255) keyDowns[key]++;
    } else {
        if (keyUps[key] < keyDowns[key] && keyUps[key] != 255) keyUps[key]++;
    }
}

// Polling changes the tables, so a second poll in a frame can consume a tap. A tap followed by a
// hold, 2 presses and 1 release, reads true, then false, then true while held.
uint8_t KeyState(uint8_t key) {
    if (keyDowns[key] == 0) {
        keyTrigs[key] = 0;
        return 0;
    }
    if (keyUps[key] == 0) {  // held since its first press
        keyTrigs[key] = 1;
        return 1;
    }
    if (keyTrigs[key] == 0) {  // a press and release not yet reported
        keyTrigs[key] = 1;
        return 1;
    }
    // Reported once: consume that press and release.
    keyTrigs[key] = 0;
    keyDowns[key]--;
    keyUps[key]--;
    return 0;
}

void FlushKeyState(uint8_t key) {
    if (key == kAllKeys) {
        std::memset(keyDowns, 0, sizeof keyDowns);
        std::memset(keyUps, 0, sizeof keyUps);
        std::memset(keyTrigs, 0, sizeof keyTrigs);
        return;
    }
    keyDowns[key] = keyUps[key] = keyTrigs[key] = 0;
}

void FlushMouseState() { FlushKeyState(kMouseButtonKey); }

uint8_t GetMouseState() { return KeyState(kMouseButtonKey); }

Point GetMouseDelta() {
    if (skipMouse) mouseDelta = Point{0, 0};
    Rect screen = PlatformMainScreenBounds();
    // Only the position is clamped, not the returned delta: from 630 on a screen 640 wide, a
    // movement of 20 stops at 639 but returns 20.
    int32_t v = int32_t(virtualMouse.v) + mouseDelta.v;
    int32_t h = int32_t(virtualMouse.h) + mouseDelta.h;
    if (v < 0) v = 0;
    if (h < 0) h = 0;
    if (h >= screen.right) h = screen.right - 1;
    if (v >= screen.bottom) v = screen.bottom - 1;
    virtualMouse = Point{int16_t(v), int16_t(h)};
    Point delta = mouseDelta;
    mouseDelta = Point{0, 0};
    return delta;
}

Point GetVirtualMouse() {
    GetMouseDelta();
    return virtualMouse;
}

void ClearMouseDelta() {
    PlatformFlushEvents(PlatformKindBit(PlatformEventKind::MouseMoved) |
                        PlatformKindBit(PlatformEventKind::MouseDragged));
    mouseDelta = Point{0, 0};
    skipMouse = 1;
}
