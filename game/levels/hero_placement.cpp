/*
 * Works out where, in which pose and facing which way the hero begins a level. HeroFindStart tries
 * the exit that answers the one he left by, then a door, then a start stamp, each only when the
 * one before gave no cell. Some paths change H and copy it with START.SetTo(H), others write START
 * directly, so a change to one path must keep track of which of the two it fills. The hero's
 * target cell and target piece first describe the exit he left by and are then overwritten with
 * the one he arrives at. TakeAction comes before any centring or fitting, because those size the
 * rectangle to the current frame.
 */
#include "game/levels/hero_placement.h"

#include "engine/app/random.h"
#include "engine/levels/piece_set.h"
#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "engine/text/strings.h"
#include "game/core/exit_records.h"
#include "game/core/frame_registry.h"
#include "game/core/game_records.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/core/view_rects.h"
#include "game/hero/action_entry.h"
#include "game/hero/chopper.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_reset.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/levels/exit_areas.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/door.h"
#include "game/objects/gate.h"
#include "game/objects/moon_gate.h"
#include "game/objects/secret_door.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/stamps.h"
#include "platform/toolkit/rects.h"

namespace {
Hero& H = HERO;
Hero& START = heroSTART;

constexpr int8_t kStampLayer = 8, kSlideLayer = 7, kClimbLayer = 4, kDoorLayer = 3, kSecretLayer = 2;
using rule_piece::kFootStart, rule_piece::kChopperStart, rule_piece::kCentringMarker;
using rule_piece::kExitUp, rule_piece::kExitDown;
using rule_piece::kFirstRandomDoor, rule_piece::kLastRandomDoor;
using rule_piece::kSlideRight, rule_piece::kSlideLeft;
constexpr uint16_t kChopperLeft = rule_piece::kChopperExitLeft, kChopperRight = rule_piece::kChopperExitRight;
// Wall values above this one are floor to FittedToFloor; this value and those below it let him
// through.
constexpr int16_t kFloorAbove = 139;
constexpr int16_t kStepIn = 10;  // a hero arriving on foot stands this far into the room
constexpr int8_t kLeft = -1, kRight = 1;

uint16_t StampAt(int32_t cell) { return mainLEVEL.GetPiece(kStampLayer, cell); }
bool InLevel(int32_t cell) { return cell >= 0 && cell < mainLEVEL.NumPieces(); }

// The side-exit slot of a stamp: 2048 to 2055 give 0 to 7, the chopper
// exits 0 and 1; -1 for others.
int8_t SlotOf(uint16_t stamp) {
    if (stamp >= kFirstSideExit && stamp < kFirstSideExit + 8) return int8_t(stamp - kFirstSideExit);
    // A chopper exit shares slots 0 and 1, and so the room names, of the first two side exits.
    // This needs the right exit's stamp to follow directly on the left one's.
    if (stamp == kChopperLeft || stamp == kChopperRight) return int8_t(stamp - kChopperLeft);
    return -1;
}

// The name compared is prevLevel; exitLevel only decides in HeroFindStart whether an exit is
// looked for at all.
bool NamesRoomLeft(ConstStringPtr name) { return EqualStr(name, heroFILE.heroInfo.prevLevel, true, true); }

bool InLabyrinth() { return IsLevel("East Labyrinth") || IsLevel("West Labyrinth"); }

void SetFacing(Hero& hero, int8_t facing) {
    hero.facing = facing;
    hero.CalcFlipH();
}

// The sprite's rectangle at the size of its current frame centred on (h, v);
// its enabled parts move as its centre moved.
void CentreOn(Hero& hero, int16_t h, int16_t v) {
    Rect& r = hero.base.rect;
    // The old centre must be read before the rectangle is rewritten. Parts move by the difference
    // of the centres, not of the edges, so they keep their distance from the middle even when the
    // new frame has another size: a centre going from 100 to 132 moves them by 32.
    const int16_t oldH = CentreH(r), oldV = CentreV(r);
    CenterRectToFrame(&r, h, v, hero.base.CurrentFrame());
    const auto dh = int16_t(CentreH(r) - oldH), dv = int16_t(CentreV(r) - oldV);
    for (uint32_t p = 0; p < SpriteClass::kPartCount; p++)
        if (hero.parts[p].on) OffsetRect(&hero.parts[p].rect, dh, dv);
}

// Moves the base rectangle alone; unlike CentreOn it does not carry the enabled parts along.
void Shift(Hero& hero, int16_t dh, int16_t dv) { OffsetRect(&hero.base.rect, dh, dv); }

// The full property of a level piece, from its set's record.
int16_t PropertyOf(uint16_t piece) {
    // The lookup goes from the level's piece number to a set slot, then to the set, then to the
    // piece's number within that set. A break at any point gives property 0, which StairDirection
    // turns into -1.
    if (piece >= mainLEVEL.psetTable.Size()) return 0;
    const uint32_t slot = mainLEVEL.psetTable[piece];
    if (slot >= mainLEVEL.pset.Size() || !mainLEVEL.pset[slot]) return 0;
    PieceSet& set = *mainLEVEL.pset[slot];
    const uint16_t local = set.LocalPiece(piece);
    return local < set.piece.Size() ? set.piece[local].prop : 0;
}

// The stair's direction from its step piece: 1 for the properties of
// stairs rising to the left, else -1.
int8_t StairDirection(uint16_t piece) {
    const int16_t p = PropertyOf(piece);
    return (p == 249 || p == 250 || (p >= 269 && p <= 272) || (p >= 289 && p <= 292)) ? kRight : kLeft;
}

// Stair values 1 and 2 lie below kFloorAbove, so FittedToFloor sinks through a staircase as if it
// were open; stairs therefore need their own placing.
bool IsStairPixel(int16_t h, int16_t v) {
    const int16_t w = WallPixel(&mainLEVEL, h, v);
    return w == 1 || w == 2;
}

// Samples sixteen points, 4, 12, 20 and 28 pixels from the left and from the top, which spreads
// them over a 32-pixel cell. One hit is enough, and whatever lies further right or down in a
// larger rectangle is not looked at.
bool OnStairs(const Rect& entry) {
    for (int16_t i = 0; i < 4; i++)
        for (int16_t j = 0; j < 4; j++)
            if (IsStairPixel(int16_t(entry.left + 4 + 8 * i), int16_t(entry.top + 4 + 8 * j))) return true;
    return false;
}

// Walks the hero one pixel at a time until his probe finds the stair; put
// back when he would leave the level first.
void WalkOntoStair(bool goingDown) {
    // PutOnStairs sets him 32 pixels to one side of the entry, and the walk leads back toward it:
    // forwards when he climbs, backwards when he descends. Facing must already be 1 or -1, since a
    // step of 0 would never end the loop.
    const Rect before = H.base.rect;
    const int16_t step = goingDown ? int16_t(-H.facing) : int16_t(H.facing);
    for (;;) {
        // Going down, the probe is 7 pixels ahead of his centre, and facing right takes one off:
        // with the centre at 200 and facing right it reads 206, or 199 when going up.
        const int16_t h = int16_t(CentreH(H.base.rect) + (goingDown ? 7 * H.facing : 0) - (H.facing == kRight ? 1 : 0));
        if (IsStairPixel(h, H.base.rect.bottom)) return;
        Shift(H, step, 0);
        Rect overlap;
        // He counts as gone only when no part of his rectangle overlaps the level any more.
        if (!SectRect(&H.base.rect, &mainLEVEL.levelRect, &overlap)) {
            H.base.rect = before;
            return;
        }
    }
}

// Reads the target piece as the arrival stamp, so HeroFindStart must have stored it. Arriving by
// this room's exit down means he came from below and climbs on. With direction 1 he then faces
// left and starts 32 pixels right of the entry's centre and 20 above it; from above he faces
// right, also starts 32 pixels right of it, and backs onto the stair.
void PutOnStairs(const Rect& entry) {
    const int8_t direction = StairDirection(mainLEVEL.GetPiece(
        kClimbLayer, mainLEVEL.GetPieceNumber(CentreH(entry), CentreV(entry))));
    const bool fromBelow = uint16_t(hero::TargetPiece(H)) == kExitDown;  // entry stamp
    TakeAction(H, fromBelow ? act::upstair : act::downstair, 3);
    SetFacing(H, fromBelow ? int8_t(-direction) : direction);
    if (fromBelow)
        CentreOn(H, int16_t(CentreH(entry) - H.facing * 32), int16_t(CentreV(entry) - 20));
    else
        CentreOn(H, int16_t(CentreH(entry) + H.facing * 32), CentreV(entry));
    WalkOntoStair(!fromBelow);
    H.SetDrawRect();
    START.SetTo(H);
}

// This room's exit matching the one he left by: the swapped stamp lined up
// with the cell he left by (same top for the side exits, same left for
// those up and down), else the first exit of any kind whose name is the
// room left. -1 for none.
int32_t MatchingExit(const Rect& leftBy) {
    // If he left by 2048, this looks for 2049. A stamp outside 2048 to 2055, such as a chopper
    // exit, leaves slot at -1, so the loop does not run and the search by name alone decides.
    if (heroFILE.exitStamp != 0) {
        uint16_t stamp = uint16_t(heroFILE.exitStamp);
        int8_t slot = -1;
        SwapSideExitValues(&stamp, &slot);
        for (int32_t cell = 0; slot >= 0 && cell < mainLEVEL.NumPieces(); cell++) {
            if (StampAt(cell) != stamp || !NamesRoomLeft(SideExitName(slot))) continue;
            const Rect r = mainLEVEL.GetPieceRect(cell);
            const bool sideways = slot == 0 || slot == 1 || slot == 4 || slot == 5;
            if (sideways ? r.top == leftBy.top : r.left == leftBy.left) return cell;
        }
    }
    // Here neither the stamp nor the alignment matters: the lowest cell whose exit names the room
    // left wins.
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        const int8_t slot = SlotOf(StampAt(cell));
        if (slot >= 0 && NamesRoomLeft(SideExitName(slot))) return cell;
    }
    return -1;
}

