/*
 * Opens and closes doors by swapping their level pieces for a moving sprite and writing pieces
 * back when it is done. OpenLock starts the bolt, BoltStep draws it back and calls OpenDoor, and
 * DoorStep plays the frames until DoorOpened writes the open door. CloseDoor runs the frames the
 * other way and, for a locked door, has CloseLock set a waiting bolt; ShutDoor releases it and
 * BoltStep finally writes the bar. DOOR and BOLT are single shared sprites, so a new request is
 * ignored while its sprite is on.
 */
#include "game/objects/door.h"

#include <iterator>

#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/levels/exit_areas.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/door_sprite.h"
#include "game/objects/place_objects.h"
#include "game/objects/trap_roles.h"
#include "game/screens/status_bar.h"

namespace {
constexpr int8_t kDoorLayer = 3, kLockLayer = 4, kStampLayer = 8;
using rule_piece::kDoorKey, rule_piece::kDoorLock, rule_piece::kSquareDoorKey, rule_piece::kWideDoorKey,
    rule_piece::kWideDoorLock, rule_piece::kWideDoorTopLeft;
constexpr uint16_t kDoorTopLeft = 3142;
using rule_piece::kFirstRandomDoor, rule_piece::kLastRandomDoor;
constexpr uint16_t kFirstSwitchStamp = 1802, kLastSwitchStamp = 1809;
// A door counts its frames down to 0 to open and up to 7 to shut; the bolt counts down to 0 when
// drawn back and up to 8 when shot.
constexpr int8_t kOpenFrame = 0, kShutFrame = 7, kBoltShot = 8, kHandleFrame = 7, kCloseSoundFrame = 6;

// A piece written at (column, row) from a door's key cell.
struct PieceAt {
    int8_t column, row;
    uint16_t piece;
};

// The key cell is the right end of the middle row. A plain door covers columns -1 to 0 and a wide
// one -2 to 0, both over rows -1 to 1.
constexpr PieceAt kClosedDoor[] = {{-1, -1, 3142},   {0, -1, 3143}, {-1, 0, 3398},
                                   {0, 0, kDoorKey}, {-1, 1, 3654}, {0, 1, 3655}};
constexpr PieceAt kClosedWideDoor[] = {{-2, -1, kWideDoorTopLeft}, {-1, -1, 3146}, {0, -1, 3147},
                                       {-2, 0, 3401}, {-1, 0, 3402}, {0, 0, kWideDoorKey},
                                       {-2, 1, 3657}, {-1, 1, 3658}, {0, 1, 3659}};
constexpr PieceAt kOpenDoor[] = {{-1, -1, 3144}, {-1, 0, 3400}, {-1, 1, 3656}};
constexpr PieceAt kOpenWideDoor[] = {{-2, -1, 3148}, {-2, 0, 3404}, {-1, 0, 3405}, {-2, 1, 3660}, {-1, 1, 3661}};
// The open forms of locked doors go on the lock layer, not the door layer, and reach one row
// higher.
constexpr PieceAt kOpenLockedDoor[] = {{-2, -2, 2949}, {-2, -1, 3205}, {-2, 0, 3461}, {-1, -2, 2950},
                                       {-1, -1, 3206}, {-1, 0, 3462},  {-1, 1, 3718}};
constexpr PieceAt kOpenLockedWideDoor[] = {{-2, -2, 2951}, {-2, -1, 3207}, {-2, 0, 3463}, {-2, 1, 3719},
                                           {-1, -1, 3208}, {-1, 0, 3464},  {-1, 1, 3720}};
constexpr PieceAt kOpenSquareDoor[] = {{-1, -1, 10841}, {-1, 0, 11097}, {-1, 1, 11353}};
// The bar across a locked door, from its top-left cell t; "merged" pieces
// join the frame piece already in their cell.
struct BarPiece {
    PieceAt at;
    bool merged;
};
constexpr BarPiece kDoorBar[] = {{{-1, 1, 2952}, false}, {{0, 1, 2953}, false}, {{1, 1, kDoorLock}, false},
                                 {{2, 1, 2955}, true},   {{0, 2, 3209}, false}, {{1, 2, 3210}, false},
                                 {{2, 2, 3211}, true}};
constexpr BarPiece kWideDoorBar[] = {{{0, 1, 3465}, false}, {{1, 1, 3466}, false}, {{2, 1, kWideDoorLock}, false},
                                     {{0, 2, 3721}, false}, {{1, 2, 3722}, false}, {{2, 2, 3723}, false}};

// Cells are numbered row by row: in a level 100 cells wide, column -1 and row 1 from cell 205 is
// cell 304.
int32_t Offset(int32_t cell, int32_t column, int32_t row) { return cell + row * mainLEVEL.sizeX + column; }

template <size_t N>
void Write(int8_t layer, int32_t cell, const PieceAt (&pieces)[N]) {
    for (const PieceAt& p : pieces) PutPiece(layer, Offset(cell, p.column, p.row), p.piece);
}

void Clear(int8_t layer, int32_t cell, int32_t firstColumn, int32_t lastColumn, int32_t firstRow, int32_t lastRow) {
    for (int32_t row = firstRow; row <= lastRow; row++)
        for (int32_t column = firstColumn; column <= lastColumn; column++)
            PutPiece(layer, Offset(cell, column, row), 0);
}

void PlaceBolt(const Rect& r, int16_t dx) {
    SpriteVT& bolt = BOLT;
    // The position is kept in posH and posV because BoltStep aligns every new frame to this same
    // point. For a cell at left 320, posH is 291, or 275 with the dx of -16 of a wide door.
    bolt.posH = r.left + dx - 29;
    bolt.posV = r.top + 24;
    trap::StateA(bolt) = 1;
    bolt.facing = 1;
    bolt.Activate();
}

// The door keeps its left and bottom edges as it takes the frame's size.
void FitKeepingLeftBottom(SpriteVT& door) {
    const Frame* frame = door.base.CurrentFrame();
    if (!frame) return;
    Rect& r = door.base.rect;
    r.right = int16_t(r.left + frame->Width());
    r.top = int16_t(r.bottom - frame->Height());
}

// The switch stamps on the cells a closing door clears fire when the level
// starts.
void NoteStartSwitches(int32_t t, int32_t columns) {
    for (int32_t row = 0; row < 3; row++)
        for (int32_t column = 0; column < columns; column++) {
            // Stamps 1802 to 1809 map to entries 0 to 7, so stamp 1805 sets startSwitch[3].
            const uint16_t stamp = PieceOf(kStampLayer, Offset(t, column, row));
            if (stamp >= kFirstSwitchStamp && stamp <= kLastSwitchStamp)
                levelEXTRA.startSwitch[stamp - kFirstSwitchStamp] = 1;
        }
}

// The bar of a barred door comes away; the merged cells right of the door
// return to their frame pieces.
void RemoveDoorBar(int32_t t) {
    for (int32_t column = -1; column <= 1; column++) PutPiece(kLockLayer, Offset(t, column, 1), 0);
    // The old piece decides what returns, so it is read before the cell is overwritten: 2439 goes
    // back to 532, 2440 to 276, and anything else is cleared.
    const uint16_t merged = PieceOf(kLockLayer, Offset(t, 2, 1));
    PutPiece(kLockLayer, Offset(t, 2, 1), merged == 2439 ? 532 : merged == 2440 ? 276 : 0);
    PutPiece(kLockLayer, Offset(t, 0, 2), 0);
    PutPiece(kLockLayer, Offset(t, 1, 2), 0);
    PutPiece(kLockLayer, Offset(t, 2, 2), PieceOf(kLockLayer, Offset(t, 2, 2)) == 2696 ? 276 : 0);
}

void ShutDoor(SpriteVT& door) {
    const Rect& r = door.base.rect;
    // CloseDoor stores no cell for the door, so the key cell is found from the sprite: its right
    // edge, 40 pixels above its bottom.
    const int32_t c = mainLEVEL.GetPieceNumber(r.right, int16_t(r.bottom - 40));
    if (trap::StateE(door) == 1)
        Write(kDoorLayer, c, kClosedWideDoor);
    else
        Write(kDoorLayer, c, kClosedDoor);
    door.base.on = 0;
    // The bolt has waited with animDir 0 since CloseLock. It may start only after the door's
    // pieces are written, because BoltStep picks the bar by the door's top-left piece.
    if (trap::StateV(door)) BOLT.animDir = 1;
}

void DoorOpened(SpriteVT& door) {
    const int32_t c = trap::Cell(door);
    door.base.on = 0;
    if (door.base.action == action::squaredoor) {
        Write(kDoorLayer, c, kOpenSquareDoor);
    } else if (!heroFILE.lockedDoor) {
        if (trap::StateE(door) == 1)
            Write(kDoorLayer, c, kOpenWideDoor);
        else
            Write(kDoorLayer, c, kOpenDoor);
    } else {
        // The bolt sprite stays on, drawn back, until the door has finished opening; the pieces
        // written here take its place.
        BOLT.base.on = 0;
        if (trap::StateE(door) == 1)
            Write(kLockLayer, c, kOpenLockedWideDoor);
        else
            Write(kLockLayer, c, kOpenLockedDoor);
    }
}
}  // namespace

