#include "game/objects/view_activation.h"

#include "engine/app/random.h"
#include "engine/blit/blit_pixel_formats.h"
#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/camera.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/dust.h"
#include "game/objects/effect_roles.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/marker_table.h"
#include "game/objects/moon_gate.h"
#include "game/objects/prop_activation.h"
#include "game/objects/slaves.h"
#include "game/objects/spark.h"
#include "game/objects/swarms.h"
#include "game/objects/view_scan.h"
#include "game/enemies/pests/pest_spawners.h"

uint16_t grubDelay;

using namespace view_pieces;

namespace {
constexpr int16_t kCell = 32;
constexpr uint8_t kWaterWall = 6;
constexpr int8_t kNoGenerator = -1;

struct Cell {
    int32_t index;
    Rect rect;
    bool inView;
};

// The gate opens in the first quarter hour after midnight and shuts outside
// it, unless the hero has once opened it (the shield room's flag, which the
// hero file keeps).
void MoonGates(const Cell& cell) {
    const uint16_t gate = mainLEVEL.GetPiece(kGateLayer, cell.index);
    const bool midnight = gameTIME.hour == 0 && gameTIME.minute <= 14;
    if (gate == kShutGate && midnight) OpenMoonGate(cell.index);
    if (gate == kOpenGate && !midnight && !heroFILE.vtShieldOpen) CloseMoonGate(cell.index);
}

// One motionless spark on each water cell in view, every call.
void WaterGlint(const Cell& cell) {
    const uint16_t surface = mainLEVEL.GetPiece(kWaterLayer, cell.index);
    if (!IsGlint(surface) || !cell.inView) return;
    if (WallPixel(&mainLEVEL, CentreH(cell.rect), int16_t(cell.rect.top + 4)) != kWaterWall) return;
    const uint32_t r4 = RandomOf(4);
    const uint32_t r32 = RandomOf(32);
    DoSparks(1, 0, 0, QuickRGBA16(31, 31, 31, 16), int16_t(cell.rect.left + (r32 & 31)),
             int16_t(cell.rect.top + 4 + (r4 & 3)), 1, -1, 0, 1);
}

int8_t LeafDirection() { return RandomOf(2) & 1 ? -1 : 1; }

// A leaf at a random point of the cell: direction, then row, then column.
void LeafInCell(const Rect& r) {
    const int8_t direction = LeafDirection();
    const auto v = int16_t(r.top + (RandomOf(32) & 31));
    const auto h = int16_t(r.left + (RandomOf(32) & 31));
    DoLeaf(h, v, direction);
}

// The top row of cells that overlap the view.
bool InTopRowOfView(const Cell& cell) {
    const int16_t viewTop = mainLEVEL.viewRect.top;
    return cell.inView && cell.rect.top > viewTop - kCell && cell.rect.top <= viewTop;
}

void Roots(const Cell& cell, uint16_t marker, uint8_t includeView) {
    if (includeView == 1) {
        if (RandomOf(40) == 0 && cell.inView) LeafInCell(cell.rect);
        return;
    }
    if (includeView != 0) return;
    const int16_t viewTop = mainLEVEL.viewRect.top;
    if (RandomOf(1000) == 0 && InTopRowOfView(cell)) {
        const int8_t direction = LeafDirection();
        DoLeaf(int16_t(cell.rect.left + (RandomOf(32) & 31)), int16_t(viewTop - 8), direction);
    }
    if (RandomOf(1000) == 0 && !cell.inView) LeafInCell(cell.rect);
    if (marker != kRoots || grubDelay != 0) return;
    const int8_t skill = heroFILE.SkillLevel();
    if (RandomOf(1000 - ((heroFILE.SkillLevel() - 1) * 100)) != 0) return;
    if (!InTopRowOfView(cell)) return;
    NewGrub(CentreH(cell.rect), int16_t(viewTop - kCell), kNoGenerator, 0);
    grubDelay = uint16_t(GameSecs(float(5 - skill)));
}

// Whether a candle glow of the cell is lit. A candle stays in its layer when
// it lights, and its cell is scanned again on every step it lies in the band
// outside the view: it is lit once, as an orb holder's shine is made once.
bool CandleLit(int32_t cell) {
    for (uint32_t i = 0; i < EXTRA.Size(); i++) {
        const SpriteVT& glow = EXTRA[i];
        if (glow.base.on && glow.base.action == action::glow && effect::StampCell(glow) == cell) return true;
    }
    return false;
}

void PictureLayer(const Cell& cell) {
    const uint16_t picture = mainLEVEL.GetPiece(kPictureLayer, cell.index);
    const Rect& r = cell.rect;
    if (picture == kHolidayCandle && christmasMODE && IsLevel("Great Hall")) {
        if (!CandleLit(cell.index))
            CandleLight(cell.index, kHolidayCandle, int16_t(r.right + 1), int16_t(r.bottom - 4), 0);
    } else if (picture == kCandle) {
        if (!CandleLit(cell.index)) CandleLight(cell.index, kCandle, CentreH(r), CentreV(r), 0);
    } else if (picture == kOrbHolder || picture == kOrbHolder + 1) {
        ActivateOrbShine(r, cell.index);
    } else if (picture == kSlaves) {
        ActivateSlaves(r);
    }
}

void ScanCell(const Cell& cell, uint8_t includeView) {
    // The marker, as it was before the gates and the glints, is read only
    // where roots or the cell's activation ask for it: most cells of a
    // step's scan lie in the view, in rooms without roots.
    const bool activates = includeView != 0 || !cell.inView;
    const uint16_t marker = activates || levelEXTRA.hasRoots ? mainLEVEL.GetPiece(kMarkerLayer, cell.index) : 0;
    MoonGates(cell);
    if (levelEXTRA.hasWater) WaterGlint(cell);
    if (levelEXTRA.hasRoots && IsRoots(marker)) Roots(cell, marker, includeView);
    if (!activates) return;
    ActivateMarker(cell.rect, cell.index, marker);
    PictureLayer(cell);
}
}  // namespace

void ActivateViewSprites(uint8_t includeView) {
    TraceCall("ActivateViewSprites");
    if (levelEXTRA.pestHoleDelay > 0) levelEXTRA.pestHoleDelay--;
    if (grubDelay > 0) grubDelay--;
    ViewScan scan(includeView);
    while (scan.Next()) {
        ScanCell(Cell{scan.Index(), scan.CellRect(), scan.InView()}, includeView);
        scan.Refresh();
    }
    SwarmStep();
}
