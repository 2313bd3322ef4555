#include "game/objects/switch_channels.h"

#include "engine/core/call_trace.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/event_hooks.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/levels/exit_areas.h"
#include "game/levels/lift_kinds.h"
#include "game/levels/lifts.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/barrier.h"
#include "game/objects/door_sprite.h"
#include "game/objects/effect_roles.h"
#include "game/objects/gate.h"
#include "game/objects/rope_winch.h"
#include "game/objects/secret_door.h"
#include "game/objects/shatter.h"
#include "game/objects/side_gate.h"
#include "game/objects/sliding_platform.h"
#include "game/objects/machinery_motion.h"
#include "game/objects/spike_wall.h"
#include "game/objects/trap_roles.h"
#include "game/objects/traps.h"
#include "game/screens/help_system.h"

namespace {
constexpr int8_t kSecretLayer2 = 2, kSecretLayer3 = 3, kPieceLayer4 = 4, kWeightLayer = 7, kStampLayer = 8;
constexpr uint16_t kFirstSwitchStamp = 1802, kAnySwitchStamp = 1810, kSlotMachine = 1759;
constexpr int8_t kAnyChannel = 8, kChandelier = 1;
constexpr int8_t kExtendedStep = 6;
constexpr int16_t kThroneToppling = 1, kBladeReach = 8;
constexpr uint8_t kThroneRocks = 4;
// The training stage whose lesson is firing a switch.
constexpr int16_t kSwitchLessonStage = 24;
// The prize kind a slot machine pays, by the channel that started it.
constexpr int8_t kSlotPrizes[9] = {1, 2, 3, 5, 7, 9, 7, 8, 9};

// One tied cell as the checks see it.
struct Tied {
    int32_t cell;
    Rect r;
    int8_t channel;
    uint8_t any;
    bool acted;
    int32_t gateCell;  // the gate whose exit area lies at the cell, or -1
};

uint16_t L(int8_t layer, const Tied& t) { return PieceOf(layer, t.cell); }
bool BarrierIdle() { return !BARRIER.base.on; }
bool Is(uint16_t piece, std::initializer_list<uint16_t> pieces) {
    for (uint16_t p : pieces)
        if (piece == p) return true;
    return false;
}

// The upper half of the chandelier, which a switch under it shakes.
bool UnderChandelier(const Tied& t) {
    if (!CHAND.active || CHAND.value1 != kChandelier) return false;  // value1: action
    Rect upper = CHAND.GetBounds();
    upper.bottom = CentreV(upper);
    return RectsOverlap(t.r, upper);
}

void BreakWall(Tied& t) {
    const bool layer3 = L(kSecretLayer3, t) == rule_piece::kThroneFloorStone;
    const int8_t layer = layer3 ? kSecretLayer3 : kSecretLayer2;
    const uint16_t broken = layer3 ? 13619 : 13621;
    PutPiece(layer, t.cell, broken);
    PutPiece(layer, t.cell + 1, uint16_t(broken + 1));
    Rect debris = t.r;
    debris.left = int16_t(debris.left + 16 + 8);
    debris.right = int16_t(debris.right + 16 - 8);
    debris.top = int16_t(debris.top + 4);
    debris.bottom = int16_t(debris.bottom - 4);
    DoShatter(&debris, 335, 4, 1, 0, 1);
    PlayLevelSound_RU3(&bknightSND[0], NextChanRU3(), &debris, 255, 60);
    // The throne above the broken wall starts to topple: rocking left first.
    CHAND.state = kThroneToppling;
    CHAND.flag7 = kThroneRocks;                        // timer
    CHAND.flag6 = uint8_t(CHAND.flag6 + 1);            // stage: hits taken
    CHAND.flag2 = uint8_t(int8_t(-1));                 // hSpeed
    CHAND.flag8 = uint8_t(int8_t(-1));                 // tilt
}

// The swinging blade's tip passing through the tied cell, widened by 8 on
// either side.
bool BladeInCell(const Tied& t) {
    if (!swingBLADE.active) return false;
    const Point tip = swingBLADE.rect.alignPoint[0];
    return tip.h >= t.r.left - kBladeReach && tip.h < t.r.right + kBladeReach && tip.v >= t.r.top && tip.v < t.r.bottom;
}

void ShowJumpPuzzle(Tied&) {
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces(); cell++) {
        const uint16_t piece = mainLEVEL.GetPiece(kSecretLayer3, cell);
        if (piece == rule_piece::kJumpPlatform || piece == rule_piece::kJumpPlatformRight) PutPiece(kSecretLayer3, cell, uint16_t(piece + 256));
    }
    SWITCH.base.actionCount = GameSecs(1.2f);
    trap::TimerA(SWITCH) = 1;
    jumpPuzzleREVEAL = 1;
}

