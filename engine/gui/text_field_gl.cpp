/*
 * Keeps a line of text with a caret, edits it by keys and pastes, and draws it clipped and
 * scrolled inside a frame. An edit changes text and calls Render to rebuild textImage; Draw shows
 * that stored picture, so text assigned from outside needs a Render before it appears. Text is
 * measured and rendered in scaled pixels, and drawing divides by mainGUI.scale to get back to
 * interface coordinates. Whether a field is selected is not stored in it: the global
 * selectedCONTROL decides, and Select sets it.
 */
#include "engine/gui/text_field_gl.h"

#include "engine/core/errors.h"
#include "engine/gl/freetype_text.h"
#include "engine/gl/gl_clip.h"
#include "engine/gl/image_buffer.h"
#include "engine/gui/gui_vars.h"
#include "engine/gui/three_piece_skin.h"
#include "engine/pixels/main_window.h"
#include "engine/text/text_encoding.h"

namespace {

constexpr float kDisabledAlpha = 0.33f;
constexpr float kTextPen = 4.0f;
// At a text size of 20 the baseline lies 7 pixels below the middle.
constexpr float kBaselineOfSize = 0.35f;  // below the texture's middle, in text sizes
constexpr float kTextMargin = 6.0f;
constexpr float kCaretWidth = 2.0f;
constexpr float kScrollShare = 0.6f;
// The count runs through nine phases, 0 to 8, and the caret shows in the first four.
constexpr uint8_t kLastBlinkPhase = 8;
constexpr uint8_t kLastShownPhase = 3;

// The editing keys, by the platform's character codes.
enum : uint8_t {
    kHome = 1,
    kEnter = 3,
    kEnd = 4,
    kBackspace = 8,
    kTab = 9,
    kPageUp = 11,
    kPageDown = 12,
    kReturn = 13,
    kEscape = 27,
    kLeftArrow = 28,
    kRightArrow = 29,
    kUpArrow = 30,
    kDownArrow = 31,
    kForwardDelete = 127,
};

// The press tracking of the text-field kind (see control_gl.h).
PressOrigin origin;

}  // namespace

TextFieldGL::TextFieldGL() : images(mainGUI.textFieldImages), hiliteImages(mainGUI.textFieldHiliteImages) {
    type = kControlTextField;
}

float TextFieldGL::TextSize() const { return mainGUI.textFieldTextSize * mainGUI.scale; }

float TextFieldGL::TextWidth(const std::string& s) const {
    return float(DrawTextWidth(ConvertCStrToUnicode(s.c_str()).c_str(), mainGUI.textFieldFont, TextSize()));
}

void TextFieldGL::Render() {
    const float s = mainGUI.scale;
    // The picture is as wide as the field or the text, whichever is wider. At scale 2 a field 100
    // wide needs 200 pixels, but text measuring 250 needs 250 + 12 = 262.
    const int16_t fw = int16_t(TextWidth(text) + kTextMargin * s);
    ImageBuffer* buffer = mainGUI.imageBuff;
    if (!buffer) {
        ErrorDialog("mainGUI.imageBuff is nil.", "TextFieldGL::Render()", 0, 1);
        // Without the buffer textImage keeps its previous picture.
        return;
    }
    const float fieldWidth = s * float(textRect.right - textRect.left);
    Rect r{0, 0, 0, 0};
    r.right = float(fw) > fieldWidth ? fw : int16_t(fieldWidth);
    r.bottom = int16_t(s * float(textRect.bottom - textRect.top));
    // The buffer belongs to mainGUI and is reused by each Render, so old contents are cleared
    // first.
    buffer->Clear();
    buffer->color.Reset();
    const float baseline = float(r.bottom / 2) + kBaselineOfSize * TextSize();
    DrawText(buffer, ConvertCStrToUnicode(text.c_str()).c_str(), mainGUI.textFieldFont, TextSize(), kTextPen,
             baseline, kAlignLeft);
    textImage.Update(*buffer, r);
    textImage.hasAlpha = 1;
}

Rect TextFieldGL::GetCaret() {
    const float s = mainGUI.scale;
    const float w = TextWidth(text.substr(0, size_t(caret)));
    Rect r;
    // Dividing by the scale brings the measured width back to interface units: with textRect.left
    // 50, scale 2 and 60 pixels of text before the caret, the left edge is 50 + 4 + 30 = 84.
    // Scrolling is not included; Draw subtracts it.
    r.left = int16_t(float(textRect.left) + kTextPen + w / s);
    r.top = textRect.top;
    r.right = int16_t(r.left + int16_t(kCaretWidth * s));
    r.bottom = int16_t(r.top + (textRect.bottom - textRect.top));
    return r;
}

// Gives 0.6 of the overflow in scaled pixels: text of 300 in a field of 200 yields 60. Draw does
// not use this; it scrolls by the caret's position.
int16_t TextFieldGL::GetOffset() {
    const float over =
        kScrollShare * (TextWidth(text) - mainGUI.scale * float(textRect.right - textRect.left));
    return over < 0 ? 0 : int16_t(over);
}

void TextFieldGL::Animate() {
    blinkCount = blinkCount > kLastBlinkPhase - 1 ? 0 : uint8_t(blinkCount + 1);
    if (flashCount) flashCount--;
}

