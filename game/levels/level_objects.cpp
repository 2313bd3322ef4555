/*
 * Turns the stamps of layer 8 into a room's working parts and swaps in the pieces that reflect
 * progress. BuildLevelObjects first clears what an earlier build left in shared records, then
 * sends each cell's stamp through ActOnStamp, which hands it to the builder for its kind, and
 * finally runs the steps that need the finished scan, such as widening the exits and extending
 * columns. UnbuildLevelObjects replaces some of the pieces and belongs after a build.
 */
#include "game/levels/level_objects.h"

#include <algorithm>

#include "engine/app/random.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_updates.h"
#include "game/core/exit_records.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/herofile/hero_file.h"
#include "game/levels/exit_areas.h"
#include "game/levels/jump_puzzle.h"
#include "game/levels/laboratory_portals.h"
#include "game/levels/ladders.h"
#include "game/levels/maze_backdrop.h"
#include "game/levels/lift_stoppers.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/progress_pieces.h"
#include "game/levels/room_pictures.h"
#include "game/levels/rule_pieces.h"
#include "game/levels/stairs.h"
#include "game/levels/walls.h"
#include "game/objects/piece_params.h"
#include "game/screens/end_water.h"

namespace {
constexpr int8_t kStampLayer = 8;
constexpr int8_t kIntermediate = 2, kAdvanced = 3;
constexpr uint16_t kMazeBackdropStamp = 5575, kEndWaterStamp = 19124;
constexpr uint8_t kEndWaterScenery = 4;

// A write into a cell of the level; cells outside it are skipped.
void Put(Level* level, int8_t layer, int32_t cell, uint16_t piece) {
    if (cell >= 0 && cell < level->NumPieces()) level->SetPiece(layer, cell, piece);
}

// Stamps 15480 to 15485 (and their Intermediate and Advanced copies): the
// wall piece gives way to a background piece.
void SwapForBackground(Level* level, int32_t cell, int32_t k) {
    constexpr uint16_t kBackgrounds[] = {2424, 2425, 2426, 2680, 2681, 2682};
    Put(level, 3, cell, 0);
    Put(level, 6, cell, kBackgrounds[k]);
}

// Stamps 16248 to 16257 (and their Advanced copies): the skill's variant of
// the cell's layer-3 piece.
void SkillVariant(Level* level, int32_t cell, int32_t k) {
    const uint16_t piece = level->GetPiece(3, cell);
    switch (k) {
        case 0:
            Put(level, 3, cell, 0);
            break;
        case 1:
        case 2:
        case 3:
        case 4: {
            constexpr uint16_t kPieces[] = {0, 286, 288, 33, 34};
            Put(level, 3, cell, kPieces[k]);
            break;
        }
        case 5:
        case 6:
            // The variable piece was read before either write, so a 41 turned into 553 or 552 is
            // not changed again by the next line.
            if (piece == 41) Put(level, 3, cell, k == 5 ? 553 : 552);
            if (piece == 1069) Put(level, 3, cell, k == 5 ? 555 : 554);
            break;
        case 8:
        case 9:
            Put(level, 3, cell, 0);
            Put(level, kStampLayer, cell, k == 8 ? 2827 : 2828);  // a sliding platform
            break;
        default:
            break;
    }
}

bool IsWallStamp(uint16_t stamp) {
    using namespace rule_piece;
    // Clearing the lowest bit makes an even stamp and the odd one after it the same kind;
    // BuildWall still gets the full stamp.
    const uint16_t oneWide = uint16_t(stamp & ~1);
    return oneWide == kOpenWall || oneWide == kStandingWall || oneWide == kWallOpenToNovice ||
           oneWide == kWallOpenBelowAdvanced;
}

// A side exit's stamp widens its exit by the cell; the cell's option marks
// the exit secret.
void RecordSideExit(ExitRecord* exit, int32_t cell, Rect cellRect) {
    SetExitRect(&exit->rect, &cellRect, 1);
    uint8_t secret = 0;
    // The mark is written only when the call reports the option, so a cell without it leaves a
    // mark set by another cell alone.
    if (CheckBasicOptionTags(cell, "Exit Options", "Secret Exit", &secret)) exit->secret = secret;
}

// A crow stays unless the draw falls below the skill's share.
void ThinOutCrow(Level* level, int32_t cell, int8_t skill) {
    constexpr int32_t kRemovedBelow[] = {80, 50, 40, 30};
    // At skill 0 a draw of 79 removes the crow and 80 keeps it; at skill 3 the limit is 30. The
    // mask keeps the index inside the table.
    if (int32_t(RandomOf(100)) < kRemovedBelow[skill & 3]) level->SetPiece(kStampLayer, cell, 0);
}

void ActOnStamp(Level* level, LevelExtra* extra, int32_t cell, uint16_t stamp) {
    const int8_t skill = heroFILE.SkillLevel();
    const Rect cellRect = level->GetPieceRect(cell);
    if (IsWallStamp(stamp)) {
        BuildWall(level, stamp, cell, 0);
    } else if ((stamp & ~1) == rule_piece::kSecretWall) {
        BuildWall(level, stamp, cell, 1);
    } else if (stamp == 1547) {
        ThinOutCrow(level, cell, skill);
    } else if (stamp == 2048 || stamp == 2049 || stamp == 2052 || stamp == 2053) {
        // Indexed by the stamp less 2048: 2053 gives entry 5, right2EXIT. The null entries stand
        // for 2050 and 2051, which the condition above does not let in.
        ExitRecord* const exits[] = {&leftEXIT, &rightEXIT, nullptr, nullptr, &left2EXIT, &right2EXIT};
        RecordSideExit(exits[stamp - 2048], cell, cellRect);
    } else if (stamp == rule_piece::kChopperExitLeft || stamp == rule_piece::kChopperExitRight) {
        Rect r = cellRect;
        SetExitRect(stamp == rule_piece::kChopperExitLeft ? &chopLeftEXIT : &chopRightEXIT, &r, 0);
    } else if (stamp >= rule_piece::kFirstRandomDoor && stamp <= rule_piece::kLastRandomDoor) {
        // Keeps the highest door number met, not a count of stamps: doors 1 and 4 alone give 4.
        extra->randCount = std::max<uint8_t>(extra->randCount, uint8_t(stamp - rule_piece::kFirstRandomDoor + 1));
    } else if (stamp == kDoorLockStamp) {
        DrawDoorLock(level, cellRect);
    } else if (stamp >= rule_piece::kFirstLadderStamp && stamp <= rule_piece::kLastLadderStamp) {
        BuildLadder(level, stamp, cell);
    } else if (stamp >= rule_piece::kFirstStairsStamp && stamp <= rule_piece::kLastStairsStamp) {
        // Down to the left on even stamps; standard, half-step, second and own styles in pairs.
        constexpr int8_t kStyles[] = {0, 0, 1, -1};
        const int32_t k = stamp - rule_piece::kFirstStairsStamp;
        // For k = 3 the pair is 1: the stairs go down to the right in style 0 with the half-step
        // flag set.
        BuildStairs(level, extra, cell, k % 2 ? 1 : -1, kStyles[k / 2], k / 2 == 1);
    } else if (stamp == rule_piece::kJumpPuzzleStart) {
        BuildJumpPuzzle(level, cell);
    } else if (IsStopperStamp(stamp)) {
        uint8_t enabled = 1;
        CheckOptionTags(cell, "Stopper", "Enabled", &enabled);
        if (enabled) SetupStopper(cell);
    } else if (stamp >= 15480 && stamp <= 15485) {
        // The same six swaps repeat 256 stamps further on for each skill range: 15482 gives piece
        // 2426 at every skill, 15738 from Intermediate up and 15994 for Advanced alone.
        SwapForBackground(level, cell, stamp - 15480);
    } else if (stamp >= 15736 && stamp <= 15741) {
        if (skill >= kIntermediate) SwapForBackground(level, cell, stamp - 15736);
    } else if (stamp >= 15992 && stamp <= 15997) {
        if (skill == kAdvanced) SwapForBackground(level, cell, stamp - 15992);
    } else if (stamp >= 16248 && stamp <= 16257) {
        if (skill >= kIntermediate) SkillVariant(level, cell, stamp - 16248);
    } else if (stamp >= 16504 && stamp <= 16513) {
        if (skill == kAdvanced) SkillVariant(level, cell, stamp - 16504);
    } else if (stamp == kMazeBackdropStamp) {
        LoadMazeBackdrop(extra);
    } else if (stamp == kEndWaterStamp) {
        // The ocean takes the enemies' picture; the next room with the
        // mountains loads them again.
        SetupEndWater();
        extra->sceneryKind = kEndWaterScenery;
        extra->stripLoaded = 0;
    }
}

bool StopsColumn(int16_t h, int16_t bottom) {
    // Probes every 8 pixels through the 32-pixel cell that ends at bottom: for 64 the rows are 60,
    // 52, 44 and 36.
    for (int16_t above : {4, 12, 20, 28}) {
        const uint8_t wall = WallPixel(&mainLEVEL, h, int16_t(bottom - above));
        if (wall >= kFloorMask || wall == 1 || wall == 2) return true;
    }
    return false;
}

// Side exits reach 16 pixels past the room's edge stamps.
void WidenSideExits() {
    for (ExitRecord* exit : {&leftEXIT, &left2EXIT}) exit->rect.left = int16_t(exit->rect.left - 16);
    for (ExitRecord* exit : {&rightEXIT, &right2EXIT}) exit->rect.right = int16_t(exit->rect.right + 16);
}
}  // namespace