// Cells are numbered row by row, so the topmost match wins, and the leftmost within its row.
int32_t FirstCellOf(int8_t layer, uint16_t a, uint16_t b) {
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        const uint16_t p = mainLEVEL.GetPiece(layer, cell);
        if (p == a || p == b) return cell;
    }
    return -1;
}

// OntoLadder asks this before IsRightHandLadder, so a new right-hand piece has to be added to both
// lists.
bool IsClimbPiece(uint16_t p) {
    switch (p) {
        case 2936: case 2937: case 2939: case 2940: case 3192: case 3193: case 3195: case 3196:
        case 3448: case 3449: case 3451: case 3452: case 3704: case 3705: case 3707: case 3708: return true;
        default: return false;
    }
}

// The climb pieces whose ladder stands in the right half of their cell.
bool IsRightHandLadder(uint16_t p) {
    switch (p) {
        case 2937: case 2940: case 3193: case 3196: case 3449: case 3452: case 3705: case 3708: return true;
        default: return false;
    }
}

// Arriving up or down a ladder: the start copy climbs on the first climb
// piece left of, at or right of the exit cell.
bool OntoLadder(int32_t exitCell) {
    // START is written only once a climb piece is found, so on false the caller can still stand
    // him on the floor.
    for (int32_t cell = exitCell - 1; cell <= exitCell + 1; cell++) {
        if (!InLevel(cell)) continue;
        const uint16_t p = mainLEVEL.GetPiece(kClimbLayer, cell);
        if (!IsClimbPiece(p)) continue;
        const Rect r = mainLEVEL.GetPieceRect(cell);
        TakeAction(START, act::climb, 0);
        // Pieces 3192 and 3193 hold him 13 pixels higher. For 3193 in a cell spanning 64 to 96, he
        // is centred at 80, raised by 13, then moved 16 right to 96.
        const bool low = p == 3192 || p == 3193;
        CentreOn(START, CentreH(r), int16_t(CentreV(r) - (low ? 13 : 0)));
        if (IsRightHandLadder(p)) Shift(START, 16, 0);
        ResetHero();
        return true;
    }
    return false;
}