void Slide(Tied& t, uint8_t reversed) {
    PlayLevelSound_RU3(&slideSND[reversed], NextChanRU3(), &t.r, 256, 66);
    SlidePlatform(t.cell, t.r, 0, reversed, 16);
}

void OpenSecretDoor(Tied& t, int8_t layer, uint16_t rightHalf) {
    PlaySound_RU3(&secretSND, NextChanRU3(), &t.r, 255, 60, 0);
    OpenSecret(L(layer, t) == rightHalf ? t.cell - 1 : t.cell, layer, 1);
}

// The checks on a tied cell, in their order: what the cell must hold,
// whether the channel must still be ready (and is then spent), and what
// happens. Every check runs on the same cell; `acted` is what the earlier
// checks left.
struct Check {
    bool (*holds)(const Tied& t);
    bool ready;  // needs the channel ready, and spends it
    void (*act)(Tied& t);
};

const Check kChecks[] = {
    {UnderChandelier, true, [](Tied&) { ChandelierShake(); }},
    {[](const Tied& t) { return !t.acted && (L(kSecretLayer3, t) == rule_piece::kThroneFloorStone ||
                               L(kSecretLayer2, t) == rule_piece::kThroneWallStone); }, false,
     BreakWall},
    {[](const Tied& t) { return Is(L(kSecretLayer3, t), {rule_piece::kJumpSpot, rule_piece::kJumpSpotRight,
                                                     rule_piece::kJumpPlatform, rule_piece::kJumpPlatformRight}); }, false, ShowJumpPuzzle},
    {[](const Tied& t) {
         using namespace rule_piece;
         return Is(L(kWeightLayer, t), {kWeightOverSwitch, kWeightOverLeftHook, kWeightOverRightHook});
     },
     true,
     [](Tied& t) { DropWeight(t.cell, L(kWeightLayer, t)); }},
    {BladeInCell, false, [](Tied&) { swingBLADE.flag10 = 1; }},  // stopping
    {[](const Tied& t) { return BarrierIdle() && L(kPieceLayer4, t) == rule_piece::kBarrierTop; }, false,
     [](Tied& t) { DoBarrier(t.cell, rule_piece::kBarrierTop, 1, !t.any); }},
    {[](const Tied& t) { return BarrierIdle() && !t.acted && L(kPieceLayer4, t) == rule_piece::kBarrierOpenTop; }, false,
     [](Tied& t) { DoBarrier(t.cell, rule_piece::kBarrierTop, 0, !t.any); }},
    {[](const Tied& t) { return BarrierIdle() && !t.acted && Is(L(kPieceLayer4, t), {1309, 1565}); }, false,
     [](Tied& t) { LowerSpikeWall(t.cell, int16_t(L(kPieceLayer4, t))); }},
    {[](const Tied& t) { return t.gateCell >= 0 && PieceOf(kSecretLayer3, t.gateCell) == 3150; }, true,
     [](Tied& t) { OpenGate(t.gateCell, 1); }},
    {[](const Tied& t) { return t.gateCell >= 0 && PieceOf(kSecretLayer3, t.gateCell) == 2894; }, true,
     [](Tied& t) { CloseGate(t.gateCell); }},
    {[](const Tied& t) { return Is(L(kPieceLayer4, t), {2126, 2127}); }, true,
     [](Tied& t) { OpenSideGate(t.cell, L(kPieceLayer4, t) == 2127, 1); }},
    {[](const Tied& t) { return Is(L(kPieceLayer4, t), {1870, 1871}); }, true,
     [](Tied& t) { CloseSideGate(t.cell, L(kPieceLayer4, t) == 1871); }},
    {[](const Tied& t) { return L(kPieceLayer4, t) == 2839; }, true, [](Tied& t) { Slide(t, 0); }},
    {[](const Tied& t) { return L(kPieceLayer4, t) == 2841; }, true, [](Tied& t) { Slide(t, 1); }},
    {[](const Tied& t) { return L(kPieceLayer4, t) == 28; }, false, [](Tied& t) { DropRopeWinch(t.cell); }},
    {[](const Tied& t) { return Is(L(kSecretLayer3, t), {2632, 2633, 2634}); }, true,
     [](Tied& t) { OpenSecretDoor(t, kSecretLayer3, 2634); }},
    {[](const Tied& t) {
         using namespace rule_piece;
         return Is(L(kSecretLayer2, t), {kNarrowSecretDoor2, kWideSecretDoor2, kWideSecretDoor2Right});
     },
     true,
     [](Tied& t) { OpenSecretDoor(t, kSecretLayer2, rule_piece::kWideSecretDoor2Right); }},
};

