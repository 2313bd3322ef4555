/*
 * Breaks one piece of layer 4 and everything that hangs on it. BlastWall reads the piece, lets
 * Crumble swap it for rubble and say how tall the wall was, then sizes the debris from that.
 * Ordinary walls are remembered in wallBits through their stamp, which BuildWall reads when it
 * builds the wall again; secret walls are remembered in the hero's file instead. Boards take a
 * short way of their own through SmashBoards.
 */
#include "game/objects/blast_wall.h"

#include "engine/levels/level.h"
#include "game/core/action_numbers.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/level_extra.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/levels/level_extra_utilities.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/fire_smoke.h"
#include "game/objects/secrets.h"
#include "game/objects/shatter.h"
#include "game/screens/help_system.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int8_t kWallLayer = 4, kStampLayer = 8;
constexpr uint16_t kOutside = 65535;
using rule_piece::kBoards, rule_piece::kTallBlastWall, rule_piece::kTallBlastWall2;
constexpr uint8_t kLessonStage = 21;

uint16_t PieceAt(int32_t cell, int16_t dh, int16_t dv) {
    const int32_t at = cell + dv * mainLEVEL.sizeX + dh;
    // kOutside matches no wall piece, so callers can compare a neighbour without testing the
    // level's edge first.
    if (cell < 0 || cell >= mainLEVEL.numCells || at < 0 || at >= mainLEVEL.numCells) return kOutside;
    return mainLEVEL.GetPiece(kWallLayer, at);
}

void Set(int32_t cell, int16_t dh, int16_t dv, uint16_t piece) { SetPiece_Safe(kWallLayer, cell, dh, dv, piece, 1); }

// The pieces' rubble; true when the wall is two cells tall (or tall).
bool Crumble(int32_t cell, uint16_t p, bool& secretWall) {
    const uint16_t above = PieceAt(cell, 0, -1);
    switch (p) {
        case 1408:
            Set(cell, 0, 0, 1669);
            // The upper half is replaced only if it is there: under a ceiling BuildWall leaves it
            // out, and the wall counts as one cell.
            if (above != 1152) return false;
            Set(cell, 0, -1, 1413);
            return true;
        case 1409: {
            const bool two = above == 1153;
            Set(cell, 0, 0, 1670);
            Set(cell, 1, 0, 0);
            if (two) Set(cell, 0, -1, 1414), Set(cell, 1, -1, 0);
            return two;
        }
        case kTallBlastWall:
            // The cell is the bottom one of the three, so the rubble goes into it and the two rows
            // above.
            Set(cell, 0, -2, 1415), Set(cell, 0, -1, 1669), Set(cell, 0, 0, 1671);
            return true;
        case kTallBlastWall2:
            Set(cell, 0, -2, 1416), Set(cell, 0, -1, 1670), Set(cell, 0, 0, 1672);
            Set(cell, 1, -2, 0), Set(cell, 1, -1, 0), Set(cell, 1, 0, 0);
            return true;
        case 896:
        case 897: {
            secretWall = true;
            // Both halves of a secret wall carry the same piece, so an equal piece above means a
            // second cell to clear.
            const bool two = above == p;
            Set(cell, 0, 0, 0);
            if (two) Set(cell, 0, -1, 0);
            heroFILE.SaveWall(levelNAME, cell);
            return two;
        }
        default: return true;  // no change; the debris of a two-cell wall's right half
    }
}

void SmashBoards(int32_t cell, Rect* r) {
    Set(cell, 0, 0, 0);
    PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
    PlayLevelSound_RU3(&boardsSND, NextChanRU3(), r, 255, 60);
    DoShatter(r, action::wood, 8, 0, 0, 1);
}

// The first wall stamp of layer 8 from the cell up its column, marked as
// blasted; -1 for none.
int32_t MarkStampAbove(int32_t cell) {
    // The reverse of BuildWall's walk: that one goes down from the stamp to the floor, so the
    // stamp lies in this column at the cell or higher. The bit belongs to the stamp's cell, where
    // IsOpen looks it up.
    for (int32_t at = cell; at >= 0; at -= mainLEVEL.sizeX) {
        const uint16_t s = mainLEVEL.GetPiece(kStampLayer, at);
        if (s == 274 || s == 530 || s == 786 || s == 275 || s == 531 || s == 787) {
            if (uint32_t(at) < levelEXTRA.wallBits.Size()) levelEXTRA.wallBits[uint32_t(at)] = 1;
            return at;
        }
    }
    return -1;
}

void ReportLesson() {
    if (!helpSYST.active || helpSYST.stage != kLessonStage) return;
    CompleteLesson(kLessonStage);
    // The lesson after the wall neither aims nor draws the weapon.
    helpSYST.controls.canAim = 0;
    helpSYST.controls.canDrawWeapon = 0;
}

}  // namespace

void BlastWall(int32_t cell) {
    const uint16_t p = PieceAt(cell, 0, 0);
    Rect debris = mainLEVEL.GetPieceRect(cell);
    if (p == kBoards) {
        SmashBoards(cell, &debris);
        return;
    }
    bool secretWall = false;
    const bool tall = p == kOutside ? true : Crumble(cell, p, secretWall);
    // These one-wide walls fill the left half of their cell, so the debris keeps that half; the
    // other pieces use the right half.
    if (p == 1408 || p == kTallBlastWall || p == 896)
        debris.right = int16_t(debris.right - 16);
    else
        debris.left = int16_t(debris.left + 16);
    if (tall) debris.top = int16_t(debris.top - 32);
    const int8_t bricks = tall ? 16 : 8, smoke = tall ? 4 : 2;
    // Centres the two-cell debris on the three-cell wall: with the column at 0 to 96 the rectangle
    // is 32 to 96, and 16 pixels up makes it 16 to 80.
    if (p == kTallBlastWall || p == kTallBlastWall2) OffsetRect(&debris, 0, -16);
    // Needs the flag Crumble has set. A secret wall gets -1, which also skips RevealSecret below.
    const int32_t searchCell = secretWall ? -1 : MarkStampAbove(cell);
    PlayLevelSound_RU3(&crumbleSND, NextChanRU3(), &debris, 255, 60);
    DoShatter(&debris, action::brick, bricks, 0, 0, 1);
    SmokeAndSparks(&debris, smoke, 0);
    if (secretWall) PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
    // The cell number splits into column and row: with 20 columns, cell 65 is column 5, row 3. The
    // secret is saved only if RevealSecret reports one.
    if (searchCell >= 0 &&
        RevealSecret(int16_t(searchCell % mainLEVEL.sizeX), int16_t(searchCell / mainLEVEL.sizeX), nullptr))
        heroFILE.SaveSecret(levelNAME, searchCell);
    ReportLesson();
}