// The entry raised out of any floor it lies in, then (unless he wears the
// chopper pack) lowered onto the floor below; a walk that would leave the
// level keeps the entry as it was.
Rect FittedToFloor(const Rect& entry, bool chopperPack) {
    const Rect& level = mainLEVEL.levelRect;
    Rect r = entry;
    // The probe captures r by reference, so each call reads the bottom centre of the rectangle as
    // moved so far. With floor from 160 down and an entry bottom at 170, the first loop stops at
    // 159 and the second at 160, the first floor row; with the chopper pack he stays at 159.
    auto wall = [&r] { return WallPixel(&mainLEVEL, CentreH(r), r.bottom); };
    while (wall() > kFloorAbove) {
        OffsetRect(&r, 0, -1);
        if (r.bottom < level.top) return entry;
    }
    if (chopperPack) return r;
    while (wall() <= kFloorAbove) {
        OffsetRect(&r, 0, 1);
        if (r.bottom > level.bottom) return entry;
    }
    return r;
}

// Judges by where START stands now, so its rectangle must be set first. Exactly in the middle he
// faces right.
void FaceStartCopyIntoRoom() {
    const bool faceLeft = CentreH(START.base.rect) > CentreH(mainLEVEL.levelRect);
    SetFacing(START, faceLeft ? kLeft : kRight);
}

