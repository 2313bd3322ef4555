// The resources every GL control shares, in one record (mainGUI): the skins,
// the click sounds, the fonts and sizes of the titles, the buffer titles and
// texts are rendered in, the scale every control picture is drawn at and the
// hilite colour. The control constructors point into it; the game fills it
// once at start-up, and a member it leaves empty draws or plays nothing.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/app/mouse_input.h"
#include "engine/gl/image_gl.h"
#include "engine/sound/al_sound.h"

class ImageBuffer;

// A colour in floats without alpha, 1.0 being full.
struct RGBColorF {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;

    void Reset() { r = g = b = 1.0f; }
};

constexpr float kDefaultTitleSize = 12.0f;

struct GUIVars {
    ImageGL cursorImage;
    ImageBuffer* imageBuff = nullptr;  // where titles and texts are rendered
    float scale = 1.0f;                // every control picture's size is multiplied by it

    ImageGL buttonImages[3];  // left end, middle tile, right end
    ALSound buttonSound;
    FT_Face buttonFont = nullptr;
    float buttonTextSize = kDefaultTitleSize;
    PointF buttonTextScale{1.0f, 1.0f};    // v: the title texture's height in text sizes
    PointF buttonTextOffset{1.0f, 1.0f};   // the pen's offset in the title texture
    PointF buttonTitleOffset{1.0f, 1.0f};  // the drawn title's offset from the button's centre

    ImageGL checkboxImages[2];  // off, on
    ImageGL radioImages[2];     // off, on
    ALSound checkboxSound;      // check boxes and radio buttons
    FT_Face checkboxFont = nullptr;
    float checkboxTextSize = kDefaultTitleSize;
    PointF checkboxTextOffset{1.0f, 1.0f};

    ImageGL sliderImages[3];  // left end, middle tile, right end
    ImageGL thumbImage;
    ImageGL sliderVerticalImages[3];  // top end, middle tile, bottom end
    ALSound sliderSound;

    ImageGL textFieldImages[3];
    ImageGL caretImage;
    ImageGL textFieldHiliteImages[3];
    FT_Face textFieldFont = nullptr;
    float textFieldTextSize = kDefaultTitleSize;

    ImageGL listArrowImage;  // pointing up; drawn flipped for the down arrow
    ALSound listSelectSound;
    ALSound listScrollSound;

    RGBColorF hiliteColor{1.0f, 0.0f, 0.0f};
};

extern GUIVars mainGUI;