void OpenDoor(int32_t cell) {
    if (DOOR.base.on) return;
    const Rect r = CellRect(cell);
    int16_t dx = 0;
    bool wide = false;
    const uint16_t key = PieceOf(kDoorLayer, cell);
    // The pieces go as the sprite takes over, so the door is not seen twice. With any other piece
    // in the key cell nothing is cleared, but the sprite still starts.
    if (key == kDoorKey) Clear(kDoorLayer, cell, -1, 0, -1, 1);
    if (key == kWideDoorKey) {
        Clear(kDoorLayer, cell, -2, 0, -1, 1);
        wide = true;
        dx = -16;
    }
    StartDoor(action::door, kShutFrame, int16_t(r.left + dx - 1), int16_t(r.top + 20));
    SpriteVT& door = DOOR;
    trap::StateE(door) = wide ? 1 : 0;
    PlayLevelSound_RU3(&doorSND[0], NextChanRU3(), &door.base.rect, 255, 60);
    door.animDir = -1;
    trap::Cell(door) = cell;
}

void OpenSquareDoor(int32_t cell) {
    if (DOOR.base.on) return;
    const Rect r = CellRect(cell);
    if (PieceOf(kDoorLayer, cell) == kSquareDoorKey) Clear(kDoorLayer, cell, -1, 0, 0, 1);
    StartDoor(action::squaredoor, kShutFrame, int16_t(r.left + 1), int16_t(r.top + 30));
    SpriteVT& door = DOOR;
    PlayLevelSound_RU3(&doorSND[0], NextChanRU3(), &door.base.rect, 255, 60);
    door.animDir = -1;
    trap::Cell(door) = cell;
}

