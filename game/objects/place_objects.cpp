/*
 * Turns a level's pieces and stamps into its objects and room settings. PlaceObjects clears the
 * room-wide globals, then runs passes over the cells that share one PlacementRun, and finishes
 * with the steps that depend on what those passes found, such as the loop sound and the echo.
 * PlaceCell deals with the object pieces itself and looks up other stamps in the placement table
 * by skill. The remaining functions write or query pieces on their own.
 */
#include "game/objects/place_objects.h"

#include <cstring>

#include "engine/levels/piece_updates.h"
#include "game/core/game_records.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/bosses/black_knight/knight.h"
#include "game/bosses/black_knight/throne.h"
#include "game/bosses/boss_placement.h"
#include "game/enemies/henchman_activation.h"
#include "game/enemies/pests/vultures.h"
#include "game/herofile/hero_file.h"
#include "game/objects/extras.h"
#include "game/objects/laser_timer.h"
#include "game/objects/level_resources.h"
#include "game/objects/machinery.h"
#include "game/objects/props.h"
#include "game/objects/secrets.h"
#include "game/objects/stamp_placement.h"
#include "game/objects/swinging_objects.h"
#include "game/objects/warp_zones.h"
#include "game/view/clock_drawing.h"

namespace {
constexpr int8_t kStampLayer = 8;
constexpr uint16_t kResetStamp = 3589;
constexpr uint16_t kChopperTop = 2709, kChopperBottom = 2965;
constexpr uint16_t kClockLoopStamp = 1553, kWindLoopStamp = 1555;
constexpr uint16_t kTowerClock = 4238;
constexpr uint16_t kForwardLaser = 3591, kBackwardLaser = 3592;
constexpr uint16_t kTrapDoor = 1320;
constexpr uint16_t kThrone = 13359;
constexpr uint16_t kKnightsThrone = 12080;  // layer 6: the black knight sits on it
constexpr uint16_t kCatapult = 2445;
constexpr uint16_t kTrophyStand = 17869;
constexpr uint16_t kFirstTreasure = 3920, kLastTreasure = 3939;
constexpr int16_t kClockSize = 56;
constexpr uint16_t kBreweryHench = 1032, kCookHench = 1288, kRockHench = 1543, kSecondBreweryHench = 1544;

// Both ends of a run are included. Nothing derives this table from the tests in the passes, so a
// piece added to or dropped from them must be changed here too.
constexpr PlacedPieces kPlacedPieces[] = {
    {2, kTrophyStand, kTrophyStand},
    {3, kTrapDoor, kTrapDoor},
    {4, kFirstTreasure, kLastTreasure},
    {6, kCatapult, kCatapult},
    {6, kKnightsThrone, kKnightsThrone},
    {7, kTowerClock, kTowerClock},
    {kStampLayer, kClockLoopStamp, kClockLoopStamp},
    {kStampLayer, kWindLoopStamp, kWindLoopStamp},
    {kStampLayer, kForwardLaser, kBackwardLaser},
    {kStampLayer, kThrone, kThrone},
    {kStampLayer, kResetStamp, kResetStamp},
    {kStampLayer, kBreweryHench, kBreweryHench},
    {kStampLayer, kCookHench, kCookHench},
    {kStampLayer, kRockHench, kSecondBreweryHench},
};

// Has to run before the placement passes, which may fill these values again. The vulture limits
// and the swarm zone start as the whole level, and the warp rectangles start empty.
void ResetRoomSettings() {
    // The whole timer: a room without beams still hashes its countdown,
    // delays, order and direction, which must not come from the room before.
    laserTIMER = LaserTimer{};
    clockON = 0;
    levelEXTRA.ambientSounds = levelEXTRA.echoHall = levelEXTRA.echoCave = 0;
    vultCount = 0;
    const Rect& bounds = mainLEVEL.levelRect;
    vultMaxLeft = bounds.left;
    vultMaxRight = bounds.right;
    vultMaxBottom = bounds.bottom;
    levelEXTRA.mosquitoSwarms = levelEXTRA.birdFlocks = levelEXTRA.dayBirds = 0;
    levelEXTRA.swarmZone = bounds;
    warpRectLEFT = warpRectRIGHT = Rect{};
}

// The 56-pixel square is centred on the cell vertically but not horizontally: it starts 12 pixels
// left of the middle. For a cell from 128 to 192 the middle is 160, so the clock runs from 148 to
// 204.
void PlaceTowerClock(const Rect& cell) {
    const int16_t left = int16_t(cell.left + (cell.right - cell.left) / 2 - 12);
    const int16_t top = int16_t(cell.top + (cell.bottom - cell.top) / 2 - 28);
    clockRECT = Rect{top, left, int16_t(top + kClockSize), int16_t(left + kClockSize)};
    clockON = 1;
}

// The object pieces and the stamp of one cell of the main pass.
void PlaceCell(int32_t cell, PlacementRun& run, int8_t skill) {
    const Rect rect = mainLEVEL.GetPieceRect(cell);
    // Counted before the stamp is handled, so a stamp placer given `run` sees this cell's stand
    // included. Cells come from the last down, and so does the numbering.
    if (mainLEVEL.GetPiece(2, cell) == kTrophyStand) run.trophyIndex++;
    if (mainLEVEL.GetPiece(3, cell) == kTrapDoor) PlaceTrapDoor(rect, cell);
    const uint16_t treasure = mainLEVEL.GetPiece(4, cell);
    if (treasure >= kFirstTreasure && treasure <= kLastTreasure) PlaceTreasure(cell);
    // A secret the hero file already records is revealed again on entry. The cell is split into
    // column and row: in a level 50 wide, cell 130 is column 30, row 2.
    if (mainLEVEL.GetPiece(5, cell) && heroFILE.CheckSecret(levelNAME, cell)) {
        const int16_t row = mainLEVEL.sizeX;
        RevealSecret(int16_t(cell % row), int16_t(cell / row), nullptr);
    }
    if (mainLEVEL.GetPiece(6, cell) == kCatapult) PlaceCatapult(rect, cell);
    if (mainLEVEL.GetPiece(6, cell) == kKnightsThrone) PlaceBlackKnight(cell);
    if (mainLEVEL.GetPiece(7, cell) == kTowerClock) PlaceTowerClock(rect);
    const uint16_t stamp = mainLEVEL.GetPiece(kStampLayer, cell);
    // A loop stamp never reaches the placement table. If a room has several, the one in the lowest
    // cell is loaded last.
    if (stamp == kClockLoopStamp || stamp == kWindLoopStamp) {
        LoadBackgroundSound(stamp == kClockLoopStamp ? "Loops/Clock" : "Loops/Wind");
        run.loopFound = true;
        return;
    }
    // No row for this stamp at this skill means that nothing is placed.
    if (const StampPlacement* row = FindStampPlacement(stamp, skill))
        row->place(StampCell{rect, cell, stamp}, run);
}

// The hall wins when both flags are set. ResetRoomSettings clears the flags, so this must come
// after the passes that can raise them.
void SetRoomEcho() {
    soundECHO = 1;
    if (levelEXTRA.echoHall)
        soundEchoMODE = kEchoLong;
    else if (levelEXTRA.echoCave)
        soundEchoMODE = kEchoShort;
    else {
        soundEchoMODE = kEchoNone;
        soundECHO = 0;
    }
}
}  // namespace