bool IsTied(int32_t cell, int8_t channel, int32_t skipCell, uint8_t any) {
    const uint16_t stamp = mainLEVEL.GetPiece(kStampLayer, cell);
    if (cell != skipCell && int32_t(stamp) - kFirstSwitchStamp == channel) return true;
    return any && stamp == kAnySwitchStamp;
}

// The gate cell whose exit area lies at the middle of the tied cell.
int32_t GateCellAt(const Rect& r) {
    int16_t h = CentreH(r), v = CentreV(r);
    const int32_t m = GetDoorStartPiece(h, v, &r);
    return m >= 0 && m < mainLEVEL.NumPieces() ? m : -1;
}

// The first lift, 15 down to 0, that waits for the channel: a sliding
// platform at rest starts toward its other end (spending the channel), any
// other lift is let go. True when one was found.
bool ReleaseWaitingLift(int8_t channel) {
    uint8_t& ready = levelEXTRA.switchReady[uint32_t(channel)];
    for (liftNum = int8_t(LIFT.Size() - 1); liftNum >= 0; liftNum--) {
        SpriteVT& lift = LIFT[uint32_t(liftNum)];
        if (!lift.base.on || !lift::Held(lift) || lift::Channel(lift) != channel + 1) continue;
        if (lift.base.action == lift::kSlidingPlatform) {
            if (lift.animDir == 0 && ready) {
                PlayLevelSound_RU3(&slideSND[0], NextChanRU3(), &lift.base.rect, 256, 66);
                lift.animDir = int8_t(lift.base.step == 0 ? 1 : lift.base.step == kExtendedStep ? -1 : 0);
                ready = 0;
            }
        } else {
            lift::Held(lift) = 0;
            // A rock lift rising out of its water carries the hero from now on.
            if (lift.base.action == lift::kRockLift) lift::Solid(lift) = 1;
        }
        return true;
    }
    return false;
}


void SpawnSlotMachine(int32_t cell, int8_t channel) {
    const Rect r = CellRect(cell);
    SpriteVT* machine = TakeEffectSlot(EXTRA, extraNum, action::slots, 0);
    if (!machine) return;
    CentreWithParts(*machine, int16_t(r.left - 1), int16_t(r.top - 2));
    machine->SpriteBaseVT::Activate();
    effect::Timer2(*machine) = GameSecs(3.0f);
    machine->clipRect = machine->base.rect;
    effect::Cell(*machine) = cell;
    effect::Count(*machine) = channel;
    effect::Kind(*machine) = kSlotPrizes[channel];
}

