// The game's picture buttons: push buttons that keep all of ButtonGL's
// behaviour (press tracking, click sound, keyboard and joystick focus) and
// draw one picture, held in the title image, instead of the three-part skin
// and a rendered title.
//
// A flat button (the window button, the picture buttons of the list, levels
// and colour screens) answers a press by lifting and lightening its picture
// for a few frames: its owner gives ControlGL::HandleInput a highlight value
// (4), which the press offset takes while the button is held, and calls
// Animate once a frame to bring it back to 0. A book button (the handbook's)
// darkens in place. The press offset is the buttons' highlight counter and
// hilite their pressed flag. Drawing leaves the picture at the brightness
// last used and its alpha as it found it.
#pragma once

#include "engine/gui/button_gl.h"

class FlatButton : public ButtonGL {
public:
    // Held or highlighted with counter n: moved right and down by n / 4
    // pixels and drawn n / 10 toward white; a quarter of the alpha while
    // disabled; nothing while hidden.
    void Draw() override;
    // The highlight counter one closer to 0.
    void Animate();
};

class BookButton : public ButtonGL {
public:
    // Held or highlighted with counter n: n / 20 darker, never moved; 0.7
    // of the alpha while disabled (away from the pointer); nothing while
    // hidden or with an empty rectangle.
    void Draw() override;
};

// The picture with a hard drop shadow: a black silhouette at shadowAlpha
// moved by (dh, dv), then the picture itself; leaves it at brightness and
// alpha 1.
void DrawWithShadow(ImageGL* image, const Rect* rect, int8_t dh, int8_t dv, float shadowAlpha);
