/*
 * These are the shared services of the pool's pests: refitting the rectangle when an action
 * starts, probing ropes and cells near the feet, and the tests a walker makes as it steps. An
 * action change sets the action and step first, and PlacePest then fits the old rectangle to the
 * new frame. CheckPestBounds and PestReverse take their pest from pestNum, so the cursor must
 * stand on it before they are called.
 */
#include "game/enemies/pests/pest_base.h"

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/enemies/enemy_off.h"
#include "game/levels/mask_pixels.h"
#include "game/objects/range_check.h"

namespace {
constexpr int8_t kMarkerLayer = 8, kRopeAndWallLayer = 4;
constexpr int16_t kBombWallCut = 16;  // the half of a bomb-wall piece that stays drawn
constexpr int16_t kExitReach = 8;     // an exit counts strictly nearer than this to its centre

bool IsLeftBombHalf(uint16_t piece) { return piece == 1408 || piece == 2176; }
bool IsRightBombHalf(uint16_t piece) { return piece == 1409 || piece == 2177; }

// Filters the level's answer to a valid cell index or -1, so that callers can index layers and
// rectangles with it.
int32_t CellUnder(int16_t h, int16_t v) {
    const int32_t cell = mainLEVEL.GetPieceNumber(h, v);
    return cell >= 0 && cell < mainLEVEL.NumPieces() ? cell : -1;
}
}  // namespace

// No range check is made: pestNum must hold a valid slot, and it is -1 once a pass over the pool
// has ended.
SpriteVT& CurrentPest() { return PEST[uint32_t(pestNum)]; }

// Call it after the action or step has changed but while the rectangle still has its old size,
// since each placement is measured from the old edges or centre. A pest without a frame keeps its
// rectangle.
void PlacePest(SpriteVT& p, PestPlace place) {
    const Frame* frame = p.base.CurrentFrame();
    if (!frame) return;
    Rect& r = p.base.rect;
    const int16_t w = frame->Width(), h = frame->Height();
    const auto centreLeft = int16_t(CentreH(r) - w / 2);
    switch (place) {
        case PestPlace::kRecentred: {
            const auto top = int16_t(CentreV(r) - h / 2);
            r = Rect{top, centreLeft, int16_t(top + h), int16_t(centreLeft + w)};
            return;
        }
        case PestPlace::kBottom:
            r = Rect{int16_t(r.bottom - h), centreLeft, r.bottom, int16_t(centreLeft + w)};
            return;
        case PestPlace::kTop:
            r = Rect{r.top, centreLeft, int16_t(r.top + h), int16_t(centreLeft + w)};
            return;
        case PestPlace::kFront:
        // The comparison is true for the front when facing right and for the back when facing
        // left. With edges 100 and 140 and a frame 30 wide, keeping the right edge gives 110 to
        // 140, keeping the left 100 to 130.
        case PestPlace::kBack: {
            // Facing right the front is the right edge; facing left, the left.
            const bool keepRight = (place == PestPlace::kFront) == (p.facing > 0);
            int16_t left = centreLeft;
            if (p.facing != 0) left = keepRight ? int16_t(r.right - w) : r.left;
            r = Rect{int16_t(r.bottom - h), left, r.bottom, int16_t(left + w)};
            return;
        }
    }
}

void StartPestAction(SpriteVT& p, int16_t action, int8_t step, PestPlace place) {
    StartAction(p, action, step);
    PlacePest(p, place);
}

void StartPestActionAt(SpriteVT& p, int16_t action, int8_t step, int16_t h, int16_t v) {
    StartAction(p, action, step);
    CentreOnFrame(p, h, v);
}

int32_t StampUnder(int16_t h, int16_t v) {
    const int32_t cell = CellUnder(h, v);
    return cell < 0 ? -1 : mainLEVEL.GetPiece(kMarkerLayer, cell);
}

// Looks straight down first, then 8 pixels ahead, where the wall mask 12 pixels ahead at foot
// level must also be empty. With centre 200, bottom 100 and facing 1, it reads the stamp at
// (200,108), the rope at (200,124) or (208,124), and the wall at (212,100).
bool RopeBelow(const SpriteVT& p) {
    const Rect& r = p.base.rect;
    const int16_t x = CentreH(r), below = int16_t(r.bottom + 24);
    if (StampUnder(x, int16_t(r.bottom + 8)) == pest::kNoDescentStamp) return false;
    if (mainLEVEL.GetMaskPixel8(x, below, kRopeAndWallLayer, 0) == pest::kRopeMask) return true;
    return mainLEVEL.GetMaskPixel8(int16_t(x + 8 * p.facing), below, kRopeAndWallLayer, 0) == pest::kRopeMask &&
           WallPixel(&mainLEVEL, int16_t(x + 12 * p.facing), r.bottom) == 0;
}