// A random-door stamp above the link limits it to the current random door;
// a link that counts there draws the next one.
bool DoorLinkCounts(int32_t cell) {
    // Has a side effect: a marked link that counts replaces randChoice, even if HeroFindDoor then
    // finds that its door names another room. Ask once per cell; later cells of the same search
    // are judged by the new number.
    const int32_t above = cell - mainLEVEL.sizeX;
    if (above < 0) return true;
    const uint16_t marker = StampAt(above);
    if (marker < kFirstRandomDoor || marker > kLastRandomDoor) return true;
    if (marker - kFirstRandomDoor != levelEXTRA.randChoice) return false;
    levelEXTRA.randChoice = levelEXTRA.randCount ? uint8_t(RandomOf(levelEXTRA.randCount)) : 0;
    return true;
}

uint8_t DoorLock(int32_t doorCell) {
    const Rect r = mainLEVEL.GetPieceRect(doorCell);
    // Probes the middle of the cell to the right of the door's: for a cell from 64 to 96 with its
    // top at 128, that is (112, 144). Only the low byte of the lock piece is kept.
    int16_t h = int16_t(r.right + 16), v = int16_t(r.top + 16);
    return uint8_t(GetDoorLockPiece(h, v, nullptr) & 0xFF);
}

// The door, secret door or gate he came through closes behind him.
void CloseDoorBehind(int32_t cell) {
    // Cells outside the level read as piece 0, which matches none of the cases below. The layers
    // are read again after a CloseDoor, so the later tests see what it left there.
    auto piece = [](int8_t layer, int32_t c) { return InLevel(c) ? mainLEVEL.GetPiece(layer, c) : uint16_t(0); };
    if (piece(kDoorLayer, cell) == 3142) CloseDoor(cell, DoorLock(cell));
    const uint16_t door = piece(kDoorLayer, cell), secret = piece(kSecretLayer, cell);
    if (door == 3146)
        CloseDoor(cell - 1, DoorLock(cell - 1));
    else if (door == 2632 || door == 2633)
        CloseSecret(cell, 3);
    else if (secret == rule_piece::kNarrowSecretDoor2 || secret == rule_piece::kWideSecretDoor2)
        CloseSecret(cell, 2);
    else if (door == 3150)
        CloseGate(cell);
    // The gate is passed by the cell one row up and one column left: in a level 20 cells wide,
    // cell 105 gives 84. It stays as it is while vtShieldOpen is set.
    if (piece(kDoorLayer, cell) == 6109 && !heroFILE.vtShieldOpen) CloseMoonGate(cell - mainLEVEL.sizeX - 1);
}
}  // namespace

