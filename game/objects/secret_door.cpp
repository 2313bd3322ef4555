/*
 * Slides a secret door 32 pixels left to open and back right to close, using the single DOOR
 * sprite. OpenSecret copies the closed tiles into the door's picture, puts open pieces in the map
 * and starts the slide; CloseSecret calls it for the same setup and then reverses the motion.
 * SecretDoorStep moves the door until it meets an edge of its clip rectangle, and puts the closed
 * pieces back when a closing door arrives. The layer, cell and direction travel in DOOR between
 * these calls.
 */
#include "game/objects/secret_door.h"

#include "engine/math/geometry.h"
#include "engine/math/momentum.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/core/work_pixmaps.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/door_sprite.h"
#include "game/objects/trap_roles.h"

namespace {
// By layer 2, 3.
constexpr uint16_t kNarrowTop[2] = {rule_piece::kNarrowSecretDoor2, 2632}, kNarrowBelow[2] = {2891, 2888};
constexpr uint16_t kWideTop[2] = {rule_piece::kWideSecretDoor2, 2633}, kWideBelow[2] = {2892, 2889};
constexpr uint16_t kOpenNarrow = 136, kOpenNarrowBelow = 392, kOpenWide = 137, kOpenWideBelow = 393;
constexpr int16_t kSlide = 32, kCell = 32, kHalf = 16;

// Picks the column of the piece tables; every layer but 3 uses the pieces of layer 2.
int LayerIndex(int8_t layer) { return layer == 3 ? 1 : 0; }

// Copies part of a cell's cached tile into the door's picture: `fromLeft`
// pixels into the tile (a half or none), `width` wide, to `toLeft` and
// `toTop` inside the frame.
void CopyTile(int32_t cell, int16_t fromLeft, int16_t width, int16_t toLeft, int16_t toTop) {
    Rect tile{};
    // When the cell's tile has no cached rectangle nothing is copied, and that part of the picture
    // keeps what it held.
    if (!mainLEVEL.GetTempRect(int16_t(cell % mainLEVEL.sizeX), int16_t(cell / mainLEVEL.sizeX), &tile)) return;
    const Rect& frame = secretdoorFRAME[0].rect;
    const Rect source{tile.top, int16_t(tile.left + fromLeft), int16_t(tile.top + kCell),
                      int16_t(tile.left + fromLeft + width)};
    const Rect target{int16_t(frame.top + toTop), int16_t(frame.left + toLeft), int16_t(frame.top + toTop + kCell),
                      int16_t(frame.left + toLeft + width)};
    // A picture smaller than the door's two cells would spill onto the
    // sheet's other frames.
    const bool fits = frame.right - frame.left >= 2 * kHalf && frame.bottom - frame.top >= 2 * kCell;
    if (fits && mainLEVEL.tempPmap && specPMAP) CopyBits(mainLEVEL.tempPmap, specPMAP, &source, &target, 0, nullptr);
}

// A door is two rows high when its open second-row piece stands below it.
bool TwoRows(int8_t layer, int32_t cell) {
    // Looks for the open pieces, so it must be asked before the closed ones are put back over
    // them.
    const uint16_t below = PieceOf(layer, cell + mainLEVEL.sizeX);
    return below == kOpenNarrowBelow || below == kOpenWideBelow;
}
}  // namespace

