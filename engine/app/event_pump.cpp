/*
 * Drains the platform's queue in GetEvent and spreads what it finds over press and release counts
 * in the key tables, the mouse delta and a single event record. The predicates then read that
 * record through gEventREC, which SetEventRecord can point elsewhere and the push and pop pair
 * saves. Callers run GetEvent first and ask the predicates afterwards, before the next call
 * overwrites the record.
 */
#include "engine/app/event_pump.h"

#include "engine/core/errors.h"
#include "engine/app/event_dispatch.h"
#include "engine/app/key_state.h"
#include "engine/core/stack.h"
#include "engine/math/system_idle.h"
#include "engine/app/keyboard_map.h"
#include "engine/pixels/main_window.h"
#include "platform/app_events.h"
#include "platform/key_codes.h"
#include "platform/timers.h"
#include "platform/toolkit/control_events.h"

EventRecord theEVENT;
EventRecord* gEventREC = &theEVENT;
uint8_t charToKey[256];
uint8_t keyToChar[256];

namespace {
struct EventRecInfo {
    EventRecord* record;
};
Stack<EventRecInfo> gEventRecStack(128);

// Per key code: a key-down was taken and its key-up not yet.
uint8_t wasDown[128];
uint8_t mouseWasDown;

// Fills both character maps during static construction. Static objects in other files cannot rely
// on them yet, as the order of construction between files is unspecified.
struct KeyCharsConstructor {
    KeyCharsConstructor() { InitKeyCodesChars(); }
} keyCharsConstructor;

void PressKey(uint8_t key, uint8_t& wasDownFlag) {
    // UpdateKeyState ignores a press while the key counts as held, so the missing release goes in
    // first: 1 down and 0 up become 1 and 1, then 2 and 1.
    if (wasDownFlag) UpdateKeyState(key, 0);  // its release was never seen
    UpdateKeyState(key, 1);
    wasDownFlag = 1;
}

void ReleaseKey(uint8_t key, uint8_t& wasDownFlag) {
    UpdateKeyState(key, 0);
    wasDownFlag = 0;
}

void UpdateModifierKeys(uint16_t modifiers) {
    // Every bit is sent on each call, so a cleared bit releases its key; repeats of the same state
    // are ignored by UpdateKeyState. Modifiers 0x0200 have bit 9 set and press key 137, Shift.
    // Keys 144 to 159 have no bit in the field and are always sent as up.
    for (int bit = 0; bit < 32; bit++)
        UpdateKeyState(uint8_t(kModifierKeyBase + bit), bit < 16 && (modifiers >> bit) & 1);
}

void AddMouseMovement(Point delta) {
    if (skipMouse) {
        // The movement that reports a warp of the cursor.
        mouseDelta = Point{0, 0};
        // Clearing the accumulated delta is not enough: this event's own movement is the warp, and
        // would be added below.
        delta = Point{0, 0};
        skipMouse = 0;
    }
    mouseDelta.v = int16_t(mouseDelta.v + delta.v);
    mouseDelta.h = int16_t(mouseDelta.h + delta.h);
}

// Kinds without a case keep the null kind but still receive the time, point and modifiers.
void ConvertToRecord(const PlatformEvent& event, EventRecord* record) {
    *record = EventRecord{};
    record->when = event.when;
    record->where = event.where;
    record->modifiers = event.modifiers;
    switch (event.kind) {
        case PlatformEventKind::KeyDown:
        case PlatformEventKind::KeyRepeat:
        case PlatformEventKind::KeyUp:
            record->what = event.kind == PlatformEventKind::KeyDown ? kKeyDownEvent
                           : event.kind == PlatformEventKind::KeyUp ? kKeyUpEvent
                                                                    : kAutoKeyEvent;
            // The key code goes in bits 8 to 15, where KeyCodeOf reads it back, and the character
            // in the low byte: code 0x35 with character 0x1B gives 0x351B.
            record->message = uint32_t(event.keyCode) << 8 | event.character;
            break;
        case PlatformEventKind::MouseDown:
            record->what = kMouseDownEvent;
            break;
        case PlatformEventKind::MouseUp:
            record->what = kMouseUpEvent;
            break;
        case PlatformEventKind::FocusGained:
        case PlatformEventKind::FocusLost:
            record->what = kOSEvent;
            record->message =
                kSuspendResumeMessage | (event.kind == PlatformEventKind::FocusGained ? kResumeFlag : 0);
            break;
        default:
            break;
    }
}

// The wheel goes to the game window's handlers as it turns, as the system
// calls a window's wheel handler; it is never the frame's event. The game
// window's content fills the surface, so its point is the event's own.
void SendWheelToGameWindow(const PlatformEvent& event) {
    DialogEvent wheel{};
    wheel.kind = DialogEventKind::MouseWheel;
    wheel.window = mainWIND;
    wheel.where = event.where;
    wheel.modifiers = event.modifiers;
    wheel.wheelDelta = event.wheelDelta;
    PlatformSendDialogEvent(wheel);
}

// Releases every key that the platform's key map shows up, and the button.
void ReleaseKeysShownUp() {
    uint8_t keyMap[16];
    PlatformGetKeys(keyMap);
    for (int position = 0; position < 128; position++) {
        uint8_t key = codeToKey[position];
        // Positions count from the top bit of each byte, so key code 0 is at position 7, tested
        // with 0x80 >> 7. Keys not held ignore the release. The wasDown flag stays set, which is
        // harmless: PressKey's extra release is then ignored too.
        if (key != 255 && !(keyMap[position >> 3] & (0x80 >> (position & 7)))) UpdateKeyState(key, 0);
    }
    if (!PlatformButton()) UpdateKeyState(kMouseButtonKey, 0);
}

// Mouse movement, the wheel, quit requests and modifier changes have no mask bit here, so even a
// full mask does not select them.
uint32_t PlatformKindsOfMask(uint16_t mask) {
    uint32_t kinds = 0;
    if (mask & kMouseDownMask) kinds |= PlatformKindBit(PlatformEventKind::MouseDown);
    if (mask & kMouseUpMask) kinds |= PlatformKindBit(PlatformEventKind::MouseUp);
    if (mask & kKeyDownMask) kinds |= PlatformKindBit(PlatformEventKind::KeyDown);
    if (mask & kKeyUpMask) kinds |= PlatformKindBit(PlatformEventKind::KeyUp);
    if (mask & kAutoKeyMask) kinds |= PlatformKindBit(PlatformEventKind::KeyRepeat);
    if (mask & kOSEventMask)
        kinds |=
            PlatformKindBit(PlatformEventKind::FocusGained) | PlatformKindBit(PlatformEventKind::FocusLost);
    return kinds;
}

bool ModifiersMatch(int16_t modifier, uint16_t field) {
    if (modifier == -1) return true;
    if (modifier == 0) return field == 0;
    // The whole field must equal the one bit: 137 matches 0x0200, but Shift with Caps Lock,
    // 0x0600, fails.
    if (modifier >= kModifierKeyBase && modifier < kModifierKeyBase + 16)
        return field == (1u << (modifier - kModifierKeyBase));
    return false;
}

const EventRecord* OrCurrent(const EventRecord* record) { return record ? record : gEventREC; }

uint8_t KeyCodeOf(const EventRecord* record) { return uint8_t(record->message >> 8); }
}  // namespace