void BuildLevelObjects(Level* level, LevelExtra* extra) {
    extra->randCount = 0;
    if (!IsLevel("Hedge Maze")) TREE.base.on = 0;
    ClearStoppers();
    BuildLaboratoryPortals(level);
    if (level->builtIn) heroFILE.customSlot = -1;  // no longer inside a custom set
    DrawFramedPictures(level);
    LayDiagonalPatterns(level);
    // The scan widens the side exits cell by cell, so what an earlier build left in the records
    // has to go first.
    ClearExitRecords();
    // Each stamp is read when its cell's turn comes, so one that a builder writes into a lower
    // cell is still acted on in this pass.
    for (int32_t cell = level->NumPieces() - 1; cell >= 0; cell--) {
        ActOnStamp(level, extra, cell, level->GetPiece(kStampLayer, cell));
        ShowProgressAt(level, cell);
    }
    // Kept out of the scan, where the 16 pixels would be added again for each edge stamp.
    WidenSideExits();
    ShowTakenOrbs(level);
    ShowPlacedOrbs(level);
    // A second scan, since StopsColumn reads the masks and must meet the walls and stairs built by
    // the first. Filling goes to higher cells, which this scan has already passed, so filled
    // stamps do not start columns of their own.
    for (int32_t cell = level->NumPieces() - 1; cell >= 0; cell--) {
        const uint16_t stamp = level->GetPiece(kStampLayer, cell);
        if (stamp == 1548 || stamp == 1549) FillEdgeStamps(cell, level->GetPieceRect(cell), stamp);
    }
    extra->randChoice = extra->randCount ? uint8_t(RandomOf(extra->randCount)) : 0;
}

