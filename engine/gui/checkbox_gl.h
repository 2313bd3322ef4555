// Check boxes and radio buttons: a box picture (off or on by value) with a
// shadowed title to its right. A click is reported by ControlGL::HandleInput
// and changes nothing: the owner toggles a check box, and sets the values of
// a group of radio buttons itself.
#pragma once

#include "engine/gui/control_gl.h"

class CheckboxGL : public ControlGL {
public:
    CheckboxGL();

    // The check-box sound (radio buttons too).
    void PlaySound() override;
    virtual void Process() {}
    // The width follows the title: box + title + 8 pixels, scaled.
    virtual void AutoResize();
    // Renders the title, then resizes.
    virtual void Render();
    // The box, then the title.
    virtual void Draw();
    virtual void DrawTitle();

    ImageGL* images;  // off, on; shared
};

class RadioGL : public CheckboxGL {
public:
    RadioGL();
};

// Renders the control's title with the check-box font into its title
// picture; nothing without an image buffer.
void RenderCheckboxTitle(ControlGL* control);
