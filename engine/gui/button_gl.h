// The push button: a three-piece skin stretched to its rectangle with a drop
// shadow, darker and shifted while pressed, faded while disabled, and a
// centred title rendered once per change (or an icon in its place). A click
// is reported by ControlGL::HandleInput; the press sound plays as the press
// begins.
#pragma once

#include "engine/gui/control_gl.h"

class ButtonGL : public ControlGL {
public:
    ButtonGL();

    void PlaySound() override;
    virtual void Process() {}
    // Renders the title into the title picture (after SetTitle).
    virtual void Render();
    // The skin, then the title.
    virtual void Draw();
    // The title (or icon) centred in rect, shifted by the offset.
    virtual void DrawTitle(int8_t offset);

    ImageGL* images;  // left end, middle tile, right end; shared
    ALSound* sound;   // nil plays nothing
};

// Renders the text with the button font into the image: a texture the text
// width + 3m wide and size x scale high, m the size / 8. The rendered
// rectangle; the empty one without an image buffer (nothing changes then).
Rect RenderButtonTitle(ImageGL* image, const char* text);
