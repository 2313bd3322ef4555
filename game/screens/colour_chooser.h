// The colour chooser: the small overlay in which the player picks one of the
// hero's colours. A dot dragged on a colour wheel gives the hue (its angle,
// counter-clockwise from the right) and the saturation (its distance from
// the centre, full at the rim 63 pixels out); a vertical slider gives the
// brightness, and Reset moves the dot to the centre (a grey). Every change
// is written at once into the caller's colour and flags it, so the caller
// shows the hero in the new colour while the chooser is open; "Set" keeps
// the colour, "Cancel" writes back the colour it opened on (and flags that
// too). Escape presses "Cancel", Return and keypad Enter press "Set".
//
// The chooser only takes the pointer while the cursor shows, and it sets
// no focus, moves no pointer and changes no cursor of its own: its opener
// (the configuration screen) runs with the cursor on show.
#pragma once

#include <cstdint>

#include "engine/gui/button_gl.h"
#include "engine/gui/overlay_screens.h"
#include "engine/gui/slider_gl.h"
#include "game/core/globals.h"
#include "game/screens/game_buttons.h"
#include "platform/types.h"

// The wheel with its dot. Its input and drawing are called by the chooser.
class ColorWheel : public ControlGL {
public:
    using ControlGL::HandleInput;
    // A press that begins inside the wheel and within 64 pixels of its
    // centre grabs the dot; the dot then follows the pointer while the
    // button is held (along the rim when the pointer leaves the wheel). The
    // wheel on every frame of such a drag and on the frame of its release;
    // nil otherwise. A press request presses the wheel at its centre.
    ColorWheel* HandleInput(UserInput* input);
    // The shadow, the wheel at the brightness the chooser set, the dot.
    void Draw();
    // The dot's offsets from the angle and distance.
    void PlotDot();

    ShadowImage wheelImage;  // "Interface/ColorWheel", "Interface/ColorWheel-Shadow"
    ImageGL dotImage;        // "Interface/Dot"
    int16_t dotV = 0;        // the dot's offset from the wheel's centre
    int16_t dotH = 0;
    int16_t angle = 0;     // whole degrees, 0 right, growing clockwise on screen
    int16_t distance = 0;  // 0 to 63 pixels from the centre
};

class ChooseColorScreen : public ScreenGL {
public:
    // Opens on the caller's colour and flag, the frame centred at (h, v)
    // (0 in either: the view's centre, vertically 24 above it). A nil colour
    // or flag places the frame but opens nothing.
    void Open(RGBColor* color, uint8_t* changed, int16_t h, int16_t v);
    void Process() override;
    // Over the view as it is: the view is not dimmed.
    void Draw() override;

    ShadowImage frameImage;  // "Interface/Alert-Small" and its shadow
    ColorWheel wheel;
    ButtonGL buttons[2];  // "Set", "Cancel"
    SliderGL brightnessSlider;
    FlatButton resetButton;      // "Interface/Controls/Reset"
    float brightness = 0;        // the value, 0 to 1
    RGBColor* target = nullptr;  // the caller's colour, written live
    RGBColor savedColor{};       // the colour at opening
    uint8_t* changed = nullptr;  // the caller's flag: set, never cleared here

private:
    void LayOutControls();
    // The dot, the brightness and the slider from the colour.
    void ShowColor(const RGBColor& color);
    // The wheel's angle and distance and the brightness into the target.
    void WriteColor();
};

extern ChooseColorScreen chooseColorSCREEN;
