// The hero's reach up to a wall fitting: a morning star off its wall mount,
// a key or a bunch of keys off its hook (or the weight trap over it), a pull
// chain, and the pull switch behind any reach.
#include "engine/levels/level.h"
#include "engine/levels/piece_updates.h"
#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_animators.h"
#include "game/hero/hero_items.h"
#include "game/hero/hero_roles.h"
#include "game/hero/hero_sound.h"
#include "game/hero/hero_weapons.h"
#include "game/hero/item_step_parts.h"
#include "game/herofile/hero_file.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/switch_channels.h"
#include "game/objects/traps.h"
#include "game/screens/status_bar.h"

namespace {
Hero& H = HERO;

constexpr int8_t kPieceLayer = 4, kSwitchLayer = 2, kTrapMarkLayer = 7;
constexpr uint16_t kPullChain = rule_piece::kOverheadChain;
// A reach that ends a climb down goes on to the top of the climb.
constexpr int16_t kClimbDownMode = 230;
constexpr int8_t kBunchOfKeys = 5;

// A mounted morning star and what its mount shows once it is taken.
struct StarMount {
    uint16_t piece, emptied;
};
constexpr StarMount kStarMounts[] = {{5832, 6088}, {5835, 5578}, {5833, 6089}, {5836, 5581}};

// A key hook, what it shows once emptied, the weight-trap marker one row
// above it and the trap choice that makes that marker a trap.
struct KeyHook {
    uint16_t piece, emptied, trapMark;
    uint8_t trapChoice;
    int8_t keys;
};
using rule_piece::kKeyBunchLeft, rule_piece::kKeyBunchRight, rule_piece::kKeyHookLeft, rule_piece::kKeyHookRight,
    rule_piece::kWeightOverLeftHook, rule_piece::kWeightOverRightHook;
constexpr KeyHook kKeyHooks[] = {{kKeyHookLeft, 1916, kWeightOverLeftHook, 0, 1},
                                 {kKeyHookRight, 1917, kWeightOverRightHook, 1, 1},
                                 {kKeyBunchLeft, 1916, kWeightOverLeftHook, 0, kBunchOfKeys},
                                 {kKeyBunchRight, 1917, kWeightOverRightHook, 1, kBunchOfKeys}};

void Move(int16_t dh) { OffsetSprite(H, dh, 0); }

bool ValidCell(int32_t cell) { return cell >= 0 && cell < mainLEVEL.NumPieces(); }
uint16_t PieceAt(int8_t layer, int32_t cell) {
    return ValidCell(cell) ? mainLEVEL.GetPiece(layer, cell) : uint16_t(0xFFFF);
}
int32_t Row() { return mainLEVEL.sizeX; }

void PlayChainPull() { PlayLevelSound_RU3(&chainSND[0], heroCHAN, &H.base.rect, 255, 60); }

void TakeStar(const StarMount& mount, int32_t cell) {
    if (!FindFreeSlot(WEAP, weapNum)) return;
    PlaySound_RU3(&keySND, NextChanRU3(), &H.base.drawRect, 255, 60, 0);
    SetUpdatePiece(kPieceLayer, cell, mount.emptied);
    SetUpdatePiece(kPieceLayer, cell, -1, 0);
    HeroHoldMStar();
}

void PullChain(int32_t cell) {
    PlayChainPull();
    if (DoSwitchPiece(cell, 0)) PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
}

void TakeKeys(const KeyHook& hook, int32_t cell) {
    uint8_t& keys = heroFILE.heroInfo.keys;
    if (keys >= KeysLimit()) {
        HeroSound(&groanSND);
        return;
    }
    HeroSound(&keySND);
    const bool trap = PieceAt(kTrapMarkLayer, cell - Row()) == hook.trapMark &&
                      levelEXTRA.levelFlag2 == hook.trapChoice;  // levelFlag2: the trap choice
    if (trap) {
        DropWeight(cell, 0);
    } else {
        keys = uint8_t(keys + hook.keys > KeysLimit() ? KeysLimit() : keys + hook.keys);
        DisplayKeys();
    }
    SetUpdatePiece(kPieceLayer, cell, hook.emptied);
}

// What the reach does to the fitting at the target cell.
void ReachFitting(int32_t cell) {
    const uint16_t piece = PieceAt(kPieceLayer, cell);
    for (const StarMount& mount : kStarMounts)
        if (piece == mount.piece) return TakeStar(mount, cell);
    for (const KeyHook& hook : kKeyHooks)
        if (piece == hook.piece) return TakeKeys(hook, cell);
    if (piece == kPullChain) PullChain(cell);
}

void ReachDone() {
    const int32_t cell = hero::Target(H);
    ReachFitting(cell);
    const uint16_t behind = PieceAt(kSwitchLayer, cell);
    if (behind == rule_piece::kPullCordHandleRight || behind == rule_piece::kPullCordHandleLeft) {
        PlayChainPull();
        DoSwitchPiece(cell, 0);
    }
    if (hero::ActionMode(H) == kClimbDownMode) {
        EnterAction(H, act::endclimb, 0, 0, FitV::top);
        OffsetSprite_VT(H, int16_t(4 * H.facing), -8);
    } else {
        H.animDir = -1;
    }
}
}  // namespace

void StepReach() {
    const int8_t step = H.base.step;
    const auto f = int16_t(H.facing);
    if (H.animDir == 1) {
        if (step == 0) {
            StepTo(H, 1, 0, FitV::bottom);
            Move(int16_t(-2 * f));
        } else if (step == 1) {
            ReachDone();
        }
    } else if (H.animDir == -1) {
        if (step == 1) {
            StepTo(H, 0, 0, FitV::bottom);
            Move(int16_t(2 * f));
        } else if (step == 0) {
            EnterAction(H, act::turnback, 1, 0, FitV::bottom);
            H.base.nextAction = act::stand;
            if (hero::ActionMode(H) != kClimbDownMode) hero::ActionMode(H) = 0;
            H.animDir = -1;
            Move(int16_t(2 * f));
        }
    }
}
