// The action key's weapon and chopper cases: with a weapon in hand he hangs
// it on a free rack, blocks, or lays it down from a duck; landing at the
// chopper's dock he straps the chopper off; empty-handed he takes the
// chopper from its stand, a morning star off its wall mount or a loose
// weapon.
#include <cstdint>

#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/hero/action_entry.h"
#include "game/hero/action_key_cases.h"
#include "game/hero/action_key_terms.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_standing.h"
#include "game/hero/hero_weapons.h"
#include "game/objects/weapon_roles.h"
#include "game/screens/help_system.h"

namespace {
// The shovel's lesson, whose block is one of its three moves.
constexpr uint8_t kShovelMovesLessonStage = 19;
Hero& H = HERO;

constexpr int8_t kItemLayer = 4, kFixtureLayer = 3;

bool Either(int32_t piece, uint16_t a, uint16_t b) { return piece == a || piece == b; }

// The rack's cell already holds a weapon other than the one in his hand.
bool RackTaken(const Rect& cell, const Weapon* held) {
    for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--) {
        const Weapon& w = WEAP[uint32_t(weapNum)];
        if (w.base.on && &w != held && RectsOverlap(w.base.rect, cell)) return true;
    }
    return false;
}

// A henchman standing on the hero's bottom line: beside a morning star's
// mount he decides which way the hero turns.
struct HenchmanBeside {
    bool found;
    Rect rect;
};
HenchmanBeside FindHenchmanBeside() {
    HenchmanBeside h{};
    h.found = CheckHenchmanPosition(&h.rect);
    return h;
}

// Turned toward a mount at the hero's top whose cell holds one of two
// pieces, with the mount offset k: placed at `place`, his back to the
// viewer, to reach for the star.
bool ReachForMount(int16_t k, uint16_t piece, uint16_t otherPiece, int16_t placeFromCcx) {
    const ActionProbe probe = ProbeHead(k);
    if (!Either(PieceAt(kItemLayer, probe), piece, otherPiece) || !HeroInWindow(int16_t(probe.ccx - k), 32, 32))
        return false;
    EnterPlaced(act::turnback, 0, Fit::backEdge, int16_t(probe.ccx + placeFromCcx));
    H.base.nextAction = act::reach;
    hero::ActionTimer(H) = 1;
    hero::Target(H) = probe.cell;
    return true;
}

// A weapon that hangs (on a rack, or standing as it does on one) rather than
// lies: never a morning star.
bool Hanging(const Weapon& w) {
    return w.base.action != act::mstar && (w.base.step == 6 || w.base.step == 16 || weapon::StateE(w) == 1);
}

bool WithinReach(const Weapon& w) {
    const Rect& real = H.realRect;
    if (!w.base.on || w.MasterSprite() || w.base.action == action::whip || w.base.action == action::knife)
        return false;
    const int32_t apart = CentreH(w.base.rect) - CentreH(real);
    return RectsOverlap(w.base.rect, real) && apart > -16 && apart < 16;
}
}  // namespace

bool HangWeaponOnRack() {
    Weapon* held = H.HasWeapon(0);
    if (!held || !IsAction(H.base.action, {act::weapstand, act::weaprun, act::stand, act::run})) return false;
    struct Rack {
        int8_t dx;
        uint16_t piece, otherPiece;
        int8_t before, after, offset;
    };
    static const Rack kRacks[] = {{0, 1562, 1564, 32, 32, 0}, {-8, 1306, 1306, 24, 40, 8}, {8, 1307, 1307, 40, 24, -8}};
    for (const Rack& r : kRacks) {
        const ActionProbe probe = ProbeFeet(r.dx, -8);
        if (!Either(PieceAt(kItemLayer, probe), r.piece, r.otherPiece) || !HeroInWindow(probe.ccx, r.before, r.after))
            continue;
        if (RackTaken(probe.rect, held)) return false;
        const int16_t width = int16_t(probe.rect.right - probe.rect.left);
        EnterPlaced(act::getweap, 2, Fit::backEdge, int16_t(probe.rect.left + r.offset + width / 2 - H.facing));
        H.animDir = -1;
        H.base.nextAction = act::getweap;
        hero::ActionTimer(H) = 1;
        hero::Target(H) = probe.cell;
        return CaseStarted();
    }
    return false;
}