uint8_t GetEvent(uint16_t mask, EventRecord* record) {
    if (!record) record = &theEVENT;
    // Only the kind is reset. If nothing is converted below, the other fields keep their earlier
    // values, so test the kind before using them.
    record->what = kNullEvent;
    PlatformFireDueTimers();
    PlatformDispatchAppleEvents();  // the system's requests reach their handlers
    bool taken = false;
    bool lastWasRepeat = false;
    bool takeMore = true;
    PlatformEvent event;
    while (takeMore && PlatformNextEvent(&event)) {
        lastWasRepeat = false;
        bool carriesModifiers = true;
        bool intoRecord = true;
        switch (event.kind) {
            case PlatformEventKind::KeyDown:
                // The index is masked to stay inside the 128 flags; the tables receive the full
                // key code.
                PressKey(event.keyCode, wasDown[event.keyCode & 127]);
                break;
            // A repeat reaches neither the record nor the taken flag, so a call that finds only
            // repeats returns 0.
            case PlatformEventKind::KeyRepeat:
                lastWasRepeat = true;
                continue;  // never changes the tables
            case PlatformEventKind::KeyUp:
                ReleaseKey(event.keyCode, wasDown[event.keyCode & 127]);
                // A tap pressed and released before the frame looked: the
                // record keeps the press, or the frame's key event is lost.
                if (record->what == kKeyDownEvent && KeyCodeOf(record) == event.keyCode) intoRecord = false;
                break;
            case PlatformEventKind::MouseDown:
                PressKey(kMouseButtonKey, mouseWasDown);
                takeMore = false;
                break;
            case PlatformEventKind::MouseUp:
                ReleaseKey(kMouseButtonKey, mouseWasDown);
                takeMore = false;
                break;
            case PlatformEventKind::MouseMoved:
            case PlatformEventKind::MouseDragged:
                AddMouseMovement(event.delta);
                continue;
            case PlatformEventKind::MouseWheel:
                SendWheelToGameWindow(event);
                continue;
            case PlatformEventKind::FocusGained:
            case PlatformEventKind::FocusLost:
                takeMore = false;
                // UpdateModifierKeys would read clear bits as releases, so a focus change leaves
                // the modifier keys as they are.
                carriesModifiers = false;
                break;
            case PlatformEventKind::QuitRequested:
                quitEVENT = 1;  // the game quits when it next looks
                taken = true;
                continue;
            case PlatformEventKind::ModifiersChanged:
                // The change is counted in the key tables but must not replace a key event already
                // in the record.
                intoRecord = false;
                break;
        }
        taken = true;
        if (carriesModifiers) UpdateModifierKeys(event.modifiers);
        // The last converted event wins: A down followed by B down leaves B in the record, though
        // both presses are counted.
        if (intoRecord) ConvertToRecord(event, record);
    }
    // A release lost while another application had the keyboard shows in
    // the key map; while events still wait, the check waits for them.
    if (lastWasRepeat || !PlatformEventPending()) ReleaseKeysShownUp();
    SystemIdle();
    // A quit request or modifier change alone sets the taken flag but leaves the kind null, so the
    // result is 0 and the quit shows only in quitEVENT.
    return taken && record->what != kNullEvent;
}

