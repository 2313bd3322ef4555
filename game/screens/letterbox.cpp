#include "game/screens/letterbox.h"

#include "engine/app/startup.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/port_stack.h"
#include "engine/pixels/quickdraw_text.h"
#include "game/bosses/boss_effects.h"
#include "game/core/game_fonts.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/status_bar.h"
#include "game/screens/status_drawing.h"
#include "game/screens/story_text.h"
#include "platform/toolkit/pen.h"
#include "platform/toolkit/text.h"

namespace {

constexpr int16_t kBlack = 0;
constexpr int16_t kWhite = 0x7FFF;
constexpr int16_t kBandHeight = 48;
constexpr int16_t kLineColour = 103;

// The rectangle of the view covered by the colour at alpha/32.
void Veil(const Rect& area, int16_t colour, int8_t alpha) {
    RGBAColor16 levels;
    levels.alpha = alpha;
    CopySpriteRGB({.sprite = {.srcPmap = buildPMAP, .dstPmap = buildPMAP, .srcRect = &area, .dstRect = &area,
                              .clipRect = &mainRECT},
                   .colorIndex = colour,
                   .levels = &levels});
}

void DrawStoryLines() {
    PushPort();
    SetPort_PixMap(buildPMAP, nullptr);
    PushTextParams();
    ForeColorOfIndex(kLineColour);
    TextFont(appleChanceryFONT);
    TextSize(14);
    constexpr int16_t kBaselines[] = {450, 470};
    for (uint32_t line = 0; line < 2 && line < storyTEXT.Size(); line++) {
        MoveTo(8, kBaselines[line]);
        DrawString(storyTEXT[line].text);
    }
    RGBForeColor(&blackRGB);
    PopTextParams();
    PopPort();
}

}  // namespace

void DrawLetterbox() {
    TraceCall("DrawLetterbox");
    if (!StatusBarDrawable()) return;
    if (letterboxOn) {
        CopyBits(statusPMAP, buildPMAP, &statusBAR.barRect, &statusBAR.barRect, srcCopy, nullptr);
        DrawStatusBar();
        const Rect top{0, 0, kBandHeight, 640};
        const Rect bottom{int16_t(480 - kBandHeight), 0, 480, 640};
        Veil(top, kBlack, letterboxAlpha);
        Veil(bottom, kBlack, letterboxAlpha);
    }
    if (whiteFade > 0) {
        CopyBits(savePMAP, buildPMAP, &statusBAR.barRect, &statusBAR.barRect, srcCopy, nullptr);
        Veil(mainRECT, kWhite, whiteFade);
        whiteFade--;
    }
    if (storyMODE) DrawStoryLines();
}