void UnbuildLevelObjects(Level* level) {
    const int32_t row = level->sizeX;
    for (int32_t cell = level->NumPieces() - 1; cell >= 0; cell--) {
        PutBackLastingProgress(level, cell);
        if (!HERO.chopperWorn) continue;
        const uint16_t stand = level->GetPiece(3, cell), holder = level->GetPiece(4, cell);
        const bool leftStand = stand == rule_piece::kChopperStandLeft;
        if (leftStand || stand == rule_piece::kChopperStandRight) {
            // A stand is three cells tall: this cell and the two straight above it, one row being
            // sizeX cells. Near the top of the level the parts that would fall before cell 0 are
            // left out.
            SetUpdatePiece(3, cell, 5773);
            if (cell - row >= 0) SetUpdatePiece(3, cell - row, leftStand ? 5517 : 5524);
            if (cell - 2 * row >= 0) SetUpdatePiece(3, cell - 2 * row, leftStand ? 5261 : 5268);
        }
        if (holder == 2965 || holder == 2960) {
            SetUpdatePiece(4, cell, holder == 2965 ? 2964 : 2961);
            if (cell - row >= 0) SetUpdatePiece(4, cell - row, 0);
        }
    }
}

void FillEdgeStamps(int32_t cell, Rect r, uint16_t stamp) {
    const int32_t count = mainLEVEL.NumPieces(), row = mainLEVEL.sizeX;
    while (true) {
        // A cell with another stamp keeps it but does not end the column, which goes on below.
        if (cell >= 0 && cell < count && mainLEVEL.GetPiece(kStampLayer, cell) == 0)
            mainLEVEL.SetPiece(kStampLayer, cell, stamp);
        cell += row;
        r.top = int16_t(r.top + 32);
        r.bottom = int16_t(r.bottom + 32);
        // A cell that already bears this stamp has had its own column extended, as
        // BuildLevelObjects works upward from the last cell.
        if (cell >= count || mainLEVEL.GetPiece(kStampLayer, cell) == stamp) return;
        // The rectangle has moved down along with cell, so this tests the next cell before it is
        // stamped, and a floor there ends the column above it.
        if (StopsColumn(int16_t(r.left + (r.right - r.left) / 2), r.bottom)) return;
    }
}