void TextFieldGL::Select() {
    selectedCONTROL = this;
    caret = int16_t(text.size());
    // Phase 0 shows the caret at once instead of waiting for the next blink.
    blinkCount = 0;
}

void TextFieldGL::InsertText(const char* inserted) {
    // The caret must lie between 0 and the text's length, since std::string::insert throws beyond
    // the end. Code that shortens text directly has to move the caret too.
    text.insert(size_t(caret), inserted);
    Render();
    caret = int16_t(caret + std::string(inserted).size());
}

void TextFieldGL::DrawFrame(ImageGL* pieces) {
    // A field 40 high with a middle picture 20 high draws its pieces at scale 2. The height is a
    // divisor, so both callers check that it is above zero first.
    const float ratio = float(rect.bottom - rect.top) / float(pieces[1].Height());
    DrawThreePieceSkin(pieces, rect, SkinLayout{ratio, 0.0f, false}, 0);
}

// Sets the colour in both cases, because a tint left on a shared picture would show up in the next
// field drawn with it.
void TextFieldGL::SetBrightOrHilite(ImageGL* image) {
    if (flashCount) {
        image->red = mainGUI.hiliteColor.r;
        image->green = mainGUI.hiliteColor.g;
        image->blue = mainGUI.hiliteColor.b;
    } else {
        image->SetBright(1.0f);
    }
}

void TextFieldGL::Draw() {
    if (images[1].Height() > 0) {
        SetSkinLook(images, 1.0f, enabled ? 1.0f : kDisabledAlpha);
        DrawFrame(images);
    }
    const Rect caretRect = GetCaret();
    ClipRectGL(&textRect);
    const float s = mainGUI.scale;
    Rect r{textRect.top, textRect.left, int16_t(textRect.top + int16_t(float(textImage.Height()) / s)),
           int16_t(textRect.left + int16_t(float(textImage.Width()) / s))};
    SetBrightOrHilite(&textImage);
    int16_t m = 0;
    // Scrolls just far enough to bring the caret's right edge to the field's: caret right 230 and
    // textRect.right 200 shift text and caret left by 30. An unselected field shows its text from
    // the start.
    if (selectedCONTROL == this && textRect.right < caretRect.right)
        m = int16_t(caretRect.right - textRect.right);
    r.left = int16_t(r.left - m);
    r.right = int16_t(r.right - m);
    textImage.Draw(r);
    // Ends the clipping to textRect before the caret and the hilite frame are drawn, and before
    // the early return, so that later drawing is not cut off either.
    ClipRectGL(&mainRECT);
    if (selectedCONTROL != this) return;
    if (blinkCount <= kLastShownPhase) {
        SetBrightOrHilite(&mainGUI.caretImage);
        mainGUI.caretImage.Draw(
            Rect{caretRect.top, int16_t(caretRect.left - m), caretRect.bottom, int16_t(caretRect.right - m)});
    }
    DrawHilite();
}

void TextFieldGL::DrawHilite() {
    if (hiliteImages[1].Height() <= 0) return;
    for (int i = 0; i < 3; i++) SetBrightOrHilite(&hiliteImages[i]);
    DrawFrame(hiliteImages);
}

TextFieldGL* TextFieldGL::HandleInput(UserInput* input, int8_t key) {
    if (!enabled) return nullptr;
    if (RectIsEmpty(hotRect)) hotRect = rect;
    if (TrackPress(this, *input, &origin).taken) Select();

    // Taken after a possible Select but before the edit, so the key sounds play where the caret
    // stood when the key arrived.
    const Rect caretRect = GetCaret();
    if (selectedCONTROL != this || key == 0) return this;
    // Made unsigned because Mac Roman bytes above 127 arrive as negative int8_t values.
    const uint8_t code = uint8_t(key);
    const int16_t length = int16_t(text.size());
    switch (code) {
        case kBackspace:
            if (caret > 0) {
                text.erase(size_t(caret - 1), 1);
                // Render does not read the caret, so the caret may follow afterwards.
                Render();
                caret--;
                PlayControlSound(deleteSound, CentreOf(caretRect));
            }
            break;
        case kForwardDelete:
            if (caret < length) {
                text.erase(size_t(caret), 1);
                Render();
                PlayControlSound(deleteSound, CentreOf(caretRect));
            }
            break;
        case kLeftArrow:
            if (caret > 0) caret--;
            break;
        case kRightArrow:
            if (caret < length) caret++;
            break;
        case kUpArrow:
            caret = 0;
            break;
        case kDownArrow:
            caret = length;
            break;
        // These keys are swallowed so that their codes do not end up as characters in the text.
        case kHome:
        case kEnter:
        case kEnd:
        case kTab:
        case kPageUp:
        case kPageDown:
        case kReturn:
        case kEscape:
            break;
        // Every code not listed above is inserted as one byte, including those from 128 up.
        default: {
            text.insert(size_t(caret), 1, char(code));
            Render();
            caret++;
            PlayControlSound(typeSound, CentreOf(caretRect));
        }
    }
    // Restarts the blink, so the caret is visible right after a key, even one that changed
    // nothing.
    blinkCount = 0;
    return this;
}

void PasteTextGL(const char* text) {
    // The type check makes the downcast valid; with nothing selected or another control selected
    // the paste is dropped.
    if (selectedCONTROL && selectedCONTROL->Type() == kControlTextField)
        static_cast<TextFieldGL*>(selectedCONTROL)->InsertText(text);
}
