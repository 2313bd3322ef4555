// The base of every GL control and what all of them share: the record, the
// press tracking with its good-origin rule, the press request through which
// a joystick presses a control, the title, the type code and the value
// range, and the four global control pointers that tie the controls of all
// open overlays together (one holds the press, one has the focus, one text
// field takes typed keys).
//
// The good-origin rule: a press that began on no control cannot press one by
// dragging onto it. The first control handled in the frame a press begins
// becomes firstCONTROL; if no control took the press, the next frame's call
// on it clears the origin until the button is released. Each handler kind
// (plain controls, sliders, lists, text fields) keeps its own origin.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/app/mouse_input.h"
#include "engine/gl/image_gl.h"
#include "engine/math/geometry.h"
#include "engine/sound/al_sound.h"
#include "platform/types.h"

enum ControlType : int8_t {
    kControlPlain = 0,
    kControlButton = 1,
    kControlCheckbox = 2,
    kControlRadio = 3,
    kControlSlider = 4,
    kControlTextField = 5,
    kControlList = 6,
};

// Titles hold at most this many characters; longer ones are refused.
constexpr size_t kMaxTitleLength = 31;

class ControlGL {
public:
    ControlGL() { Reset(); }
    // A control that goes away no longer holds the press, the focus or the
    // typed keys (an overlay may delete its controls as it closes).
    virtual ~ControlGL();
    ControlGL(const ControlGL&) = delete;
    ControlGL& operator=(const ControlGL&) = delete;

    // Called when a press begins on the control.
    virtual void PlaySound() {}
    // Press tracking: the control when a release ends its press with the
    // mouse inside (a click), else nil. May write the input's down and
    // where (a press request); the controls handled after it see them.
    virtual ControlGL* HandleInput(UserInput* input, int8_t pressOffset, uint8_t holdPress);

    // Every field back to its starting value (the neighbours and the title
    // picture stay).
    void Reset();
    // Asks the next HandleInput to press the control at its centre; only an
    // enabled, visible control takes the request.
    void Press(uint8_t flag);
    int8_t Type() const { return type; }
    // A title of 32 or more characters is refused; the old one stays.
    void SetTitle(const char* text);
    std::string GetTitle() const { return title; }
    void Toggle() { value = value == 0 ? 1 : 0; }

    // The neighbour in each direction ("Left", "Right", "Up", "Down");
    // not owned.
    std::map<std::string, ControlGL*> navigation;
    uint8_t hilite;      // holds the press with the mouse inside
    uint8_t holdPress;   // a release does not end the press
    int8_t pressOffset;  // drawing shifts a pressed control by it
    int8_t type;
    uint8_t pressRequest;
    ImageGL titleImage;
    ImageGL* iconImage;  // drawn in place of the title when set; not owned
    Rect rect;
    Rect hotRect;  // where the control is hit; empty: rect
    uint8_t enabled;
    uint8_t visible;
    int16_t value;
    int16_t minValue;
    int16_t maxValue;
    std::string title;
};

extern ControlGL* pressedCONTROL;   // holds the mouse press
extern ControlGL* navCONTROL;       // has the keyboard and joystick focus
extern ControlGL* firstCONTROL;     // first to see the current press
extern ControlGL* selectedCONTROL;  // the text field that takes typed keys

uint8_t AnyControlGLPressed();
// Ends the press at once, without a click.
void ClearPressedControl();
void SetNavigationControl(ControlGL* control);
ControlGL* GetNavigationControl();

// The good-origin state one handler kind keeps (see the top of this file).
struct PressOrigin {
    uint8_t good = 1;
    ControlGL* first = nullptr;
};

// What one step of press tracking did to a control.
struct PressStep {
    bool released = false;  // a release ended the control's press
    bool wasHilited = false;  // ... while the mouse was inside it
    bool taken = false;     // the control took or kept the press
};

// The press tracking of a control that is pressed inside its whole rect
// and takes the focus with the press (sliders, text fields): a release ends
// its press, a press inside with a good origin takes it unless another
// control holds it, a press elsewhere clears the hilite and, on the origin's
// first control, spoils the origin until the release.
PressStep TrackPress(ControlGL* control, const UserInput& input, PressOrigin* origin);

// The platform's empty-rectangle test: right <= left or bottom <= top.
bool RectIsEmpty(const Rect& r);
// Half-open: left <= h < right and top <= v < bottom.
bool PointInside(Point p, const Rect& r);

// Plays a control's sound at the point on a free source, at full volume
// and pitch; nothing for a nil sound or one without a buffer.
void PlayControlSound(const ALSound* sound, Point at);
// A test seam: called with every control sound that plays.
extern void (*controlSoundHOOK)(const ALSound* sound);