// Works by peeking and does not itself update the key tables or the mouse delta; that happens when
// GetEvent takes the event. Unlike there, a nil record means no output, not theEVENT.
uint8_t EventAvail(uint16_t mask, EventRecord* record) {
    PlatformEvent event;
    const bool waiting = PlatformPeekEvent(PlatformKindsOfMask(mask), &event);
    if (record && waiting)
        ConvertToRecord(event, record);
    else if (record)
        *record = EventRecord{};
    return waiting;
}

void InitKeyCodesChars() {
    for (int key = 0; key < 128; key++) {
        uint8_t c = CharacterOfMacKey(uint8_t(key), false);
        // When several key codes type the same character, the highest one stays in charToKey.
        charToKey[c] = uint8_t(key);
        keyToChar[key] = c;
    }
}

// Keeps the pointer, not a copy: the record must be non-nil and outlive its use by the predicates.
// GetEvent with a nil record still fills theEVENT.
void SetEventRecord(EventRecord* record) { gEventREC = record; }

// Saves which record is current, not its contents; a GetEvent into that record still changes what
// PopEventRecord brings back.
void PushEventRecord() {
    if (!gEventRecStack.Push(EventRecInfo{gEventREC})) ErrorDialog("EventRec stack is full!", "", 0, 1);
}

