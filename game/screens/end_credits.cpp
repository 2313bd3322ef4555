/*
 * Keeps the credits text in storyTEXT, renders it once into a picture and afterwards only moves
 * that picture. SetupCredits fills the lines and calls RenderCredits, which draws them into the
 * GUI's image buffer and makes endVARS.creditsImage from it. DrawCredits then puts the picture on
 * the frame at endVARS.creditsTop, which the end screen's animation step lowers. Rendering and
 * drawing both take the size from ColumnArea, so they have to see the same GUI scale.
 */
#include "game/screens/end_credits.h"

#include <string>

#include "engine/gl/freetype_text.h"
#include "engine/gl/image_buffer.h"
#include "engine/gui/gui_vars.h"
#include "engine/math/rect_f.h"
#include "engine/text/strings.h"
#include "game/core/game_fonts.h"
#include "game/core/globals.h"
#include "game/screens/end_vars.h"
#include "platform/toolkit/mac_roman.h"

namespace {

// Two lines of opening thanks, then nine entries, each a bullet, what is
// thanked and why, over 3, 2, 2, 2, 3, 3, 3, 2 and 4 lines; the last ends
// with a closing wish.
constexpr const char* kCredits[kCreditLines] = {
    "Thank you for playing",
    "all the way to the sea!",
    "\xA5 The engine, for drawing",
    "every room, sprite and sky",
    "one step at a time.",
    "\xA5 The sample castle, for",
    "its halls, traps and towers.",
    "\xA5 The sound layer, for the",
    "music and every footstep.",
    "\xA5 The level files, for keeping",
    "each room as it was built.",
    "\xA5 The libraries the game stands",
    "on, for windows, pictures,",
    "fonts, sound and film.",
    "\xA5 The testers, for playing",
    "each room again and again",
    "until nothing broke.",
    "\xA5 The hero files, for",
    "remembering every orb and",
    "every life along the way.",
    "\xA5 The knight's ship, for",
    "carrying two heroes home.",
    "\xA5 And you, the players, for",
    "your patience and courage.",
    "May the wind be kind to you",
    "wherever your road leads.",
};

constexpr float kColumnWidth = 275.0f, kColumnHeight = 480.0f;
constexpr float kTitleSize = 28.0f, kLineSize = 17.0f;
// Unlike the text sizes, these are not divided by the GUI scale: the last of the 26 lines is drawn
// at 72 + 27 * 25 = 747.
constexpr float kTitleTop = 40.0f, kFirstLine = 72.0f, kLineSpacing = 27.0f;
constexpr int16_t kRightMargin = 8;

// The column's size in the picture: the view's size divided by the GUI scale.
Rect ColumnArea() {
    // At a scale of 0.5 the column of 275 by 480 becomes a picture of 550 by 960; the casts drop
    // fractions.
    const float scale = mainGUI.scale;
    return Rect{0, 0, int16_t(kColumnHeight / scale), int16_t(kColumnWidth / scale)};
}

}  // namespace

void SetupCredits() {
    storyTEXT.Init(kCreditLines);
    storyTEXT.SetName("storyTEXT");
    endVARS.creditsTop = 480;
    // Stored as Pascal strings, the length in the first byte; RenderCredits reads them back that
    // way.
    for (int line = 0; line < kCreditLines; line++) CToPStr(kCredits[line], storyTEXT[uint32_t(line)].text);
    RenderCredits();
}

void RenderCredits() {
    // Without a buffer nothing is rendered and creditsImage stays as it was.
    if (!mainGUI.imageBuff) return;
    const float scale = mainGUI.scale;
    const Rect area = ColumnArea();
    ImageBuffer& buffer = *mainGUI.imageBuff;
    buffer.Clear();
    buffer.color = RGBAColorF{1.0f, 1.0f, 1.0f, 1.0f};
    const float centre = float(area.right) / 2.0f;
    DrawText(&buffer, "- Credits -", noteFONT, kTitleSize / scale, centre, kTitleTop, kAlignCentre);
    for (int line = 0; line < kCreditLines; line++) {
        // The lines are the game's Mac OS Roman text; the font draws UTF-8.
        const uint8_t* text = storyTEXT[uint32_t(line)].text;
        const std::string utf8 = MacRomanToUtf8(reinterpret_cast<const char*>(text + 1), text[0]);
        DrawText(&buffer, utf8.c_str(), noteFONT, kLineSize / scale, centre, kFirstLine + kLineSpacing * float(line),
                 kAlignCentre);
    }
    ImageGL& image = endVARS.creditsImage;
    image.New(buffer, area);
    image.hasAlpha = 1;
}

void DrawCredits() {
    const EndVars& e = endVARS;
    if (!e.creditsOn) return;
    const float scale = mainGUI.scale;
    const Rect area = ColumnArea();
    const float width = scale * float(area.right), height = scale * float(area.bottom);
    // The size is multiplied back by the scale, so at 0.5 the width is 275 again and the left edge
    // 640 - 275 - 8 = 357.
    const float left = 640.0f - width - float(kRightMargin);
    const float top = float(e.creditsTop);
    ImageGL& image = endVARS.creditsImage;
    const RectF shadow{top + 1.0f, left + 1.0f, top + 1.0f + height, left + 1.0f + width};
    // One image serves for both passes: brightness 0 makes it the black shadow, and it must be
    // back at 1 before the column is drawn.
    image.SetBright(0.0f);
    image.Draw(&shadow);
    const RectF column{top, left, top + height, left + width};
    image.SetBright(1.0f);
    image.Draw(&column);
}