bool StrapOffChopper() {
    if (H.base.action != act::chopland || H.base.step != 0) return false;
    const ActionProbe probe = ProbeFeet(0, -24);
    const int32_t item = PieceAt(kItemLayer, probe), fixture = PieceAt(kFixtureLayer, probe);
    if (!(Either(item, 2961, 2964) || Either(fixture, 5517, 5524)) || !HeroInWindow(probe.ccx, 24, 24)) return false;
    StopLoopChannel(heroLoopCHAN);
    H.parts[2].on = 0;
    EnterPlaced(act::chopstrap, 11, Fit::centre, int16_t(probe.ccx - H.facing));
    H.animDir = -1;
    hero::Target(H) = probe.cell;
    H.chopperWorn = 0;
    hero::TargetPiece(H) = int16_t(Either(item, 2961, 2964) ? item : fixture);
    return CaseStarted();
}

bool BlockWithWeapon() {
    const Weapon* held = H.HasWeapon(0);
    if (!held || held->base.action == act::crossbow || !helpSYST.controls.canAct) return false;
    const bool swordStand = H.base.action == act::stand && held->base.action == act::sword;
    if (!IsAction(H.base.action, {act::weapstand, act::weaprun}) && !swordStand) return false;
    CountLessonMove(kShovelMovesLessonStage, helpSYST.controls.blockDone);
    HeroStand();
    AlignNextAction(&H, act::weapblock, 0, H.base.action == act::stand ? 7 : 6, -1);
    H.speedH = 0;
    H.animDir = 1;
    heroINPUT.actionHeld = 1;
    return true;
}

bool DropWeaponDucking() {
    if (H.base.action != act::weapduck || H.base.step != 1) return false;
    if (helpSYST.controls.canDrop) HeroDuckDropWeapon();
    heroINPUT.actionHeld = 1;
    return true;
}

bool TakeChopper() {
    const ActionProbe probe = ProbeFeet(0, -24);
    const int32_t item = PieceAt(kItemLayer, probe), fixture = PieceAt(kFixtureLayer, probe);
    if (!(Either(item, 2960, 2965) || Either(fixture, 5518, 5523)) || !HeroInWindow(probe.ccx, 24, 24)) return false;
    SetHeroFacing(item == 2960 || fixture == 5518 ? -1 : 1);
    EnterPlaced(act::turnback, 0, Fit::backEdge, int16_t(probe.ccx + 3 * H.facing));
    H.base.nextAction = act::chopget;
    hero::Target(H) = probe.cell;
    hero::TargetPiece(H) = int16_t(Either(item, 2960, 2965) ? item : fixture);
    return CaseStarted();
}

bool TakeMorningStarLeftMount() {
    const HenchmanBeside hench = FindHenchmanBeside();
    const bool henchLeft = hench.found && CentreH(hench.rect) < HeroCentre();
    const int16_t k = henchLeft ? -6 : 12;
    if (!ReachForMount(k, 5832, 5835, int16_t(2 * H.facing - k))) return false;
    SetHeroFacing(hench.found && CentreH(hench.rect) < HeroCentre() ? -1 : 1);
    return CaseStarted();
}

bool TakeMorningStarRightMount() {
    const HenchmanBeside hench = FindHenchmanBeside();
    const bool heroLeft = hench.found && CentreH(H.realRect) < CentreH(hench.rect);
    const int16_t k = heroLeft ? 6 : -12;
    if (!ReachForMount(k, 5833, 5836, int16_t(-k - 2 * H.facing))) return false;
    SetHeroFacing(heroLeft ? 1 : -1);
    return CaseStarted();
}

bool TakeLooseWeapon() {
    if (!helpSYST.controls.canPickUp) return false;
    for (weapNum = int8_t(WEAP.Size() - 1); weapNum >= 0; weapNum--) {
        Weapon& w = WEAP[uint32_t(weapNum)];
        if (!WithinReach(w)) continue;
        if (Hanging(w)) {
            EnterPlaced(act::turnback, 0, Fit::backEdge, int16_t(CentreH(w.base.rect) + 2 * H.facing));
            H.base.nextAction = act::getweap;
            hero::ActionTimer(H) = 1;
        } else {
            EnterInPlace(act::pickup, 0, Fit::centre);
            OffsetSprite(H, int16_t(2 * H.facing), 0);
        }
        w.falling = 0;
        H.LinkWeapon(&w);
        return CaseStarted();
    }
    return false;
}
