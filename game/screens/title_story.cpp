#include "game/screens/title_story.h"

#include <cstring>

#include "engine/gl/freetype_text.h"
#include "engine/gl/gl_fader.h"
#include "engine/gl/image_buffer.h"
#include "engine/gui/gui_vars.h"
#include "engine/text/strings.h"
#include "game/core/game_fonts.h"

TitleVars titleVARS;
TitleCaption titleCAPTION;

namespace {
// Each caption's hold, until q exceeds it: 5.5 s to 54.5 s into the music.
constexpr int16_t kHoldUntil[8] = {22, 50, 76, 103, 131, 160, 188, 218};
constexpr int8_t kFullBright = 24;
constexpr uint8_t kFadingIn = 1, kFadingOut = 255;

// The story in eight parts; part 5 keeps its top line empty.
constexpr const char* kStory[8][3] = {
    {"In an age of magic the castle", "of Vantrel glowed beneath", "the full moon."},
    {"For centuries the Black Knight", "dwelt within its walls, and fear", "spread over the countryside."},
    {"One autumn evening a traveller", "wandered into the village", "below the castle."},
    {"He named himself Prince Halvek", "and vowed to vanquish", "the Black Knight."},
    {"The villagers cheered as Halvek", "set off along the road", "to the castle gate."},
    {"", "The prince was never", "seen again."},
    {"Only tales of his bravery", "remained in the village", "... until now."},
    {"A new hero has come to face", "the castle of Vantrel and", "destroy the Black Knight."},
};
// The size a caption line is drawn at: its own, unless the line, measured in
// the face it is drawn in, would run past the caption's edges (a face wider
// than the caption was laid out for); it is then drawn just small enough to
// fit with a margin on both sides.
float FittedSize(const char* text, float size, int16_t captionWidth) {
    constexpr float kMargin = 8.0f;
    const int32_t width = DrawTextWidth(text, blackchanceryFONT[0], size);
    const float room = float(captionWidth) - 2.0f * kMargin;
    return width > room ? size * room / float(width) : size;
}
}  // namespace

void BuildStoryText(char part) {
    if (part < 0 || part > 7) return;
    for (int line = 0; line < 3; line++) CToPStr(kStory[int(part)][line], titleCAPTION.textStr[line]);
}

void RenderStoryText() {
    const float scale = mainGUI.scale;
    const Rect& place = titleVARS.storyRect;
    const Rect area{0, 0, int16_t(float(place.bottom - place.top) / scale),
                    int16_t(float(place.right - place.left) / scale)};
    ImageBuffer& buffer = *mainGUI.imageBuff;
    buffer.Clear();
    buffer.color = RGBAColorF{1.0f, 1.0f, 1.0f, 1.0f};
    for (int line = 0; line < 3; line++) {
        char text[256];
        PToCStr(titleCAPTION.textStr[line], text);
        DrawText(&buffer, text, blackchanceryFONT[0], FittedSize(text, 20.0f / scale, area.right),
                 float(area.right) / 2.0f, float(27 + 36 * line), kAlignCentre);
    }
    ImageGL& image = titleVARS.storyImage;
    image.New(buffer, area);
    image.hasAlpha = 1;
    image.red = 243.0f / 255.0f;
    image.green = 1.0f;
    image.blue = 211.0f / 255.0f;
}

void ProcessTitleText(int32_t q, uint8_t titleShown, uint8_t titleDone) {
    TitleCaption& c = titleCAPTION;
    if (!(Brightness_GL() == 255 || titleShown || titleDone) || c.curText > 7) return;
    if (c.textBright == 0) {
        c.curText++;
        if (c.curText > 7) {
            titleVARS.storyShown = 0;
        } else {
            BuildStoryText(char(c.curText));
            RenderStoryText();
            c.fadeDir = uint8_t(-c.fadeDir);
            titleVARS.storyShown = 1;
            c.textDelay = kHoldUntil[c.curText];
        }
    }
    if (c.textBright == kFullBright && q > c.textDelay) c.fadeDir = kFadingOut;
    if (c.fadeDir == kFadingOut && c.textBright > 0) c.textBright--;
    if (c.fadeDir == kFadingIn && c.textBright <= kFullBright - 1) c.textBright++;
}

void DrawTitleStory() {
    if (titleVARS.storyShown) titleVARS.storyImage.Draw(titleVARS.storyRect);
}
