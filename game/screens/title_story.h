// The title's story: eight captions of up to three centred lines that fade
// in and out over the lower middle of the night scene, each held until the
// quarter second of the title music its table gives.
#pragma once

#include <cstdint>

#include "engine/gl/image_gl.h"
#include "platform/types.h"

struct TitleVars {
    ImageGL storyImage;  // the rendered caption
    uint8_t storyShown = 0;
    Rect storyRect{360, 136, 432, 456};  // 320 x 72
};
extern TitleVars titleVARS;

// The caption state: the caption shown (0-7, -1 before the first), fading in
// (1) or out (255), its opacity in 24ths and its hold limit in quarter
// seconds. It runs once a program run.
struct TitleCaption {
    int8_t curText = -1;
    uint8_t fadeDir = 255;
    int8_t textBright = 0;
    int16_t textDelay = 0;
    Str255 textStr[3]{};  // the lines, top first
};
extern TitleCaption titleCAPTION;

// The three lines of part 0-7; any other part changes nothing.
void BuildStoryText(char part);
// The lines into the caption picture, white, tinted pale gold.
void RenderStoryText();
// One loop of the caption's fades, q in quarter seconds of the music; the
// caption acts only once the scene is fully bright, the title is shown or
// the sequence is ending.
void ProcessTitleText(int32_t quarterSeconds, uint8_t titleShown, uint8_t titleDone);
// Every presented frame: the caption over the scene while one is shown.
void DrawTitleStory();