void PlaceObjects() {
    ResetRoomSettings();
    // The fireplace's skull comes before the room's markers, so that their
    // bosses can never leave it without a slot or a sheet.
    if (FPLACE.present) PlaceSkullJaw();
    const int32_t cells = mainLEVEL.NumPieces();
    const int8_t skill = heroFILE.SkillLevel();
    PlacementRun run{0, -1, false};
    // Upwards, unlike the later passes, so PlaceLaser meets the lasers in cell order; all are done
    // before `run` reaches a stamp placer.
    for (int32_t cell = 0; cell < cells; cell++) {
        const uint16_t stamp = mainLEVEL.GetPiece(kStampLayer, cell);
        if (stamp == kForwardLaser || stamp == kBackwardLaser) PlaceLaser(cell, stamp, run.laserCount);
    }
    // A pass of its own, so that a throne is in place before PlaceCell handles any cell, wherever
    // the throne stands.
    for (int32_t cell = cells - 1; cell >= 0; cell--) {
        if (mainLEVEL.GetPiece(kStampLayer, cell) == kThrone) PlaceThrone(mainLEVEL.GetPieceRect(cell), cell);
    }
    for (int32_t cell = cells - 1; cell >= 0; cell--) PlaceCell(cell, run, skill);
    // Without a loop stamp, a loop still playing from the previous room has to be stopped here.
    if (!run.loopFound) StopLoopChannel(loopCHAN[0]);
    SetRoomEcho();
    if (!inMAZE) PushVulturesOutOfView();
    MoveRopes();
    ResetObjects();
}

