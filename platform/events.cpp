/*
 * Turns SDL events into PlatformEvents held in one queue. Collect polls SDL and passes each event
 * to Translate, which updates the shared state of keys, modifiers, button, focus and pointer and
 * then queues the result; the public calls take from, search or filter that queue. The state
 * changes when an event is translated, not when it is taken, so queries can run ahead of the
 * events a caller has seen. Injected events enter at Translate, so they follow the same path but
 * skip the filters on system focus and pointer.
 */
#include "platform/events.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <deque>

#include "platform/clock.h"
#include "platform/joysticks.h"
#include "platform/key_codes.h"
#include "platform/system.h"
#include "platform/termination.h"
#include "platform/video.h"

namespace {
std::deque<PlatformEvent> queue;  // translated events not yet taken
// Key 10, for example, is bit 2 of byte 1. The 16 bytes hold codes 0 to 127, so a larger code must
// never reach IsHeld or SetHeld. Keys that TranslateKey treats as modifiers are not recorded here;
// PlatformGetKeys adds them from `modifiers`.
uint8_t keysHeld[16];             // key codes, bit k & 7 of byte k >> 3
uint16_t modifiers = 0;
bool buttonHeld = false;
bool hasFocus = true;
// Tests share one display; windows of other test processes take the focus.
bool ignoreSystemFocus = false;
// ... and move the one pointer of the display over the windows of others.
bool ignoreSystemPointer = false;
Point mouse{0, 0};
// Kept apart from SDL's own modifier state, so an injected Shift lasts over later injected keys
// until its release is injected.
SDLMod injectedSdlModifiers = KMOD_NONE;  // the modifier state injected key events carry
bool SdlEventsRunning() { return PlatformVideoRunning(); }

bool IsHeld(uint8_t key) { return keysHeld[key >> 3] & (1u << (key & 7)); }

void SetHeld(uint8_t key, bool held) {
    if (held)
        keysHeld[key >> 3] = uint8_t(keysHeld[key >> 3] | (1u << (key & 7)));
    else
        keysHeld[key >> 3] = uint8_t(keysHeld[key >> 3] & ~(1u << (key & 7)));
}

// A range test: every code from kKeyCommand to kKeyControl counts as a modifier, so it depends on
// the order of those codes.
bool IsModifierKey(uint8_t key) { return key >= kKeyCommand && key <= kKeyControl; }

// Only the documented bits: never Num Lock, AltGr or a right-hand bit.
uint16_t ModifiersOf(SDLMod sdl) {
    uint16_t bits = 0;
    // Ctrl plays Command, and below Alt plays Option and Meta plays Control. Each SDL mask covers
    // the left and right keys, so either side sets the same bit.
    if (sdl & KMOD_CTRL) bits |= kCommandModifier;
    if (sdl & KMOD_SHIFT) bits |= kShiftModifier;
    if (sdl & KMOD_CAPS) bits |= kCapsLockModifier;
    if (sdl & KMOD_ALT) bits |= kOptionModifier;
    if (sdl & KMOD_META) bits |= kControlModifier;
    return bits;
}

// Copies the shared state as it is now, so callers must update the pointer, modifiers and button
// before calling. The time is that of translation, not of the key press itself.
PlatformEvent NewEvent(PlatformEventKind kind) {
    PlatformEvent event{};
    event.kind = kind;
    event.modifiers = modifiers;
    event.where = mouse;
    event.when = PlatformTickCount();
    return event;
}

uint8_t CharacterTyped(const SDL_keysym& keysym, uint8_t key) {
    // With Ctrl (Command) held the key still types its own character, as
    // menu shortcuts expect; beyond ASCII the US layout's character stands in.
    if (keysym.unicode > 0 && keysym.unicode < 128 && !(keysym.mod & KMOD_CTRL))
        return uint8_t(keysym.unicode);
    // Only Shift is passed on, so Caps Lock has no effect on a character found this way.
    return CharacterOfMacKey(key, (keysym.mod & KMOD_SHIFT) != 0);
}

void TranslateKey(const SDL_KeyboardEvent& sdl) {
    if (sdl.keysym.sym == SDLK_NUMLOCK) return;  // a lock, not a key of the game's keyboard
    // The physical position is tried first, and the symbol only when the position is unknown.
    uint8_t key = MacKeyOfPosition(sdl.keysym.scancode);
    if (key == kNoKey) key = MacKeyOfSymbol(uint16_t(sdl.keysym.sym));
    // Updated before the unknown-key return, so even a key without a code refreshes the modifiers.
    modifiers = ModifiersOf(sdl.keysym.mod);
    if (key == kNoKey) return;
    bool down = sdl.type == SDL_KEYDOWN;
    if (IsModifierKey(key)) {
        // Press and release both give this one kind of event, without a key code; the receiver
        // reads the new state from the event's modifiers.
        queue.push_back(NewEvent(PlatformEventKind::ModifiersChanged));
        return;
    }
    // Must be decided before SetHeld below overwrites the old state: a press of a key already held
    // is a repeat, and a press of a free key is a KeyDown.
    PlatformEventKind kind = !down         ? PlatformEventKind::KeyUp
                             : IsHeld(key) ? PlatformEventKind::KeyRepeat
                                           : PlatformEventKind::KeyDown;
    SetHeld(key, down);
    PlatformEvent event = NewEvent(kind);
    event.keyCode = key;
    event.character = CharacterTyped(sdl.keysym, key);
    queue.push_back(event);
}

// SDL 1.2 reports each notch of the wheel as a press and a release of
// button 4 (up) or 5 (down): the press is the wheel's event, never a click.
void TranslateWheel(const SDL_MouseButtonEvent& sdl) {
    if (sdl.type != SDL_MOUSEBUTTONDOWN) return;
    // Point takes the vertical coordinate first, hence y before x.
    mouse = Point{int16_t(sdl.y), int16_t(sdl.x)};
    PlatformEvent event = NewEvent(PlatformEventKind::MouseWheel);
    event.wheelDelta = sdl.button == SDL_BUTTON_WHEELUP ? 1 : -1;
    queue.push_back(event);
}

void TranslateButton(const SDL_MouseButtonEvent& sdl) {
    if (sdl.button == SDL_BUTTON_WHEELUP || sdl.button == SDL_BUTTON_WHEELDOWN) {
        TranslateWheel(sdl);
        return;
    }
    if (sdl.button != SDL_BUTTON_LEFT) return;  // only the primary button is a key of the engine
    mouse = Point{int16_t(sdl.y), int16_t(sdl.x)};
    // Set before the event is made, as it also decides whether later motion counts as dragging.
    buttonHeld = sdl.type == SDL_MOUSEBUTTONDOWN;
    queue.push_back(NewEvent(buttonHeld ? PlatformEventKind::MouseDown : PlatformEventKind::MouseUp));
}

void TranslateMotion(const SDL_MouseMotionEvent& sdl) {
    mouse = Point{int16_t(sdl.y), int16_t(sdl.x)};
    PlatformEvent event =
        NewEvent(buttonHeld ? PlatformEventKind::MouseDragged : PlatformEventKind::MouseMoved);
    event.delta = Point{int16_t(sdl.yrel), int16_t(sdl.xrel)};
    queue.push_back(event);
    // Called after the event is queued, so the event keeps the position SDL reported.
    PlatformRecentreHeldPointerAtEdge(mouse);
}

void TranslateFocus(const SDL_ActiveEvent& sdl) {
    // SDL sends this event type for the pointer entering and for minimizing too; only the keyboard
    // focus matters here.
    if (!(sdl.state & SDL_APPINPUTFOCUS)) return;
    // Changed before the confinement is applied, so PlatformHasFocus already gives the new answer
    // during that call.
    hasFocus = sdl.gain != 0;
    PlatformApplyPointerConfinement();  // an unfocused window never holds the pointer
    if (!hasFocus) {
        // Keys released while another application has the keyboard send us
        // nothing: forget them, and the engine releases them too.
        std::memset(keysHeld, 0, sizeof keysHeld);
        // Caps Lock is a toggle rather than a held key, so it outlives the loss of focus.
        modifiers &= kCapsLockModifier;
        buttonHeld = false;
    }
    queue.push_back(NewEvent(hasFocus ? PlatformEventKind::FocusGained : PlatformEventKind::FocusLost));
}

void Translate(const SDL_Event& sdl) {
    switch (sdl.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKey(sdl.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            TranslateButton(sdl.button);
            break;
        case SDL_MOUSEMOTION:
            TranslateMotion(sdl.motion);
            break;
        case SDL_ACTIVEEVENT:
            TranslateFocus(sdl.active);
            break;
        case SDL_QUIT:
            queue.push_back(NewEvent(PlatformEventKind::QuitRequested));
            break;
        default:
            PlatformKeepJoystickEvent(sdl);  // joystick events wait for the joystick layer
            break;
    }
}

// Moves what SDL has into the queue, until at least `wanted` events wait or
// nothing more is there. A termination signal is answered first: every loop
// that waits polls here.
void Collect(size_t wanted) {
    PlatformRespondToTermination();
    // Without video SDL is not polled, yet injected events already in the queue can still be
    // taken.
    if (!SdlEventsRunning()) return;
    SDL_Event sdl;
    // The queue's size is tested first, so with enough events waiting nothing is removed from SDL.
    // Some SDL events add nothing to the queue, so several may be polled to gain one.
    while (queue.size() < wanted && SDL_PollEvent(&sdl)) {
        // A filtered event has already left SDL's queue, so it is discarded rather than postponed.
        if (ignoreSystemFocus && sdl.type == SDL_ACTIVEEVENT) continue;
        if (ignoreSystemPointer && (sdl.type == SDL_MOUSEMOTION || sdl.type == SDL_MOUSEBUTTONDOWN ||
                                    sdl.type == SDL_MOUSEBUTTONUP))
            continue;
        Translate(sdl);
    }
    PlatformKeepPointerHeld();
}

// The inverse of ModifiersOf for injected keys, using the left-hand bits. Caps Lock is absent
// because PlatformInjectKey toggles it instead.
SDLMod SdlModifierOfKey(uint8_t key) {
    switch (key) {
        case kKeyCommand:
            return KMOD_LCTRL;
        case kKeyShift:
            return KMOD_LSHIFT;
        case kKeyOption:
            return KMOD_LALT;
        case kKeyControl:
            return KMOD_LMETA;
        default:
            return KMOD_NONE;
    }
}

// The SDL symbol of a key code: its character on a US layout, else a
// symbol of SDL's own (0 where the position alone tells the key).
uint16_t SymbolOfMacKey(uint8_t key) {
    uint8_t c = CharacterOfMacKey(key, false);
    // SDL 1.2 numbers its printable keys by their ASCII character, so the unshifted character
    // serves as the symbol.
    if (c >= 0x20 && c < 0x7F) return c;
    switch (key) {
        case kKeyReturn:
            return SDLK_RETURN;
        case kKeyTab:
            return SDLK_TAB;
        case kKeyDelete:
            return SDLK_BACKSPACE;
        case kKeyEscape:
            return SDLK_ESCAPE;
        default:
            return 0;
    }
}
}  // namespace

bool PlatformStartEvents() {
    PlatformInstallTerminationSignals();
    return PlatformStartVideo();
}

bool PlatformNextEvent(PlatformEvent* event) {
    // One waiting event is enough here, so the rest may stay with SDL until they are asked for.
    Collect(1);
    if (queue.empty()) return false;
    *event = queue.front();
    queue.pop_front();
    return true;
}

bool PlatformEventPending() {
    Collect(1);
    return !queue.empty();
}

void PlatformFlushEvents(uint32_t kindMask) {
    // SDL is drained first, so events it still holds are flushed as well. They are translated on
    // the way, so the key, button and pointer state keeps up even with events thrown away.
    Collect(SIZE_MAX);
    std::erase_if(queue, [kindMask](const PlatformEvent& e) { return kindMask & PlatformKindBit(e.kind); });
}

void PlatformGiveTimeToSystem() {
    PlatformRespondToTermination();
    if (!SdlEventsRunning()) return;
    // Lets SDL gather system events without translating them: the queue and the held state stay as
    // they are until the next Collect.
    SDL_PumpEvents();
    PlatformKeepPointerHeld();
}

bool PlatformPeekEvent(uint32_t kindMask, PlatformEvent* event) {
    // Everything is collected because a matching event may lie behind others. The match stays in
    // the queue, and `event` may be nil when only the answer matters.
    Collect(SIZE_MAX);
    for (const PlatformEvent& waiting : queue)
        if (kindMask & PlatformKindBit(waiting.kind)) {
            if (event) *event = waiting;
            return true;
        }
    return false;
}

void PlatformGetKeys(uint8_t keyMap[16]) {
    std::memcpy(keyMap, keysHeld, sizeof keysHeld);
    // Modifiers are laid over the copy from their bits. With kShiftModifier set, the bit of
    // kKeyShift appears in the map although `keysHeld` itself is not changed.
    const struct {
        uint16_t bit;
        uint8_t key;
    } modifierKeys[] = {{kCommandModifier, kKeyCommand},
                        {kShiftModifier, kKeyShift},
                        {kCapsLockModifier, kKeyCapsLock},
                        {kOptionModifier, kKeyOption},
                        {kControlModifier, kKeyControl}};
    for (const auto& m : modifierKeys)
        if (modifiers & m.bit) keyMap[m.key >> 3] = uint8_t(keyMap[m.key >> 3] | (1u << (m.key & 7)));
}

bool PlatformButton() { return buttonHeld; }
uint16_t PlatformModifiers() { return modifiers; }
Point PlatformGlobalMouse() { return mouse; }
bool PlatformHasFocus() { return hasFocus; }

void PlatformTakeSystemFocus(bool held) {
    // A state already known queues nothing, so repeated reports of the same focus give one event.
    if (ignoreSystemFocus || held == hasFocus) return;
    TranslateFocus(SDL_ActiveEvent{SDL_ACTIVEEVENT, Uint8(held), SDL_APPINPUTFOCUS});
}

void PlatformTakeSystemModifiers(uint16_t held) {
    // The caller's Caps Lock bit is ignored and the known one kept. With no modifiers set, a
    // report of Shift and Caps Lock leaves only Shift.
    const uint16_t taken = uint16_t((held & ~kCapsLockModifier) | (modifiers & kCapsLockModifier));
    if (taken == modifiers) return;
    modifiers = taken;
    queue.push_back(NewEvent(PlatformEventKind::ModifiersChanged));
}

void PlatformWarpMouse(Point where) {
    // Recorded at once, so PlatformGlobalMouse gives the new place before SDL reports any motion,
    // and also when there is no window to warp in.
    mouse = where;
    if (SdlEventsRunning() && SDL_GetVideoSurface()) SDL_WarpMouse(uint16_t(where.h), uint16_t(where.v));
}

void PlatformInjectKey(uint8_t hardwareCode, uint16_t symbol, bool down) {
    SDL_Event sdl{};
    sdl.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    sdl.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    sdl.key.keysym.scancode = hardwareCode;
    sdl.key.keysym.sym = SDLKey(symbol);
    // Finds the key in the same order as TranslateKey, so both agree on which key this is.
    uint8_t key = MacKeyOfPosition(hardwareCode);
    if (key == kNoKey) key = MacKeyOfSymbol(symbol);
    if (key == kKeyCapsLock) {
        // Each press flips Caps Lock and the release changes nothing, as with a locking key.
        if (down) injectedSdlModifiers = SDLMod(injectedSdlModifiers ^ KMOD_CAPS);
    } else if (SDLMod bit = SdlModifierOfKey(key); bit != KMOD_NONE) {
        injectedSdlModifiers = SDLMod(down ? injectedSdlModifiers | bit : injectedSdlModifiers & ~bit);
    }
    // Set after the update above, so a modifier's own event already carries its new state. The
    // unicode field stays 0, so CharacterTyped falls back to the US layout.
    sdl.key.keysym.mod = injectedSdlModifiers;
    Translate(sdl);
}

void PlatformIgnoreSystemFocus(bool ignore) { ignoreSystemFocus = ignore; }

void PlatformIgnoreSystemPointer(bool ignore) { ignoreSystemPointer = ignore; }

void PlatformInjectMacKey(uint8_t keyCode, bool down) {
    // Both position and symbol are supplied, so a key without a known position can still be found
    // by its symbol.
    PlatformInjectKey(PositionOfMacKey(keyCode), SymbolOfMacKey(keyCode), down);
}

void PlatformInjectMouseButton(bool down) {
    SDL_Event sdl{};
    sdl.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    sdl.button.button = SDL_BUTTON_LEFT;
    // The click carries the present position, because TranslateButton overwrites the pointer with
    // it.
    sdl.button.x = uint16_t(mouse.h);
    sdl.button.y = uint16_t(mouse.v);
    Translate(sdl);
}

void PlatformInjectMouseMotion(int16_t dh, int16_t dv) {
    SDL_Event sdl{};
    sdl.type = SDL_MOUSEMOTION;
    sdl.motion.xrel = dh;
    sdl.motion.yrel = dv;
    // Negative positions survive the unsigned field: 10 - 15 is stored as 65531, and
    // TranslateMotion's cast turns it back into -5.
    sdl.motion.x = uint16_t(mouse.h + dh);
    sdl.motion.y = uint16_t(mouse.v + dv);
    Translate(sdl);
}

void PlatformInjectMousePosition(Point where) {
    SDL_Event sdl{};
    sdl.type = SDL_MOUSEMOTION;
    sdl.motion.x = uint16_t(where.h);
    sdl.motion.y = uint16_t(where.v);
    // The movement is measured before Translate replaces the old pointer position.
    sdl.motion.xrel = int16_t(where.h - mouse.h);
    sdl.motion.yrel = int16_t(where.v - mouse.v);
    Translate(sdl);
}

void PlatformInjectMouseWheel(int16_t notches) {
    SDL_Event sdl{};
    sdl.button.button = notches > 0 ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
    sdl.button.x = uint16_t(mouse.h);
    sdl.button.y = uint16_t(mouse.v);
    // Each notch is a press and a release as SDL sends them, and only the press yields an event.
    // So -3 gives three wheel events of -1, and 0 gives none.
    for (int notch = 0; notch < std::abs(notches); notch++)
        for (const uint8_t type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            sdl.type = type;
            Translate(sdl);
        }
}

namespace {
// In ticks of 1/60 second, so half a second.
constexpr uint32_t kDefaultDoubleClickTicks = 30;
uint32_t doubleClickTicks = kDefaultDoubleClickTicks;
}  // namespace

uint32_t PlatformDoubleClickTicks() { return doubleClickTicks; }
void PlatformSetDoubleClickTicks(uint32_t ticks) { doubleClickTicks = ticks; }

void PlatformInjectFocus(bool gained) {
    SDL_Event sdl{};
    sdl.type = SDL_ACTIVEEVENT;
    sdl.active.gain = gained ? 1 : 0;
    sdl.active.state = SDL_APPINPUTFOCUS;
    Translate(sdl);
}

void PlatformInjectQuit() {
    SDL_Event sdl{};
    sdl.type = SDL_QUIT;
    Translate(sdl);
}

void PlatformResetEvents() {
    // Flushed first, because translating the last SDL events can still change the state that is
    // cleared below. The two ignore settings and the double-click time are kept.
    PlatformFlushEvents(UINT32_MAX);
    std::memset(keysHeld, 0, sizeof keysHeld);
    modifiers = 0;
    injectedSdlModifiers = KMOD_NONE;
    buttonHeld = false;
    hasFocus = true;
    mouse = Point{0, 0};
}
