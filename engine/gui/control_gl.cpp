/*
 * Turns mouse state into presses that belong to one control at a time. Controls share
 * pressedCONTROL and firstCONTROL, so each HandleInput or TrackPress call depends on those made
 * before it. A press is taken while the button is down and reported on release, if the control is
 * still highlighted.
 */
#include "engine/gui/control_gl.h"

#include <cstring>

#include "engine/math/geometry.h"
#include "engine/sound/al_sources.h"

ControlGL* pressedCONTROL = nullptr;
ControlGL* navCONTROL = nullptr;
ControlGL* firstCONTROL = nullptr;
ControlGL* selectedCONTROL = nullptr;
void (*controlSoundHOOK)(const ALSound* sound) = nullptr;

namespace {
// The current press may still start a press of a plain control.
uint8_t goodOrigin = 1;
}  // namespace

ControlGL::~ControlGL() {
    // Otherwise the shared pointers would outlive the control.
    for (ControlGL** global : {&pressedCONTROL, &navCONTROL, &firstCONTROL, &selectedCONTROL})
        if (*global == this) *global = nullptr;
}

void ControlGL::Reset() {
    hilite = 0;
    holdPress = 0;
    pressOffset = 0;
    type = kControlPlain;
    pressRequest = 0;
    iconImage = nullptr;
    rect = Rect{32, 32, 48, 64};
    hotRect = Rect{0, 0, 0, 0};
    enabled = 1;
    visible = 1;
    value = 0;
    minValue = 0;
    maxValue = 100;
    title.clear();
}

void ControlGL::Press(uint8_t flag) {
    if (enabled && visible) pressRequest = flag;
}

void ControlGL::SetTitle(const char* text) {
    // A title that is too long is dropped whole and the old one stays.
    if (std::strlen(text) > kMaxTitleLength) return;
    title = text;
}

ControlGL* ControlGL::HandleInput(UserInput* input, int8_t offset, uint8_t hold) {
    if (!enabled || !visible) return nullptr;
    const bool borrowed = RectIsEmpty(hotRect);
    // An empty hotRect borrows rect for this call and is emptied again at the end, so it follows a
    // control that moves.
    if (borrowed) hotRect = rect;
    ControlGL* result = nullptr;

    if (pressRequest) {
        // Changes the caller's input, so controls handled later with it see this press too.
        input->down = 1;
        input->where = CentreOf(hotRect);
        pressRequest = 0;
        goodOrigin = 1;
    }
    // A held press survives the button going up until holdPress is cleared.
    if (input->down == 0 && holdPress == 0) {
        if (pressedCONTROL == this) {
            // Highlight still on means the pointer was last seen inside, which makes this a click.
            if (hilite) result = this;
            hilite = 0;
            pressedCONTROL = nullptr;
        }
        firstCONTROL = nullptr;
        goodOrigin = 1;
    }
    if (input->down == 1) {
        if (PointInside(input->where, hotRect) && goodOrigin) {
            if (!pressedCONTROL || pressedCONTROL == this) {
                if (pressedCONTROL != this) {
                    PlaySound();
                    goodOrigin = 1;
                }
                pressedCONTROL = this;
                navCONTROL = this;
                hilite = 1;
                holdPress = hold;
                pressOffset = offset;
            }
        } else {
            // Leaving the rect drops the highlight but not the press, so coming back restores it.
            hilite = 0;
            // This control saw the press first and, one round later, nobody has taken it: it began
            // on empty space. Dragging onto a control then starts nothing until release.
            if (firstCONTROL == this && !pressedCONTROL) goodOrigin = 0;
        }
    }
    if (input->down && !firstCONTROL) firstCONTROL = this;
    if (borrowed) hotRect = Rect{0, 0, 0, 0};
    return result;
}

// The same rules for controls that keep their own origin. It tests rect, not hotRect, and leaves
// sound and highlighting of a taken press to the caller.
PressStep TrackPress(ControlGL* control, const UserInput& input, PressOrigin* origin) {
    PressStep step;
    if (input.down == 0) {
        if (pressedCONTROL == control) {
            step.released = true;
            step.wasHilited = control->hilite != 0;
            control->hilite = 0;
            pressedCONTROL = nullptr;
        }
        origin->first = nullptr;
        origin->good = 1;
    }
    if (input.down == 1) {
        if (PointInside(input.where, control->rect) && origin->good) {
            if (!pressedCONTROL || pressedCONTROL == control) {
                pressedCONTROL = control;
                navCONTROL = control;
                step.taken = true;
            }
        } else {
            control->hilite = 0;
            if (origin->first == control && !pressedCONTROL) origin->good = 0;
        }
    }
    if (input.down && !origin->first) origin->first = control;
    return step;
}

uint8_t AnyControlGLPressed() { return pressedCONTROL != nullptr; }
void ClearPressedControl() { pressedCONTROL = nullptr; }
void SetNavigationControl(ControlGL* control) { navCONTROL = control; }
ControlGL* GetNavigationControl() { return navCONTROL; }

bool RectIsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

bool PointInside(Point p, const Rect& r) {
    // Right and bottom edges are outside: with left 32 and right 64, 63 is in and 64 is not, so
    // touching rects never share a point.
    return r.left <= p.h && p.h < r.right && r.top <= p.v && p.v < r.bottom;
}

void PlayControlSound(const ALSound* sound, Point at) {
    if (!sound || !sound->Buffer(0)) return;
    // The hook runs in addition to the sound, just before it.
    if (controlSoundHOOK) controlSoundHOOK(sound);
    PlaySound2D(sound->Buffer(0), NextALSource(1), &at, 1.0f, 1.0f, 0);
}