void SwapSideExitValues(uint16_t* stamp, int8_t* slot) {
    // Leaves slot as the caller set it, and MatchingExit relies on that to recognise a stamp with
    // no opposite.
    if (!stamp || *stamp < kFirstSideExit || *stamp >= kFirstSideExit + 8) return;
    const uint16_t n = uint16_t(*stamp - kFirstSideExit);
    *stamp = uint16_t(kFirstSideExit + (n ^ 1));
    // The slot is that of the new stamp: 2051 becomes 2050 and gives slot 2.
    if (slot) *slot = int8_t(*stamp - kFirstSideExit);
}

uint8_t HeroStartPosition(Rect* entry) {
    if (entry && OnStairs(*entry)) {
        PutOnStairs(*entry);
        return 1;
    }
    // The action he arrives with picks the branch. On foot only H is changed and the caller fills
    // START; in flight only START is placed and H keeps its rectangle.
    const int16_t action = H.base.action;
    if (action != act::chopfly && action != act::chopturn) {
        // Poses of motion are replaced by standing before the fit, so that the rectangle gets the
        // standing frame's size; other poses are kept.
        if (IsAction(action, {act::run, act::runjump, act::land, act::jump, act::climb, act::ropeclimb, act::ropeturn}))
            HeroStand();
        if (entry) H.base.rect = *entry;
        FitToFrame(H, 0, FitV::bottom);
        return 0;
    }
    Rect target;
    const uint16_t entryStamp = uint16_t(hero::TargetPiece(H));
    if (entryStamp == kChopperLeft) {
        target = chopLeftEXIT;
    } else if (entryStamp == kChopperRight) {
        target = chopRightEXIT;
    } else {
        target = entry ? *entry : H.base.rect;
        OffsetRect(&target, 0, -8);
    }
    Rect& r = START.base.rect;
    // He keeps his own height where the target allows it and is otherwise pushed just inside: a
    // top of 80 against a target top of 100 moves him 20 down. The bottom is tested last, so it
    // wins if he is taller than the target.
    r = H.base.rect;
    r.left = target.left;
    r.right = target.right;
    if (r.top < target.top) OffsetRect(&r, 0, int16_t(target.top - r.top));
    if (r.bottom > target.bottom) OffsetRect(&r, 0, int16_t(target.bottom - r.bottom));
    // Must run before the marker is used: it sets the flight frame CentreOn measures and the
    // facing the last shift follows. A marker then overrides the height worked out above.
    HeroStartChopper();
    Rect marker;
    if (CheckHeroCenterRect(&target, &marker)) CentreOn(START, CentreH(marker), CentreV(marker));
    Shift(START, int16_t(8 * START.facing), 0);
    return 0;
}

void HeroStartChopper() {
    FaceStartCopyIntoRoom();
    hero::HeadPose(START) = 1;  // aim pose
    TakeAction(START, act::chopfly, 0);
    // Centring him on his own centre changes only the size, to that of the flight frame; the parts
    // are aligned after it, to the final rectangle.
    CentreOn(START, CentreH(START.base.rect), CentreV(START.base.rect));
    AlignChopperParts_Fly(&START);
    CHOP.chop1 = CHOP.chop2 = CHOP.chop3 = 1;  // fullPower, aloft, engineOn
    CHOP.broken = 0;
    CHOP.chop10 = 3;  // checkpointStage
    loopSND[1] = &chopperSND[1];
}

