// The action key's shield and device cases: the shield raised at night, the
// lift handle, the empty shield rests he puts the shield back on, the
// cogwheels, and the shield power when nothing else applies.
#include <cstdint>

#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/action_numbers.h"
#include "game/core/game_state.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/wall_eyes.h"
#include "game/hero/action_entry.h"
#include "game/hero/action_key_cases.h"
#include "game/hero/action_key_terms.h"
#include "game/hero/floor_tests.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/floor_fitting.h"
#include "game/screens/help_system.h"

namespace {
Hero& H = HERO;

constexpr int16_t kCogwheelMode = action::cogwheel;

// Day runs from 05:00 to 18:14.
bool Night() {
    const int8_t hour = gameTIME.hour, minute = gameTIME.minute;
    return hour >= 19 || hour <= 4 || (hour == 18 && minute >= 15);
}

// With the shield in hand and not charged, he sets it back on the empty
// rest beside him (side -1 left, 1 right), moved 2 pixels by his facing
// times the side and then facing that way: the taking played backwards from
// its last frame.
bool ReturnShield(int8_t side, uint16_t emptyRest) {
    if (H.base.action != act::shieldstand || hero::ShieldCharged(H)) return false;
    const ActionProbe probe = ProbeFeet(int16_t(24 * side), -16);
    if (PieceAt(4, probe) != emptyRest) return false;
    EnterInPlace(act::shieldget, 3, Fit::centre);
    OffsetSprite(H, int16_t(2 * side * H.facing), 0);
    H.animDir = -1;
    hero::Target(H) = probe.cell;
    SetHeroFacing(side);
    EnableEyes();
    return CaseStarted();
}
}  // namespace

bool RaiseShieldAtNight() {
    if (H.base.action != act::shieldstand || hero::ShieldCharged(H) || !Night()) return false;
    EnterInPlace(act::shieldhold, 0, Fit::centre);
    OffsetSprite(H, int16_t(-2 * H.facing), 0);
    H.shieldHoldTimer = int8_t(GameSecs(1.6f));
    return CaseStarted();
}

bool WorkLiftHandle() {
    const int16_t f = int16_t(2 * H.facing + 16);
    const ActionProbe probe = ProbeFeet(int16_t(-f), -24);
    if (PieceAt(7, probe) != rule_piece::kBucketHandle || !HeroInWindow(int16_t(probe.ccx + f), 24, 24) ||
        WATER.base.on)
        return false;
    EnterPlaced(act::turnforw, 0, Fit::centre, int16_t(probe.ccx + f));
    H.base.nextAction = act::lift;
    hero::Target(H) = probe.cell;
    levelEXTRA.liftHandle = 1;
    return CaseStarted();
}

bool ReturnShieldLeftRest() { return ReturnShield(-1, 8358); }
bool ReturnShieldRightRest() { return ReturnShield(1, 8359); }

bool TurnCogwheel() {
    const Rect& real = H.realRect;
    const int16_t heroCentre = CentreH(real);
    for (extraNum = int8_t(EXTRA.Size() - 1); extraNum >= 0; extraNum--) {
        const SpriteVT& cog = EXTRA[uint32_t(extraNum)];
        if (!cog.base.on || cog.base.action != action::cogwheel) continue;
        const int16_t cogCentre = CentreH(cog.base.rect);
        const int32_t apart = cogCentre - heroCentre;
        if (!RectsOverlap(cog.base.rect, real) || apart <= -32 || apart >= 32) continue;
        if (cog.base.rect.bottom >= H.base.rect.bottom) continue;
        const int16_t place = int16_t(HeroCentre() < cogCentre ? cogCentre - 12 : cogCentre + 12);
        EnterPlaced(act::turnback, 0, Fit::backEdge, place);
        H.base.nextAction = act::opendoor;
        hero::ActionMode(H) = kCogwheelMode;
        hero::ActionCount(H) = extraNum;
        return CaseStarted();
    }
    return false;
}

bool RaiseShieldPower() {
    if (!heroFILE.powers[HeroFile::kShieldPower] || H.base.action != act::stand || !helpSYST.controls.canShield ||
        levelEXTRA.airborne)
        return false;
    const Point feet = GetSpriteFloorPoint(&H, 6);
    EnterInPlace(act::shieldturn, 0, Fit::backEdge);
    if (!HeroCheckFloors(0, 6, 0, 0)) {
        Rect& r = H.base.rect;
        CenterRectToFrame(&r, feet.h, CentreV(r), H.base.CurrentFrame());
    }
    hero::Alive(H) = 0;
    H.shieldHoldTimer = 0;
    StartLoopSound(&shieldSND, heroLoopCHAN, CentreH(H.base.drawRect));
    heroFILE.shieldLoop = 1;  // the animation stops the loop once the shield is down
    return CaseStarted();
}
