/*
 * Turns a wall stamp into pieces of layer 4. BuildWall settles open or intact from the stamp's own
 * cell, then walks down the column to the cell with floor beneath it and works from that lower
 * cell on. A secret wall that the hero's file knows as broken is not built again. Other walls go
 * through Write as three pieces over a low floor, or as one or two over a normal one, depending on
 * the ceiling.
 */
#include "game/levels/walls.h"

#include "engine/levels/level.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_extra_utilities.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/piece_params.h"

namespace {
constexpr int8_t kWallLayer = 4, kDecorLayer = 6;
constexpr uint16_t kSecretDecor = 13461;
constexpr uint8_t kCapMask = 4;

// The pieces of one kind of wall: top and bottom of a normal wall, the
// three of a low one; the second column's beside each for a double wall.
struct WallPieces {
    uint16_t top, bottom;
    uint16_t top2, bottom2;
    uint16_t low[3], low2[3];
};
// The same pieces that Crumble in blast_wall.cpp leaves as rubble, so a wall blasted now and one
// rebuilt as blasted look alike; change both together.
constexpr WallPieces kOpen{1413, 1669, 1414, 1670, {1415, 1669, 1671}, {1416, 1670, 1672}};
constexpr WallPieces kIntact{1152, 1408, 1153, 1409, {1664, 1920, rule_piece::kTallBlastWall},
                             {1665, 1921, rule_piece::kTallBlastWall2}};
constexpr uint16_t kSecretPiece = 896;

bool IsFloor(const Level* level, int16_t h, int16_t v) { return WallPixel(level, h, v) >= kFloorMask; }

bool IsOpen(uint16_t stamp, int32_t cell, int8_t skill) {
    uint8_t enabled = 1;
    CheckOptionTags(cell, "Bomb Wall", "Enabled", &enabled);
    const bool blasted =
        cell >= 0 && uint32_t(cell) < levelEXTRA.wallBits.Size() && levelEXTRA.wallBits[uint32_t(cell)];
    using namespace rule_piece;
    // Clearing the low bit folds a two-wide stamp onto its one-wide partner, 275 onto 274, so each
    // rule below serves both widths.
    const uint16_t oneWide = uint16_t(stamp & ~1);
    return (oneWide == kWallOpenToNovice && skill <= 1) || (oneWide == kWallOpenBelowAdvanced && skill < 3) ||
           oneWide == kOpenWall || blasted || !enabled;
}

bool IsCap(const Level* level, int16_t h, int16_t v) {
    const uint8_t wall = WallPixel(level, h, v);
    return wall >= kFloorMask || wall == kCapMask;
}

void Write(Level* level, int32_t cell, int16_t dx, int16_t dy, uint16_t piece) {
    SetPiece_Safe_(level, kWallLayer, cell, dx, dy, piece);
}
}  // namespace

void BuildWall(Level* level, uint16_t stamp, int32_t cell, uint8_t secret) {
    const bool twoWide = stamp % 2 == 1;
    // Settled before the walk below changes cell: the option tags and wallBits go by the stamp's
    // cell, which is the one MarkStampAbove sets.
    const bool open = IsOpen(stamp, cell, heroFILE.SkillLevel());
    Rect r = level->GetPieceRect(cell);
    const auto x = int16_t(r.left + (twoWide ? 24 : 8));
    // Floor 4 pixels below the cell makes a normal wall, floor only at 20 a low one; with neither,
    // the wall moves down a row. x stays valid because the column does not change.
    while (!IsFloor(level, x, int16_t(r.bottom + 4)) && !IsFloor(level, x, int16_t(r.bottom + 20))) {
        cell += level->sizeX;
        if (cell >= level->NumPieces()) return;  // the wall would stand below the level
        r = level->GetPieceRect(cell);
    }
    // The lowered cell is the key here, because Crumble saves a broken secret wall under the cell
    // of its piece, not of its stamp.
    if (secret && heroFILE.CheckWall(levelNAME, cell)) {
        if (level->GetPiece(kDecorLayer, cell) == kSecretDecor) {
            SetPiece_Safe_(level, kDecorLayer, cell, 0, 0, 0);
            SetPiece_Safe_(level, kDecorLayer, cell, 0, -1, 0);
        }
        return;
    }
    const bool low = !IsFloor(level, x, int16_t(r.bottom + 4));
    if (low) {
        if (secret) return;
        const WallPieces& pieces = open ? kOpen : kIntact;
        for (int16_t i = 0; i < 3; i++) {
            // Rows -1, 0 and 1 around the cell: the last piece, which Crumble recognises as the
            // tall wall, lands one row below it.
            Write(level, cell, 0, int16_t(i - 1), twoWide ? pieces.low2[i] : pieces.low[i]);
            // The intact double wall's second column takes 1410 in its middle row.
            if (twoWide)
                Write(level, cell, 1, int16_t(i - 1),
                      open     ? 0
                      : i == 1 ? 1410
                               : uint16_t(pieces.low2[i] + 1));
        }
        return;
    }
    // Ceiling 8 pixels above the cell, near either side, means the upper piece is left out and the
    // wall is one cell tall.
    const bool capped = IsCap(level, int16_t(r.left + 8), int16_t(r.top - 8)) ||
                        IsCap(level, int16_t(r.right - 8), int16_t(r.top - 8));
    if (secret) {
        const uint16_t piece = uint16_t(kSecretPiece + (twoWide ? 1 : 0));
        if (!capped) Write(level, cell, 0, -1, piece);
        Write(level, cell, 0, 0, piece);
        return;
    }
    const WallPieces& pieces = open ? kOpen : kIntact;
    if (!capped) {
        Write(level, cell, 0, -1, twoWide ? pieces.top2 : pieces.top);
        if (twoWide) Write(level, cell, 1, -1, open ? 0 : uint16_t(pieces.top2 + 1));
    }
    Write(level, cell, 0, 0, twoWide ? pieces.bottom2 : pieces.bottom);
    if (twoWide) Write(level, cell, 1, 0, open ? 0 : uint16_t(pieces.bottom2 + 1));
}