void OpenLock(int32_t cell) {
    if (BOLT.base.on) return;
    SpriteVT& bolt = BOLT;
    bolt.Reset();
    const Rect r = CellRect(cell);
    int16_t dx = 0;
    // One row up and one column left of the key cell, which is the top-left cell of a plain door.
    const int32_t randomStampCell = cell - mainLEVEL.sizeX - 1;
    const uint16_t stamp = PieceOf(kStampLayer, randomStampCell);
    // Of the doors stamped as random, just the one matching randChoice opens: with a choice of 2
    // that is the stamp kFirstRandomDoor + 2. At the others the hero shrugs and the bolt is never
    // started.
    if (randomStampCell >= 0 && stamp >= kFirstRandomDoor && stamp <= kLastRandomDoor &&
        stamp - kFirstRandomDoor != levelEXTRA.randChoice) {
        Hero& hero = HERO;
        hero.base.nextAction = act::stand;
        hero.base.prevAction = act::reachpocket;
        hero.animDir = -1;
        hero.base.actionCount = 0;
        hero::ActionMode(hero) = act::giveup;  // the shrug that follows
        // He puts back the key he took out of his pocket for this door.
        heroFILE.heroInfo.keys++;
        DisplayKeys();
        return;
    }
    const uint16_t key = PieceOf(kDoorLayer, cell);
    if (key == kDoorKey) {
        for (const PieceAt& p : {PieceAt{-2, 0, 0}, PieceAt{-1, 0, 0}, PieceAt{-1, 1, 0}, PieceAt{0, 0, 2441}})
            PutPiece(kLockLayer, Offset(cell, p.column, p.row), p.piece);
        // The right-hand column belongs to the door frame, so these pieces are joined to what is
        // there instead of replacing it.
        ApplyPiece(kLockLayer, Offset(cell, 1, 0), 2442);
        PutPiece(kLockLayer, Offset(cell, 0, 1), 2697);
        ApplyPiece(kLockLayer, Offset(cell, 1, 1), 2698);
    } else if (key == kWideDoorKey) {
        Clear(kLockLayer, cell, -2, -1, 0, 1);
        PutPiece(kLockLayer, cell, 2443);
        PutPiece(kLockLayer, Offset(cell, 0, 1), 2699);
        dx = -16;
    }
    if (key == kDoorKey || key == kWideDoorKey) PutPiece(kStampLayer, cell, 0);
    // Starts fully shot; with animDir at -1, BoltStep takes eight steps to bring it to frame 0 and
    // opens the door on the ninth.
    StartAction(bolt, action::bolt, kBoltShot);
    PlaceBolt(r, dx);
    bolt.animDir = -1;
    trap::Cell(bolt) = cell;
}