uint8_t CheckHeroCenterRect(Rect* area, Rect* out) {
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        if (StampAt(cell) != kCentringMarker) continue;
        const Rect r = mainLEVEL.GetPieceRect(cell);
        // Strict comparisons, so a marker that only touches the area's edge does not count.
        const bool across = r.left < area->right && area->left < r.right;
        const bool down = r.top < area->bottom && area->top < r.bottom;
        if (!across || !down) continue;
        *out = r;
        // The overlap was judged by the unshifted cell; offset stamps move only the result.
        CheckOffsetStamp(cell, -1, out);
        return 1;
    }
    *out = Rect{-1000, -1000, -1000, -1000};
    return 0;
}

uint8_t HeroFindStart() {
    if (H.base.action == act::teleport) {
        H.base.step = 0;
        CenterRectToFrame(&H.base.rect, CentreH(H.base.rect), CentreV(H.base.rect), H.base.CurrentFrame());
    }
    START.base.on = 0;
    // Must be taken before the target is overwritten with the arrival cell. A target outside the
    // level gives a rectangle of zeros, so only an exit whose top or left is 0 can line up with
    // it.
    const Rect leftBy = InLevel(hero::Target(H)) ? mainLEVEL.GetPieceRect(hero::Target(H)) : Rect{};
    int32_t entryCell = -1;
    uint16_t startStamp = 0, exitStamp = 0;
    bool onStairs = false;

    // With no exit level, only a falling hero gets a cell here, the slide marker's; anyone else
    // goes on to the start stamps.
    if (heroFILE.exitLevel[0] == 0) {
        if (IsAction(H.base.action, {act::fall, act::fallforw, act::fallback}))
            entryCell = FirstCellOf(kSlideLayer, kSlideRight, kSlideLeft);
    } else {
        const int32_t cell = MatchingExit(leftBy);
        if (cell >= 0) {
            Rect entry = mainLEVEL.GetPieceRect(cell);
            hero::Exiting(H) = 0;  // door-entry flag
            CheckOffsetStamp(cell, -1, &entry);
            hero::Target(H) = cell;          // exit cell
            exitStamp = StampAt(cell);
            // HeroStartPosition reads this stamp to tell stairs up from stairs down and to pick a
            // chopper exit's area, so it has to be stored before the call.
            hero::TargetPiece(H) = int16_t(exitStamp);  // entry stamp
            onStairs = HeroStartPosition(&entry) != 0;
            // On stairs his height already comes from the stair, so he is not moved to the floor.
            if (H.base.action != act::downstair && H.base.action != act::upstair) AdjustSpriteToFloor(&H, 0, 0);
            // In flight START is complete; going on would lower it to the floor and make it stand.
            if (H.base.action == act::chopfly) return 1;
            entryCell = cell;
        } else if (HeroFindDoor()) {
            return 1;
        }
    }
    // Also reached when neither exit nor door matched. Only here does the stamp decide whether he
    // wears the chopper.
    if (entryCell < 0) {
        entryCell = FirstCellOf(kStampLayer, kFootStart, kChopperStart);
        if (entryCell >= 0) {
            startStamp = StampAt(entryCell);
            H.chopperWorn = startStamp == kChopperStart ? 1 : 0;
        }
    }
    if (entryCell < 0) {
        START.base.rect = Rect{};
        return 0;
    }

    Rect entry = mainLEVEL.GetPieceRect(entryCell);
    if (startStamp) CheckOffsetStamp(entryCell, -1, &entry);
    // OntoLadder changes START, so it stands last and runs only for an exit up or down without
    // stairs.
    const bool climbing = !onStairs && (exitStamp == kExitUp || exitStamp == kExitDown) && OntoLadder(hero::Target(H));
    if (!climbing && !onStairs) {
        START.base.rect = FittedToFloor(entry, H.chopperWorn != 0);
        TakeAction(START, act::stand, 0);
    }
    // Follows the floor fitting because it takes its facing and centre from the fitted rectangle.
    if (startStamp == kChopperStart) HeroStartChopper();

    if (startStamp) AdjustSpriteToFloor(&H, 0, 0);
    START.base.on = 1;
    START.SetDrawRect();

    const int16_t action = START.base.action;
    // The labyrinths force the facing even on stairs. Elsewhere stairs and flight keep the facing
    // their own set-up chose.
    if (InLabyrinth())
        SetFacing(START, kRight);
    else if (action != act::downstair && action != act::upstair && action != act::chopfly)
        FaceStartCopyIntoRoom();
    // Needs the final facing: at an exit on the right he faces left and moves 10 pixels left. On a
    // start stamp he stays where the stamp puts him.
    if (!startStamp && (action == act::stand || action == act::weapstand))
        Shift(START, int16_t(kStepIn * START.facing), 0);
    return 1;
}