// A pull that acted on nothing counts toward the combination; the third
// pull in the order of comboMatch opens the any-switch pieces, a wrong
// order fails with a silent jolt of the barrier on the first 1810 cell.
void CountComboPull(int32_t cell, int8_t channel) {
    LevelExtra& extra = levelEXTRA;
    extra.comboSwitch[extra.comboCount] = channel;
    if (++extra.comboCount < 3) return;
    extra.comboCount = 0;
    bool match = true;
    for (uint32_t i = 0; i < 3; i++) match = match && extra.comboSwitch[i] == extra.comboMatch[i];
    int32_t stampCell = -1;
    for (int32_t c = 0; c < mainLEVEL.NumPieces() && stampCell < 0; c++)
        if (mainLEVEL.GetPiece(kStampLayer, c) == kAnySwitchStamp) stampCell = c;
    // The sounds come from the first any-switch cell; a room without one
    // is silent, but a solved combination still fires the any-switch
    // channel, which releases the lifts waiting for it.
    Rect r = stampCell >= 0 ? CellRect(stampCell) : Rect{};
    if (match) {
        if (stampCell >= 0) PlayLevelSound_RU3(&barrierSND[1], NextChanRU3(), &r, 255, 60);
        extra.comboSolved = 1;
        DoSwitchPiece(cell, 1);
    } else if (stampCell >= 0) {
        PlayLevelSound_RU3(&barrierSND[0], NextChanRU3(), &r, 255, 60);
        if (PieceOf(kPieceLayer4, stampCell) == rule_piece::kBarrierTop && BarrierIdle())
            DoBarrier(stampCell, rule_piece::kBarrierTop, 0, 0);
    }
}
}  // namespace

uint8_t DoSwitchPiece(int32_t cell, uint8_t any) {
    uint16_t stamp = kAnySwitchStamp;
    if (!any) {
        stamp = PieceOf(kStampLayer, cell);
        if (stamp < kFirstSwitchStamp || stamp >= kAnySwitchStamp) return 0;
    }
    const auto channel = int8_t(stamp - kFirstSwitchStamp);
    uint8_t done = DoSwitchAction(channel, cell, any);
    if (PieceOf(kPieceLayer4, cell) == kSlotMachine) {
        Rect r = CellRect(cell);
        PlayLevelSound_RU3(&slotsSND[0], NextChanRU3(), &r, 255, 60);
        SpawnSlotMachine(cell, channel);
        done = 1;
    }
    if (!any && !levelEXTRA.comboSolved && !done) CountComboPull(cell, channel);
    return done;
}

uint8_t DoSwitchAction(int8_t channel, int32_t skipCell, uint8_t any) {
    static const char* const kTraced[kAnyChannel + 1] = {
        "DoSwitchAction 0", "DoSwitchAction 1", "DoSwitchAction 2", "DoSwitchAction 3", "DoSwitchAction 4",
        "DoSwitchAction 5", "DoSwitchAction 6", "DoSwitchAction 7", "DoSwitchAction 8"};
    if (channel < 0 || channel > kAnyChannel) return 0;
    TraceCall(kTraced[channel]);
    uint8_t& ready = levelEXTRA.switchReady[uint32_t(channel)];
    bool acted = false;
    for (int32_t cell = 0; cell < mainLEVEL.NumPieces() && !acted; cell++) {
        if (!IsTied(cell, channel, skipCell, any)) continue;
        const Rect r = CellRect(cell);
        Tied t{cell, r, channel, any, false, GateCellAt(r)};
        for (const Check& check : kChecks) {
            if ((check.ready && !ready) || !check.holds(t)) continue;
            check.act(t);
            t.acted = true;
            if (check.ready) ready = 0;
        }
        acted = t.acted;
    }
    if (acted) {
        CompleteLesson(kSwitchLessonStage);  // a switch that acted ends the switch lesson
        return 1;
    }
    return ReleaseWaitingLift(channel) ? 1 : 0;
}
