// The video modes as an overlay: radio buttons "Normal", "Grayscale",
// "Sepia" and "Black & White", a "Mirrored" check box, "Set" and "Cancel".
// It is built with the other overlays, but nothing opens it and its choices
// are applied nowhere: players choose the video mode in the main screen's
// own video modes dialog (video_modes_dialog.h).
#pragma once

#include "engine/gui/button_gl.h"
#include "engine/gui/checkbox_gl.h"
#include "engine/gui/overlay_screens.h"
#include "game/core/globals.h"

class VideoScreen : public ScreenGL {
public:
    // Lays the overlay out with "Normal" on, opens it in front with the
    // pointer on "Set" and the cursor shown.
    void Open();
    // Escape presses "Cancel", Return and keypad Enter "Set"; while the
    // cursor shows, a radio clicked turns the others off, the check box
    // toggles, either button closes. Closing hides the cursor again.
    void Process() override;
    // Over the view as it is: the view is not dimmed.
    void Draw() override;

    ShadowImage frameImage;  // "Interface/Alert-Small" and its shadow
    ImageGL titleImage;      // "Video Modes"
    ButtonGL buttons[2];     // "Set", "Cancel"
    RadioGL modeRadios[4];   // "Normal", "Grayscale", "Sepia", "Black & White"
    CheckboxGL mirrorBox;    // "Mirrored"

private:
    void RenderTitle();
};

extern VideoScreen videoSCREEN;