void ResetObjects() {
    const int32_t row = mainLEVEL.sizeX;
    for (int32_t cell = mainLEVEL.NumPieces() - 1; cell >= 0; cell--) {
        if (mainLEVEL.GetPiece(kStampLayer, cell) != kResetStamp) continue;
        // A stamp in the top row has no cell above it, so only the bottom piece is written. In a
        // level 50 wide, stamp cell 130 gets 2965 and cell 80 gets 2709.
        if (cell >= row) mainLEVEL.SetPiece(4, cell - row, kChopperTop);
        mainLEVEL.SetPiece(4, cell, kChopperBottom);
    }
}

void ActivateLevelSprites() {
    for (int32_t cell = mainLEVEL.NumPieces() - 1; cell >= 0; cell--) {
        const uint16_t stamp = mainLEVEL.GetPiece(kStampLayer, cell);
        // These stamps are matched without regard to skill, and the stamp is passed on with its
        // cell.
        if (stamp == kBreweryHench || stamp == kCookHench || stamp == kRockHench || stamp == kSecondBreweryHench)
            ActivateRockHench(mainLEVEL.GetPieceRect(cell), cell, stamp);
    }
}

// A cell outside the level counts as -1, which matches no variant, so the piece goes on unchanged.
// Over 276, piece 2955 becomes 2440; 3211 over that becomes 2696, and 2955 then brings 2440 back.
Rect ApplyPiece(int8_t layer, int32_t cell, uint16_t piece) {
    const bool inside = cell >= 0 && cell < mainLEVEL.NumPieces();
    const int32_t current = inside ? mainLEVEL.GetPiece(layer, cell) : -1;
    const bool lockOrDoor = piece == 2955 || piece == 2442;
    const bool openLockOrDoor = piece == 3211 || piece == 2698;
    if (current == 276 || current == 2440 || current == 2696) {
        // Over these wall pieces, any other piece is written as it is.
        if (lockOrDoor)
            piece = 2440;
        else if (openLockOrDoor)
            piece = 2696;
    } else if ((current == 532 || current == 2439) && lockOrDoor) {
        // This wall has a variant for 2955 and 2442 only; 3211 or 2698 over it is written
        // unchanged.
        piece = 2439;
    }
    return SetUpdatePiece(layer, cell, piece);
}

// The span views a constant table that lasts for the whole program, so callers may keep it.
std::span<const PlacedPieces> PiecesPlacedOutsideTheStampTable() { return kPlacedPieces; }

bool CheckPieceSet(ConstStringPtr name) {
    for (int8_t slot = 0; slot < mainLEVEL.numPsets; slot++) {
        Str31 setName{};
        mainLEVEL.GetPieceSetName(slot, setName);
        // Byte 0 holds the length. Comparing it first keeps memcmp to the characters both names
        // have, and a name that is only a prefix of the other fails; case matters.
        if (setName[0] == name[0] && memcmp(setName + 1, name + 1, name[0]) == 0) return true;
    }
    return false;
}
