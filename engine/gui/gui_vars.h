// The resources the GL interface controls share: their skins, their click
// sounds, the faces and sizes of their titles and the buffer titles are
// rendered in. The game fills them once at start-up; until the controls
// themselves are built, nothing here is drawn.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/gl/image_gl.h"
#include "engine/sound/al_sound.h"

class ImageBuffer;

constexpr float kDefaultTitleSize = 12.0f;

struct GUIVars {
    ImageBuffer* imageBuffer = nullptr;  // where control titles are rendered
    ImageGL cursor;                      // the GL mouse cursor's picture
    ImageGL button[3];                   // left cap, stretchable middle, right cap
    ImageGL checkboxOff, checkboxOn;
    ImageGL radioOff, radioOn;
    ImageGL slider[3];          // horizontal track, cut like the button
    ImageGL sliderVertical[3];  // top cap, middle, bottom cap
    ImageGL thumb;
    ImageGL scrollArrow;
    ALSound buttonSound;
    ALSound checkboxSound;
    ALSound toggleSound;
    ALSound checkboxSound2;

    // Button titles.
    FT_Face buttonFace = nullptr;
    float buttonTextSize = kDefaultTitleSize;
    float buttonLineHeight = 1.0f;  // times the size
    float buttonTextOffsetV = 1.0f;
    float buttonDrawOffsetV = 1.0f;
    // Checkbox and radio titles.
    FT_Face checkboxFace = nullptr;
    float checkboxTextSize = kDefaultTitleSize;
    float checkboxTextOffsetV = 1.0f;
    // Titles are rendered at full size and drawn at this scale.
    float textPictureScale = 1.0f;
};

extern GUIVars mainGUI;
