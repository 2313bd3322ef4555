/*
 * Turns map markers into live sprites. Each activation takes a free slot from its pool, places the
 * sprite by its cell, sets its starting state and switches it on; with no free slot it returns
 * before changing the map. ActivateMace and ActivateCrossbow both pass through ActivateWeapon,
 * which decides between a holder and the floor. All but the orb shine also keep the cell and piece
 * they came from.
 */
#include "game/objects/prop_activation.h"

#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/bosses/boss_roles.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sprite_moves.h"
#include "game/core/view_rects.h"
#include "game/herofile/hero_file.h"
#include "game/levels/lift_roles.h"
#include "game/objects/belts.h"
#include "game/objects/floor_fitting.h"
#include "game/objects/marker_table.h"
#include "game/objects/stamps.h"
#include "game/objects/trap_roles.h"
#include "game/objects/weapon_drop.h"
#include "game/objects/weapon_roles.h"
#include "platform/toolkit/rects.h"

uint8_t orbShineNow;

namespace {
constexpr int32_t kHalfScale = 0x8000;
constexpr int16_t kFireJet = -3;  // the boss action the bosses' dispatch runs as a fire jet
constexpr uint16_t kHolderPiece = 1564, kLeftHolder = 1306, kRightHolder = 1307, kHolder2 = 1562;
constexpr uint16_t kShiftedOrbHolder = 7841, kJetUp = 9795;
// The fire jets' interval by skill, in seconds.
constexpr float kJetIntervals[4] = {1.5f, 1.25f, 1, 0.85f};

// The shift in pixels for a torch standing on a given layer-2 holder piece: on 3104 it moves 20
// right and 22 up.
struct TorchShift {
    uint16_t holder;
    int16_t dh, dv;
};
constexpr TorchShift kTorchShifts[] = {{3102, 4, -22}, {3103, -4, -22}, {3104, 20, -22}, {3107, -20, -22}};

bool IsHolder(int32_t piece) {
    return piece == kHolderPiece || piece == kHolder2 || piece == kLeftHolder || piece == kRightHolder;
}

// Makes a loose weapon in WEAP and settles it by the layer-4 piece at its cell: hung on a holder,
// or dropped to the floor and tested for a belt.
void ActivateWeapon(const Rect& cell, int32_t index, uint16_t piece, int16_t actionNumber, int8_t step,
                    bool crossbow) {
    // The -1 for an index outside the level matches no holder, so such a weapon goes to the floor.
    const int32_t holder = InLevel(index) ? mainLEVEL.GetPiece(4, index) : -1;
    if (!FindFreeSlot(WEAP, weapNum)) return;
    const Rect r = ShiftedByStamps(cell, index);
    Weapon& loose = WEAP[uint32_t(weapNum)];
    loose.Reset();
    StartAction(loose, actionNumber, step);
    CentreOnFrame(loose, CentreH(r), CentreV(r));
    loose.Activate();
    if (IsHolder(holder)) {
        // A weapon on any holder sits 8 pixels higher; the left holder also moves it 8 right and
        // the right holder 8 left.
        OffsetRect(&loose.base.rect, 0, -8);
        // The same piece number is stored for all four holders, so it tells that the weapon is
        // held but not by which of them.
        weapon::TimerF(loose) = kHolderPiece;
        if (holder == kLeftHolder) OffsetRect(&loose.base.rect, 8, 0);
        if (holder == kRightHolder) OffsetRect(&loose.base.rect, -8, 0);
        if (crossbow) weapon::StateE(loose) = 1;  // on its holder
    } else {
        loose.onFloor = 1;
        AdjustSpriteToFloor(&loose, 0, 0);
        if (CheckBeltRoll(&loose, 0) != 0) WeaponOnFloor(&loose);
    }
    weapon::OriginCell(loose) = index;
    weapon::OriginPiece(loose) = piece;
    // Erased last, once the weapon exists: when WEAP is full the early return leaves the marker in
    // place.
    EraseMarker(index);
}
}  // namespace

