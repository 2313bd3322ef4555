// The action key's cases for what the hero pulls or opens: the pull cords
// and the overhead switch above him, the doors before him (a locked one
// with a key from his pocket) and the chains beside him.
#include <cstdint>

#include "engine/math/geometry.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/globals.h"
#include "game/hero/action_entry.h"
#include "game/hero/action_key_cases.h"
#include "game/hero/action_key_terms.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/herofile/hero_file.h"
#include "game/levels/rule_pieces.h"
#include "game/screens/help_system.h"

namespace {
Hero& H = HERO;

// The way the hero turns to face something at x: away from a drop that
// lies on the side of it, else toward it.
int8_t FacingToward(int16_t x) {
    const int16_t cx = HeroCentre();
    const bool floorLeft = CheckFloors(&H, -4, 0, 1);
    const bool floorRight = CheckFloors(&H, 4, 0, 1);
    if (x >= cx && !floorLeft && floorRight) return -1;
    if (x <= cx && !floorRight && floorLeft) return 1;
    return x < cx ? -1 : 1;
}

// The cord or the overhead switch within reach when he looks the way s:
// the cell found and the handle's offset from its centre.
struct Handle {
    bool found;
    ActionProbe probe;
    int16_t offset;
};
Handle FindHandle(int8_t s) {
    using rule_piece::kOverheadChain, rule_piece::kPullCordHandleLeft, rule_piece::kPullCordHandleRight;
    const int16_t d = int16_t(6 * s), v = int16_t(H.base.rect.bottom - 56), cx = HeroCentre();
    const ActionProbe first = ProbeAt(int16_t(cx - d + 5), v);
    if (PieceAt(2, first) == kPullCordHandleLeft && HeroInWindow(int16_t(first.ccx + d - 5), 24, 24))
        return {true, first, -5};
    const ActionProbe second = ProbeAt(int16_t(cx - d - 5), v);
    const bool nearSecond = HeroInWindow(int16_t(second.ccx + d + 5), 24, 24);
    if (nearSecond && (PieceAt(2, second) == kPullCordHandleRight || PieceAt(4, second) == kOverheadChain))
        return {true, second, 5};
    return {};
}

struct DoorProbe {
    int8_t dx;
    int8_t layer;
    uint16_t piece;
    int8_t before, after;
    uint16_t notItemPiece;  // the cell's layer-4 piece that refuses the probe (0 none)
    int8_t place;           // the door's position from the cell's centre
    bool locked;
};
// A plain door, the right half of a double door, a locked door, a locked
// door's right half and the other plain door; a lock sits over the plain
// door's piece, so the plain probes yield to the locked ones.
using rule_piece::kDoorKey, rule_piece::kDoorLock, rule_piece::kSquareDoorKey, rule_piece::kWideDoorKey,
    rule_piece::kWideDoorLock;
constexpr DoorProbe kDoors[] = {
    {0, 3, kDoorKey, 24, 24, kDoorLock, 0, false},  {16, 3, kWideDoorKey, 40, 8, kWideDoorLock, -16, false},
    {-12, 4, kDoorLock, 12, 36, 0, 12, true},       {4, 4, kWideDoorLock, 28, 20, 0, -4, true},
    {0, 3, kSquareDoorKey, 24, 24, kDoorLock, 0, false},
};

// The chain hangs in the cell of the probe; the second piece is the chain's
// right half, 16 pixels left of its line.
struct Chain {
    bool found;
    ActionProbe probe;
    int16_t x;
};
Chain FindChain(int8_t pass, int8_t s) {
    const int16_t shift = pass == 0 ? 0 : 16;
    const ActionProbe probe = ProbeFeet(int16_t(9 * s - shift), -40);
    const int16_t x = int16_t(probe.ccx + shift);
    const bool found = PieceAt(4, probe) == (pass == 0 ? 794 : 795) && HeroInWindow(int16_t(x - 9 * s), 28, 28);
    return {found, probe, x};
}
}  // namespace

bool PullCord() {
    Handle handle = FindHandle(H.facing);
    if (!handle.found) handle = FindHandle(int8_t(-H.facing));
    if (!handle.found) return false;
    const int16_t x = int16_t(handle.probe.ccx + handle.offset);
    SetHeroFacing(FacingToward(x));
    EnterPlaced(act::turnback, 0, Fit::centre, int16_t(x - 6 * H.facing));
    hero::ActionMode(H) = 0;
    H.base.nextAction = act::reach;
    hero::ActionTimer(H) = 1;
    hero::Target(H) = handle.probe.cell;
    return CaseStarted();
}

bool OpenDoorCase() {
    if (!helpSYST.controls.canAct || DOOR.base.on || BOLT.base.on) return false;
    for (const DoorProbe& d : kDoors) {
        const ActionProbe probe = ProbeFeet(d.dx, -40);
        const int32_t piece = PieceAt(d.layer, probe);
        if (piece != d.piece || !HeroInWindow(probe.ccx, d.before, d.after)) continue;
        if (d.notItemPiece && PieceAt(4, probe) == d.notItemPiece) continue;
        HeroStand();
        Rect& r = H.base.rect;
        CenterRectToFrame(&r, int16_t(probe.ccx + d.place), CentreV(r), H.base.CurrentFrame());
        heroFILE.lockedDoor = d.locked ? 1 : 0;
        EnterInPlace(act::turnback, 0, Fit::backEdge);
        H.base.nextAction = d.locked ? act::reachpocket : act::opendoor;
        hero::ActionMode(H) = 0;
        H.level = 1;
        hero::Target(H) = probe.cell;
        hero::TargetPiece(H) = int16_t(piece);
        return CaseStarted();
    }
    return false;
}

bool PullChain() {
    if (SWITCH.base.on) return false;
    for (int8_t pass = 0; pass < 2; pass++) {
        for (const int8_t s : {H.facing, int8_t(-H.facing)}) {
            const Chain chain = FindChain(pass, s);
            if (!chain.found) continue;
            const int8_t side = FacingToward(chain.x);
            EnterPlaced(act::turnback, 0, Fit::centre,
                        int16_t(chain.x - 9 * side + (H.facing != side ? 4 * H.facing : 0)));
            H.base.nextAction = act::pullchain;
            hero::ActionTimer(H) = 1;
            hero::Target(H) = chain.probe.cell;
            H.turnFacing = H.facing;
            H.turnDir = side;
            return CaseStarted();
        }
    }
    return false;
}