void CloseDoor(int32_t t, uint8_t locked) {
    if (DOOR.base.on) return;
    const Rect r = CellRect(t);
    uint8_t wide = 0;
    int16_t dx = 0;
    // Here t is the door's top-left cell, whereas the opening functions take the key cell.
    const uint16_t topLeft = PieceOf(kDoorLayer, t);
    if (topLeft == kDoorTopLeft) {
        Clear(kDoorLayer, t, 0, 1, 0, 2);
        NoteStartSwitches(t, 2);
        // Piece 2952 is the left end of a plain door's bar, so finding it there shows that the
        // door is barred.
        if (PieceOf(kLockLayer, Offset(t, -1, 1)) == 2952) RemoveDoorBar(t);
    } else if (topLeft == kWideDoorTopLeft) {
        Clear(kDoorLayer, t, 0, 2, 0, 2);
        NoteStartSwitches(t, 3);
        if (PieceOf(kLockLayer, Offset(t, 0, 1)) == 3465) Clear(kLockLayer, t, 0, 2, 1, 2);
        wide = 1;
        dx = 16;
    }
    StartDoor(action::door, kOpenFrame, int16_t(r.left + dx + 11), int16_t(r.top + 48));
    SpriteVT& door = DOOR;
    trap::StateE(door) = int8_t(wide);
    door.animDir = 1;
    // Kept on the door so that ShutDoor knows, once the last frame is reached, whether a bolt is
    // waiting.
    trap::StateV(door) = int8_t(locked);
    if (locked) CloseLock(t, wide);
}

void CloseLock(int32_t t, uint8_t wide) {
    if (BOLT.base.on) return;
    SpriteVT& bolt = BOLT;
    bolt.Reset();
    Rect r = CellRect(t);
    int16_t dx = 0;
    int16_t h = r.right, v = r.top;
    // Without a found exit no lock pieces are written and the bolt stays off.
    if (!FindExitPixels(h, v, &r, nullptr)) return;
    int32_t c = mainLEVEL.GetPieceNumber(h, v);
    if (!wide) {
        PutPiece(kLockLayer, Offset(c, 1, 1), 2441);
        ApplyPiece(kLockLayer, Offset(c, 2, 1), 2442);
        PutPiece(kLockLayer, Offset(c, 1, 2), 2697);
        ApplyPiece(kLockLayer, Offset(c, 2, 2), 2698);
    } else {
        PutPiece(kLockLayer, Offset(c, 1, 1), 2443);
        PutPiece(kLockLayer, Offset(c, 1, 2), 2699);
        dx = -16;
        // BoltStep expects the door's top-left cell in the bolt. The lock pieces of a wide door
        // were counted from one column further right, so the cell steps back by one.
        c--;
    }
    // Moves the rectangle one cell right, or two for a wide door, and one down: from the top-left
    // cell to the key cell, which is what OpenLock gives PlaceBolt.
    r.left = int16_t(r.left + 32 + 32 * wide);
    r.right = int16_t(r.right + 32 + 32 * wide);
    r.top = int16_t(r.top + 32);
    r.bottom = int16_t(r.bottom + 32);
    StartAction(bolt, action::bolt, 0);
    PlaceBolt(r, dx);
    // Neither branch of BoltStep acts on 0, so the bolt rests until ShutDoor sets 1.
    bolt.animDir = 0;
    trap::Cell(bolt) = c;
    AlignSpriteToCoord(&bolt.base, 0, int16_t(bolt.posH), int16_t(bolt.posV));
}

