#include "game/screens/letterbox.h"

#include <cstring>
#include <vector>

#include "engine/app/startup.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/core/call_trace.h"
#include "engine/pixels/graphics_hooks.h"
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
#include "game/herofile/hero_stats.h"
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

// The status bar's pixels in a 16-bit map, row by row.
class BarPixels {
public:
    void Take(PixMapHandle map) {
        pixels.resize(size_t(kWidth) * size_t(Bar().bottom - Bar().top));
        EachRow(map, [this](uint16_t* row, size_t at) { std::memcpy(&pixels[at], row, kWidth * 2); });
    }
    void PutInto(PixMapHandle map) const {
        EachRow(map, [this](uint16_t* row, size_t at) { std::memcpy(row, &pixels[at], kWidth * 2); });
    }
    bool operator==(const BarPixels& other) const { return pixels == other.pixels; }
    // Whether the two agree inside the rectangle (in the map's coordinates).
    bool SameIn(const BarPixels& other, const Rect& area) const {
        for (int16_t v = area.top; v < area.bottom; v++)
            if (std::memcmp(&pixels[At(area.left, v)], &other.pixels[At(area.left, v)],
                            size_t(area.right - area.left) * 2) != 0)
                return false;
        return true;
    }
    void CopyIn(const BarPixels& from, const Rect& area) {
        for (int16_t v = area.top; v < area.bottom; v++)
            std::memcpy(&pixels[At(area.left, v)], &from.pixels[At(area.left, v)], size_t(area.right - area.left) * 2);
    }

private:
    static constexpr int16_t kWidth = 640;
    static const Rect& Bar() { return statusBAR.barRect; }
    static size_t At(int16_t h, int16_t v) { return size_t(v - Bar().top) * kWidth + size_t(h - Bar().left); }
    template <class Visit>
    static void EachRow(PixMapHandle map, Visit visit) {
        const PixMap& m = **map;
        for (int16_t v = Bar().top; v < Bar().bottom; v++)
            visit(reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(m.baseAddr) +
                                              ptrdiff_t(v - m.bounds.top) * PixMapStride(&m)) +
                      (Bar().left - m.bounds.left),
                  At(Bar().left, v));
    }

    std::vector<uint16_t> pixels;
};

// The bar's number fields, each with the drawing the composed bar gives it.
// Each drawing restores its whole field before drawing in it.
struct NumberField {
    Rect StatusBar::*rect;
    void (*draw)();
};
const NumberField kNumberFields[] = {
    {&StatusBar::rocksRect, DisplayRocks},  {&StatusBar::livesRect, [] { DisplayLives(0); }},
    {&StatusBar::elixirsRect, DisplayElixirs}, {&StatusBar::warpsRect, DisplayWarps},
    {&StatusBar::keysRect, DisplayKeys},    {&StatusBar::bombsRect, DisplayBombs},
    {&StatusBar::gasRect, DisplayGas},      {&StatusBar::scoreRect, DisplayScore},
    {&StatusBar::timeRect, DisplayTime},    {&StatusBar::healthRect, [] { HeroHealth(0); }},
};

// The status bar under the bottom band. The band veils it at every frame,
// so it must be put back before each veil; composing it (its back and every
// field, the level's name above all) costs more than the rest of the
// letterbox, and in a story scene little of it changes. So it is composed
// once and kept, with the pixels the frame then leaves there (veiled, under
// the story lines) and the bar pictures it was composed from, and put back
// from that copy. A number field drawn since (its value changed, the clock
// moved on, a glow) restores its whole field first, so its field differs
// from what the frame left: put back, the kept bar has that field drawn
// again as composing draws it. Anything else drawn on the bar since, or
// other bar pictures, and the bar is composed anew. Put back, it leaves the
// build port's pen and colour as composing it did.
class BarUnderBands {
public:
    void PutBack() {
        if (kept && OnlyNumbersDrawnSince()) {
            composed.PutInto(buildPMAP);
            // Composing draws no field over a defeated knight's bar.
            if (!redrawn.empty() && !bknightDEFEAT) {
                for (const NumberField* field : redrawn) field->draw();
                composed.Take(buildPMAP);
            }
            redrawn.clear();
            if (GWorld* port = GetPixMapGWorld(buildPMAP)) port->pen = pen, port->foreColor = fore;
            return;
        }
        redrawn.clear();
        const Rect& bar = statusBAR.barRect;
        CopyBits(statusPMAP, buildPMAP, &bar, &bar, srcCopy, nullptr);
        DrawStatusBar();
        composed.Take(buildPMAP);
        status.Take(statusPMAP);
        back.Take(backPMAP);
        if (const GWorld* port = GetPixMapGWorld(buildPMAP)) pen = port->pen, fore = port->foreColor;
        kept = true;
    }
    // Called once the letterbox is drawn: the bar as the frame leaves it.
    void NoteLeft() { left.Take(buildPMAP); }

private:
    // Whether the bar pictures are those it was composed from and nothing
    // but number fields was drawn on the bar since the last frame; those
    // go into `redrawn`.
    bool OnlyNumbersDrawnSince() {
        BarPixels now;
        now.Take(statusPMAP);
        if (!(now == status)) return false;
        now.Take(backPMAP);
        if (!(now == back)) return false;
        now.Take(buildPMAP);
        BarPixels expected = left;
        for (const NumberField& field : kNumberFields) {
            const Rect& rect = statusBAR.*field.rect;
            if (now.SameIn(left, rect)) continue;
            expected.CopyIn(now, rect);
            redrawn.push_back(&field);
        }
        return now == expected;
    }

    bool kept = false;
    BarPixels composed, left, status, back;
    std::vector<const NumberField*> redrawn;
    Point pen{};
    RGBColor fore{};
};

BarUnderBands barUNDERBANDS;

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
        barUNDERBANDS.PutBack();
        const Rect top{0, 0, kBandHeight, 640};
        const Rect bottom{int16_t(480 - kBandHeight), 0, 480, 640};
        Veil(top, kBlack, letterboxAlpha);
        Veil(bottom, kBlack, letterboxAlpha);
    }
    if (whiteFade > 0) {
        CopyBits(savePMAP, buildPMAP, &statusBAR.barRect, &statusBAR.barRect, srcCopy, nullptr);
        Veil(mainRECT, kWhite, whiteFade);
    }
    if (storyMODE) DrawStoryLines();
    if (letterboxOn) barUNDERBANDS.NoteLeft();
}
