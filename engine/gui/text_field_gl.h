// The one-line text field: a three-piece frame scaled to the field's height,
// the text rendered into its own picture and clipped to textRect, scrolled
// so that the caret stays in view, a blinking caret, a hilite frame around
// the field that takes the keys and a red flash on demand. Only the field
// in selectedCONTROL takes typed keys and pastes. The text is kept in Mac OS
// Roman bytes, as the keys arrive, and measured and drawn as UTF-8.
#pragma once

#include <string>

#include "engine/gui/control_gl.h"

class TextFieldGL : public ControlGL {
public:
    TextFieldGL();

    using ControlGL::HandleInput;
    virtual void Process() {}
    // Renders text into textImage (after the text changed).
    virtual void Render();
    // Frame, text, caret and hilite.
    virtual void Draw();
    virtual void DrawTitle() {}
    virtual void DrawHilite();
    // The caret's rectangle after the first `caret` bytes.
    virtual Rect GetCaret();
    // How far the text reaches past textRect (0 when it fits).
    virtual int16_t GetOffset();
    // Advances the caret's blink and the flash.
    virtual void Animate();
    // Takes the keys, the caret at the end.
    virtual void Select();
    virtual void InsertText(const char* text);
    // A press selects the field; the key (0 for none) edits it while it is
    // selected. The field while enabled, nil when disabled.
    virtual TextFieldGL* HandleInput(UserInput* input, int8_t key);

    ImageGL* images;        // the frame: left end, middle tile, right end
    ImageGL* hiliteImages;  // the hilite frame
    ALSound* typeSound = nullptr;
    ALSound* deleteSound = nullptr;
    std::string text;
    ImageGL textImage;
    Rect textRect{};
    int16_t caret = 0;
    uint8_t blinkCount = 0;  // 0 to 8; the caret shows at 3 or less
    uint8_t flashCount = 0;  // tinted with the hilite colour while nonzero

private:
    float TextSize() const;
    float TextWidth(const std::string& s) const;
    void DrawFrame(ImageGL* pieces);
    void SetBrightOrHilite(ImageGL* image);
};

// Inserts the text into the selected control when it is a text field.
void PasteTextGL(const char* text);