uint8_t OpenSecret(int32_t cell, int8_t layer, uint8_t sound) {
    // There is one DOOR, so a second door is refused, with the map untouched, until the first has
    // finished.
    if (DOOR.base.on) return 0;
    const Rect r = CellRect(cell);
    StartDoor(action::secretdoor, 0, int16_t(r.left + kHalf), int16_t(r.top + kCell));
    SpriteVT& door = DOOR;
    const int32_t below = cell + mainLEVEL.sizeX;
    const uint16_t piece = PieceOf(layer, cell);
    const int i = LayerIndex(layer);
    bool twoRows = true;
    if (piece == kWideTop[i]) {
        twoRows = PieceOf(layer, below) == kWideBelow[i];
        // A wide door covers the right half of its first cell and the left half of the next, so
        // each tile gives 16 pixels. Copying has to come before PutPiece, which replaces the
        // closed pieces the picture is meant to show.
        CopyTile(cell, kHalf, kHalf, 0, 0);
        CopyTile(cell + 1, 0, kHalf, kHalf, 0);
        if (twoRows) {
            CopyTile(below, kHalf, kHalf, 0, kCell);
            CopyTile(below + 1, 0, kHalf, kHalf, kCell);
        }
        PutPiece(layer, cell, kOpenWide);
        PutPiece(layer, cell + 1, kOpenWide + 1);
        if (twoRows) {
            PutPiece(layer, below, kOpenWideBelow);
            PutPiece(layer, below + 1, kOpenWideBelow + 1);
        }
        // Moves the sprite from the middle of the first cell to the seam between the two: with the
        // cell's left at 64, from 80 to 96.
        OffsetSprite_VT(door, kHalf, 0);
    } else if (piece == kNarrowTop[i]) {
        twoRows = PieceOf(layer, below) == kNarrowBelow[i];
        CopyTile(cell, 0, kCell, 0, 0);
        if (twoRows) CopyTile(below, 0, kCell, 0, kCell);
        PutPiece(layer, cell, kOpenNarrow);
        if (twoRows) PutPiece(layer, below, kOpenNarrowBelow);
    }
    door.animDir = 1;
    trap::StateV(door) = 0;
    trap::StateE(door) = layer;
    Rect clip = door.base.rect;
    clip.top = int16_t(clip.top + 2);
    clip.left = int16_t(clip.left + 2);
    clip.bottom = int16_t(clip.bottom - 1);
    clip.right = int16_t(clip.right - 1);
    // A door one row high loses the lower 32 pixels of its clip, which keeps the picture's unused
    // second row out of it.
    if (!twoRows) clip.bottom = int16_t(clip.bottom - kCell);
    door.clipRect = clip;
    trap::Cell(door) = cell;
    // The target centre of the slide, 32 pixels left of the closed position.
    door.posH = CentreH(door.base.rect) - kSlide;
    if (!sound)
        trap::TimerG(door) = 1;
    else
        PlayLevelSound_RU3(&slideSND[0], NextChanRU3(), &door.base.rect, 255, 60);
    return 1;
}

void CloseSecret(int32_t cell, int8_t layer) {
    if (!OpenSecret(cell, layer, 0)) return;
    // OpenSecret leaves the door in its closed position with its target to the left. Moving the
    // door 32 left and the target 32 right swaps the two ends, while the clip stays at the closed
    // position.
    OffsetSprite_VT(DOOR, -kSlide, 0);
    DOOR.posH += kSlide;
    DOOR.animDir = -1;
}

void SecretDoorStep() {
    SpriteVT& door = DOOR;
    Rect& main = door.base.rect;
    const int16_t x0 = CentreH(main);
    auto speed = int16_t(door.speedH);
    // The speed goes through a local int16_t because MomentumCoord changes it through a pointer;
    // the flag and counter in DOOR carry its state from step to step.
    MomentumCoord(x0, int16_t(door.posH), &speed, reinterpret_cast<uint8_t*>(&trap::FlagH(door)), &trap::CountD(door), 1);
    door.speedH = speed;
    OffsetSprite_VT(door, int16_t(float(door.speedH) * 0.75f), 0);
    // Three quarters of a small speed can round to nothing: 1 becomes 0. A one-pixel push, left
    // when opening and right when closing, keeps the door from stalling short of its end.
    if (CentreH(main) == x0) OffsetSprite_VT(door, int16_t(-door.animDir), 0);
    if (door.animDir == -1) {
        if (trap::TimerG(door) > 0 && --trap::TimerG(door) == 0)
            PlayLevelSound_RU3(&slideSND[0], NextChanRU3(), &main, 255, 60);
        // The clip's right edge lies 1 pixel inside the closed door's, so closing ends once the
        // door is within a pixel of home. Until then the map keeps its open pieces.
        if (main.right < door.clipRect.right) return;
        door.base.on = 0;
        const int8_t layer = trap::StateE(door);
        const int i = LayerIndex(layer);
        const int32_t cell = trap::Cell(door), below = cell + mainLEVEL.sizeX;
        const bool twoRows = TwoRows(layer, cell);
        const uint16_t open = PieceOf(layer, cell);
        // The open piece tells which kind of door stood here; any other piece is left as it is.
        if (open == kOpenNarrow) {
            PutPiece(layer, cell, kNarrowTop[i]);
            if (twoRows) PutPiece(layer, below, kNarrowBelow[i]);
        } else if (open == kOpenWide) {
            PutPiece(layer, cell, kWideTop[i]);
            PutPiece(layer, cell + 1, uint16_t(kWideTop[i] + 1));
            if (twoRows) {
                PutPiece(layer, below, kWideBelow[i]);
                PutPiece(layer, below + 1, uint16_t(kWideBelow[i] + 1));
            }
        }
    } else if (door.animDir == 1 && main.right <= door.clipRect.left) {
        door.base.on = 0;
    }
}