uint8_t HeroFindDoor() {
    int32_t doorCell = -1;
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces() && doorCell < 0; cell++) {
        const uint16_t link = StampAt(cell);
        if (link < kFirstDoorLink || link > kLastDoorLink || !DoorLinkCounts(cell)) continue;
        const Rect r = mainLEVEL.GetPieceRect(cell);
        // The door is probed from the link cell's right edge, 16 pixels above its bottom: (96,
        // 144) for a cell ending at 96 and 160. A door that names another room does not end the
        // search.
        int16_t h = r.right, v = int16_t(r.bottom - 16);
        Rect area{};
        const uint16_t found = GetDoorExitPiece(h, v, nullptr, &area);
        if (found == 0 || !NamesRoomLeft(DoorExitName(found - kFirstDoorLink))) continue;
        doorCell = mainLEVEL.GetPieceNumber(int16_t(h - 16), v);
        HeroStand();
        H.base.rect = area;
        FitToFrame(H, 0, FitV::bottom);
        START.SetTo(H);
    }
    if (doorCell < 0) return 0;

    H.SetDrawRect();
    // Unlike the start copy elsewhere, he turns toward the middle of the view, not of the level.
    if (InLabyrinth())
        SetFacing(H, kRight);
    else
        SetFacing(H, CentreH(H.base.rect) > CentreH(viewRECT) ? kLeft : kRight);
    CloseDoorBehind(doorCell);
    H.color.Reset();
    // With both cleared, a later HeroFindStart no longer looks for an exit and goes to the start
    // stamps.
    heroFILE.exitStamp = 0;
    ClearString(heroFILE.exitLevel);
    hero::Exiting(H) = 0;  // door-entry flag
    HeroStartPosition(nullptr);
    // START was copied when the door was found; this second copy brings over the facing, the
    // colour reset and the pose set since.
    START.SetTo(H);
    if (START.base.action == act::weapstand) START.base.action = act::stand;
    return 1;
}

void HeroSlide(int32_t cell) {
    const int8_t facing = mainLEVEL.GetPiece(kSlideLayer, cell) == kSlideRight ? kRight : kLeft;
    H.facing = facing;
    TakeAction(H, act::slide, 0);
    const Rect r = mainLEVEL.GetPieceRect(cell);
    // Starts him behind and above the marker so that the equal speeds below carry him diagonally
    // down past it: for a marker centred at (400, 300) and facing right, he begins at (364, 256).
    CentreOn(H, int16_t(CentreH(r) - facing * 36), int16_t(CentreV(r) - 44));
    H.Activate();
    H.CalcFlipH();
    hero::ActionTimer(H) = 4;
    hero::Alive(H) = 0;
    H.animDir = 1;
    H.speedH = facing * 20;
    H.speedV = 20;
    H.dirV = 1;
    START.SetTo(H);
}

void HeroTeleportIn() {
    // Takes his place from START, changes H, and copies H back at the end so that both hold the
    // teleport pose.
    H.SetTo(START);
    TakeAction(H, act::teleport, 0);
    FitToFrame(H, 0, FitV::bottom);
    // Runs only while the animation still goes forwards, so it has to precede the change of
    // direction below.
    if (H.animDir == 1) AlignNextStep(&H, 0, 11);
    H.animDir = -1;
    SetFacing(H, kRight);
    hero::ActionTimer(H) = 0;
    H.base.nextAction = act::stand;
    H.base.prevAction = act::teleport;
    hero::ActionMode(H) = act::teleport;
    START.SetTo(H);
}