void BoltStep() {
    SpriteVT& bolt = BOLT;
    if (bolt.animDir == -1) {
        if (bolt.base.step > 0) {
            bolt.base.step--;
            AlignSpriteToCoord(&bolt.base, 0, int16_t(bolt.posH), int16_t(bolt.posV));
        } else {
            // The bolt stays on at frame 0, so this call can repeat; OpenDoor ignores it while the
            // door is moving.
            OpenDoor(trap::Cell(bolt));
        }
    } else if (bolt.animDir == 1) {
        if (bolt.base.step < kBoltShot) {
            bolt.base.step++;
            AlignSpriteToCoord(&bolt.base, 0, int16_t(bolt.posH), int16_t(bolt.posV));
            if (bolt.base.step == kHandleFrame)
                PlaySound_RU3(&handleSND, NextChanRU3(), &bolt.base.drawRect, 255, 60, 0);
            return;
        }
        // The bolt is home: the sprite goes and fixed bar pieces replace it, chosen by the kind of
        // door.
        bolt.base.on = 0;
        const int32_t t = trap::Cell(bolt);
        const uint16_t topLeft = PieceOf(kDoorLayer, t);
        const BarPiece* bar = topLeft == kDoorTopLeft ? kDoorBar : topLeft == kWideDoorTopLeft ? kWideDoorBar : nullptr;
        const size_t count = topLeft == kDoorTopLeft ? std::size(kDoorBar) : std::size(kWideDoorBar);
        // Returns before count is used, since for an unknown door count holds the wide bar's size.
        if (!bar) return;
        for (size_t i = 0; i < count; i++) {
            const int32_t at = Offset(t, bar[i].at.column, bar[i].at.row);
            if (bar[i].merged)
                ApplyPiece(kLockLayer, at, bar[i].at.piece);
            else
                PutPiece(kLockLayer, at, bar[i].at.piece);
        }
    }
}

void DoorStep() {
    SpriteVT& door = DOOR;
    int8_t& step = door.base.step;
    if (door.animDir == -1) {
        // Frame 0 is shown for a step before the pieces replace the sprite: from frame 7, seven
        // calls move the door and the eighth finishes it.
        if (step <= kOpenFrame) {
            DoorOpened(door);
            return;
        }
        if (door.base.action == action::squaredoor) {
            // Square doors are aligned by AlignNextStep and take no part in the edge fitting and
            // sideways shifts below.
            AlignNextStep(&door, 0, -1);
            return;
        }
        step--;
        FitKeepingLeftBottom(door);
        // Shifts 4 pixels left on frames 1 and 0, 8 in all; closing shifts right by 4 on frames 1
        // and 2, so the two movements cancel out.
        if (step <= 1) OffsetSprite_VT(door, -4, 0);
    } else if (door.animDir == 1) {
        if (step >= kShutFrame) {
            ShutDoor(door);
            return;
        }
        // The frame changes first, because the fit takes its size from the current frame and the
        // shift and sound below test the new number.
        step++;
        FitKeepingLeftBottom(door);
        if (step == 1 || step == 2) OffsetSprite_VT(door, 4, 0);
        if (step == kCloseSoundFrame) PlaySound_RU3(&doorSND[1], NextChanRU3(), &door.base.drawRect, 255, 60, 0);
    }
}