void ActivateTorch(const Rect& cell, int32_t index, uint16_t piece, uint8_t flame, int8_t dv, uint8_t half) {
    if (!FindFreeSlot(TORCH, torchNum)) return;
    Rect r = ShiftedByStamps(cell, index);
    // The holder is looked up under the centre of the stamp-shifted rectangle, which may lie in
    // another cell than the marker's.
    const int32_t under = mainLEVEL.GetPieceNumber(CentreH(r), CentreV(r));
    if (InLevel(under)) {
        const uint16_t holder = mainLEVEL.GetPiece(2, under);
        for (const TorchShift& shift : kTorchShifts)
            if (holder == shift.holder) OffsetRect(&r, shift.dh, shift.dv);
    }
    SpriteVT& torch = TORCH[uint32_t(torchNum)];
    torch.Reset();
    // Slots 3, 4 and 5 start on steps 0, 1 and 2, so torches in neighbouring slots do not begin on
    // the same frame.
    StartAction(torch, flame ? action::flame : action::torch, int8_t(torchNum % 3));
    CentreOnFrame(torch, CentreH(r), int16_t(CentreV(r) + dv));
    // The scale has to be set before FitScaledCentred, which fits the rectangle to it.
    if (half) torch.scale = kHalfScale;
    FitScaledCentred(torch);
    torch.Activate();
    trap::Alive(torch) = 1;
    RecordOrigin(torch, index, piece);
}

void ActivateOrbShine(const Rect& cell, int32_t index) {
    for (uint32_t i = 0; i < SPEC.Size(); i++) {
        const SpriteVT& shine = SPEC[i];
        // A live shine is recognised by its rectangle meeting the cell. The offsets used below
        // must keep the two touching, or a later call would miss it and make a second shine.
        if (shine.base.on && shine.base.action == action::orbshine && RectsOverlap(shine.base.rect, cell))
            return;
    }
    SpriteVT* shine = TakeEffectSlot(SPEC, specNum, action::orbshine);
    if (!shine) return;
    CentreOnFrame(*shine, int16_t(CentreH(cell) - 5), int16_t(CentreV(cell) + 22));
    if (InLevel(index) && mainLEVEL.GetPiece(4, index) == kShiftedOrbHolder) OffsetSprite_VT(*shine, 16, 0);
    shine->Activate();
    shine->speedH = shine->speedV = 0;
    shine->level = 0;                       // glow
    shine->animDir = orbShineNow ? 1 : -1;  // stepDir
}

void ActivateMace(const Rect& cell, int32_t index, uint16_t piece) {
    struct LooseWeapon {
        uint16_t piece;
        int16_t action;
    };
    static constexpr LooseWeapon kWeapons[] = {
        {11, action::mace}, {12, action::shovel}, {13, action::hammer}, {8608, action::sword}};
    constexpr int8_t kLyingFrame = 16;
    // A piece that is not in the table makes nothing and keeps its marker.
    for (const LooseWeapon& weapon : kWeapons)
        if (weapon.piece == piece) ActivateWeapon(cell, index, piece, weapon.action, kLyingFrame, false);
}

void ActivateCrossbow(const Rect& cell, int32_t index, uint16_t piece) {
    constexpr int8_t kLyingFrame = 4;
    ActivateWeapon(cell, index, piece, action::crossbow, kLyingFrame, true);
}

void ActivateRowBoat(const Rect& cell, int32_t index, uint16_t piece) {
    SpriteVT* boat = TakeEffectSlot(LIFT, liftNum, action::boat);
    if (!boat) return;
    CentreOnFrame(*boat, CentreH(cell), CentreV(cell));
    // Moved 12 right and 4 down from the cell's centre; the clip rectangle below comes from the
    // cell, not from this moved rectangle.
    OffsetRect(&boat->base.rect, 12, 4);
    boat->clipRect = viewRECT;
    boat->clipRect.bottom = int16_t(cell.bottom + 4);
    boat->Activate();
    // It bobs a pixel up, rests two steps, a pixel down, rests two steps.
    lift::Timer3(*boat) = 1;
    lift::TargetSpeed(*boat) = 1;
    boat->speedV = 1;
    lift::Floating(*boat) = 1;
    RecordOrigin(*boat, index, piece);
}

void ActivateFireJet(const Rect& cell, int32_t index, uint16_t piece) {
    Boss* jet = TakeBossSlot();
    if (!jet) return;
    // The action is set directly and the rectangle is the shifted cell itself, so no frame is
    // needed to size the jet.
    jet->base.action = kFireJet;
    jet->base.rect = ShiftedByStamps(cell, index);
    const int8_t skill = heroFILE.SkillLevel();
    // A skill outside 0 to 3 is clamped to stay inside the table: 5 reads entry 3, 0.85 seconds.
    // TimerC keeps the full interval and TimerB starts equal to it, so a new jet begins with a
    // whole wait.
    boss::TimerC(*jet) = GameSecs(kJetIntervals[skill < 0 ? 0 : skill > 3 ? 3 : skill]);  // interval
    boss::TimerB(*jet) = boss::TimerC(*jet);                                              // countdown
    jet->dirV = piece == kJetUp ? -1 : 1;
    jet->base.on = 1;
    RecordOrigin(*jet, index, piece);
}