void PopEventRecord() {
    EventRecInfo saved{};
    if (!gEventRecStack.Pop(&saved)) {
        ErrorDialog("EventRec stack is empty!", "", 0, 1);
        // Leaves gEventREC as it was rather than loading the nil pointer from the empty entry.
        return;
    }
    gEventREC = saved.record;
}

// Does not check the kind. A mouse event's message is 0 and so reads as key code 0; ask KeyEvent
// or KeyUpEvent first.
int16_t EventKey(const EventRecord* record, uint16_t* modifiers) {
    record = OrCurrent(record);
    if (modifiers) *modifiers = record->modifiers;
    return KeyCodeOf(record);
}

uint8_t KeyEvent(int16_t key, int16_t modifier, const EventRecord* record) {
    record = OrCurrent(record);
    // With key -1 the modifier argument is not looked at.
    if (key == -1) return record->what == kKeyDownEvent;
    return record->what == kKeyDownEvent && KeyCodeOf(record) == key &&
           ModifiersMatch(modifier, record->modifiers);
}

uint8_t KeyUpEvent(int16_t key, int16_t modifier, const EventRecord* record) {
    record = OrCurrent(record);
    if (key == -1) return record->what == kKeyUpEvent;
    return record->what == kKeyUpEvent && KeyCodeOf(record) == key &&
           ModifiersMatch(modifier, record->modifiers);
}

// With -1 only a repeat counts; with a given key the first press counts as well.
uint8_t AutoKeyEvent(int16_t key) {
    if (key == -1) return gEventREC->what == kAutoKeyEvent;
    return (gEventREC->what == kKeyDownEvent || gEventREC->what == kAutoKeyEvent) &&
           KeyCodeOf(gEventREC) == key;
}

uint8_t ModifierEvent(int16_t modifier, const EventRecord* record) {
    return modifier != -1 && ModifiersMatch(modifier, OrCurrent(record)->modifiers);
}

// Counts a press in the menu bar too, which ClickEvent leaves out.
uint8_t ButtonEvent(int16_t modifier) {
    return gEventREC->what == kMouseDownEvent && ModifiersMatch(modifier, gEventREC->modifiers);
}

uint8_t MouseUpEvent() { return gEventREC->what == kMouseUpEvent; }

// The outputs are written only when the answer is 1.
uint8_t ClickEvent(int16_t* h, int16_t* v, uint32_t* time) {
    if (gEventREC->what != kMouseDownEvent || MenuBarContains(gEventREC->where)) return 0;
    // The window's content starts at the origin of the global coordinates.
    if (h) *h = gEventREC->where.h;
    if (v) *v = gEventREC->where.v;
    if (time) *time = gEventREC->when;
    return 1;
}

uint8_t MenuEvent(int16_t* menu, int16_t* item) {
    if (!menuCLICKED) return 0;
    if (menu) *menu = theMENU;
    if (item) *item = theITEM;
    return 1;
}

uint8_t ResumeEvent() { return resumeEVENT; }

uint8_t SuspendEvent() { return suspendEVENT; }

// Reads theEVENT directly, so a record set through SetEventRecord does not affect the answer.
uint8_t NullEvent() {
    return theEVENT.what == kNullEvent && !menuCLICKED && !resumeEVENT && !suspendEVENT && !updateWIND;
}

// Dropped events bypass the key tables: after a flushed key-up the key can still count as held
// until GetEvent's key map check releases it.
void JXFlushEvents(uint16_t mask, uint16_t stopMask, EventRecord* record) {
    PlatformFlushEvents(PlatformKindsOfMask(mask));
    if (record) record->what = kNullEvent;
}

// When one GetEvent takes both events, the record keeps the key-down and KeyState can still report
// the tap.
void PostKeyboardEvent(uint8_t character) {
    uint8_t key = charToKey[character];
    PlatformInjectMacKey(key, true);
    PlatformInjectMacKey(key, false);
}