int16_t RopeGrip(int16_t h, int16_t y, bool byWall) {
    const auto onRope = [y, byWall](int16_t x) {
        return (byWall ? WallPixel(&mainLEVEL, x, y) : mainLEVEL.GetMaskPixel8(x, y, kRopeAndWallLayer, 0)) ==
               pest::kRopeMask;
    };
    // The loop stops one pixel left of the rope, hence 5 and not 4: on a rope starting at 96, x
    // ends at 95 and the answer is 100. A start off the rope just gives h + 5.
    int16_t x = h;
    while (onRope(x) && x > mainLEVEL.levelRect.left) x--;
    return int16_t(x + 5);
}

void CheckPestBounds() {
    SpriteVT& p = CurrentPest();
    if (p.base.action == action::bottle || p.base.action == action::bottleslide) return;
    // A pest whose alive flag is down is passed over even outside the area, so its death frames
    // can play to their end.
    if (!p.base.on || !pest::Alive(p) || RectsOverlap(p.base.rect, mainLEVEL.outerActionRect)) return;
    EnemyOff(&p);
    p.base.on = 0;
    RestoreOriginMarker(p);
}

// The flag is only ever set here, so once an exit is found the answer stays true; outside the
// cells the earlier answer is returned.
bool CheckPestExit(SpriteVT* p) {
    // Taken 4 pixels above the bottom, so that feet level with a cell's lower edge still count in
    // that cell.
    const int16_t x = CentreH(p->base.rect), y = int16_t(p->base.rect.bottom - 4);
    const int32_t cell = CellUnder(x, y);
    if (cell < 0) return pest::Exiting(*p);
    const Rect r = mainLEVEL.GetPieceRect(cell);
    int32_t stamp = mainLEVEL.GetPiece(kMarkerLayer, cell);
    const Rect& level = mainLEVEL.levelRect;
    if (p->lookup && p->lookup == medusaTABLE && (r.left == level.left || r.right == level.right))
        stamp = pest::kExitStamp;
    const int16_t centre = CentreH(r);
    if (stamp == pest::kExitStamp && x > centre - kExitReach && x < centre + kExitReach)
        pest::Exiting(*p) = 1;
    return pest::Exiting(*p);
}

void PestReverse() {
    SpriteVT& p = CurrentPest();
    p.facing = int8_t(-p.facing);
    p.base.flipH = p.base.flipH == 0 ? 1 : 0;
    p.speedH = -p.speedH;
    pest::TurnCooldown(p) = GameSecs(2.0f);
}

// With the centre at 100 the probes fall at 108 and 116 facing right, 92 and 84 facing left. When
// it answers false the saved rectangle is left as it was, so only the answer tells whether that
// rectangle is current.
bool CheckBombWalls(SpriteVT* p) {
    const int16_t y = int16_t(p->base.rect.bottom - 4);
    for (int16_t i = 0; i < 2; i++) {
        const auto x = int16_t(CentreH(p->base.rect) + p->facing * (8 + 8 * i));
        const int32_t cell = CellUnder(x, y);
        if (cell < 0) continue;
        const uint16_t piece = mainLEVEL.GetPiece(kRopeAndWallLayer, cell);
        if (!IsLeftBombHalf(piece) && !IsRightBombHalf(piece)) continue;
        // For a cell from 64 to 96, a left half gives 66 to 78 and a right half 82 to 94, after
        // the cut and the 2-pixel trim on both sides.
        Rect part = mainLEVEL.GetPieceRect(cell);
        if (IsLeftBombHalf(piece))
            part.right = int16_t(part.right - kBombWallCut);
        else
            part.left = int16_t(part.left + kBombWallCut);
        part.left = int16_t(part.left + 2);
        part.right = int16_t(part.right - 2);
        pest::SetHideRect(*p, part);
        return true;
    }
    return false;
}

void PlayPestSound(SpriteVT& p, ALSound* sound) {
    PlayLevelSound_RU3(sound, NextChanRU3(), &p.base.rect, 255, 60);
}
