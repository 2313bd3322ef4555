#include "game/objects/slot_machine.h"

#include "engine/app/random.h"
#include "engine/levels/piece_updates.h"
#include "game/core/game_time.h"
#include "game/core/globals.h"
#include "game/core/new_item.h"
#include "game/core/pools.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_moves.h"
#include "game/objects/effect_roles.h"
#include "game/objects/switch_channels.h"

namespace {

constexpr int8_t kPieceLayer = 6;
constexpr uint16_t kWinLeft = 2014, kWinRight = 2015;
constexpr uint16_t kPlainLeft = 2012, kPlainRight = 2013;
constexpr uint16_t kGoldLeft = 2268, kGoldRight = 2269;  // machines paying kinds 2, 5 and 9
constexpr int16_t kReelWidth = 6;
constexpr int16_t kPrizeLift = 16;
constexpr uint32_t kSecretSwitches = 6;  // switchReady entries 0 to 5

// The two pieces in the row above the machine, over its cell and the one
// left of it.
void ShowPieces(const SpriteVT& m, uint16_t left, uint16_t right) {
    SetUpdatePiece(kPieceLayer, effect::Cell(m) - 1, -1, left);
    SetUpdatePiece(kPieceLayer, effect::Cell(m), -1, right);
}

// The prize item drops to the floor under the machine, shown from 16 pixels
// above its landing place inside that place only.
void DropPrize(const SpriteVT& m) {
    const Rect& r = m.base.rect;
    if (!NewItem(effect::Kind(m), int16_t(r.left + (r.right - r.left) / 2 + 1), r.bottom, 1)) return;
    ItemVT& item = ITEM[uint32_t(itemNum)];
    item.clipRect = item.base.rect;
    OffsetSprite(item, 0, -kPrizeLift);
}

// A win clears the machine's switch; when switches 0 to 5 are then all clear
// the secret opens once and they are set again.
void ClearSwitch(const SpriteVT& m) {
    Array<uint8_t>& ready = levelEXTRA.switchReady;
    const auto entry = uint32_t(effect::Count(m));  // the switch number
    if (entry < ready.Size()) ready[entry] = 0;
    for (uint32_t i = 0; i < kSecretSwitches; i++)
        if (ready[i] != 0) return;
    PlaySound_RU3(&secretSND, NextChanRU3(), nullptr, 255, 60, 0);
    DoSwitchPiece(0, 1);
    for (uint32_t i = 0; i < kSecretSwitches; i++) ready[i] = 1;
}

void Win(SpriteVT& m) {
    PlaySound_RU3(&slotsSND[1], NextChanRU3(), &m.base.drawRect, 255, 60, 0);
    ShowPieces(m, kWinLeft, kWinRight);
    DropPrize(m);
    ClearSwitch(m);
}

void StopAReel(SpriteVT& m) {
    PlaySound_RU3(&stepSND[1], FreeChanRU3(), &m.base.drawRect, 256, 72, 0);
    m.clipRect.left = int16_t(m.clipRect.left + kReelWidth);
}

}  // namespace

int32_t SlotWinChance(int8_t kind) {
    switch (kind) {
        case 1: return 60;
        case 2: return 40;
        case 3: return 20;
        case 5: return 25;
        case 7: return 40;
        case 9: return 20;
        default: return 0;
    }
}

void AnimateSlotMachine(SpriteVT& m) {
    m.base.step = uint8_t(m.base.step >= 2 ? 0 : m.base.step + 1);
    int16_t& spin = effect::Timer2(m);  // the steps the reels still spin
    if (spin != 0) {
        spin--;
        if (spin == 10 || spin == 5 || spin == 0) StopAReel(m);
    }
    int8_t& stage = effect::Stage(m);
    if (spin == 0) {
        stage++;
        if (stage == 1) {
            const int32_t chance = SlotWinChance(effect::Kind(m));
            if (chance != 0 && int32_t(RandomOf(100)) < chance)
                Win(m);
            else
                stage = -1;
        }
    }
    if (stage == GameSecs(0.75f) || stage == -1) {
        const int8_t prize = effect::Kind(m);
        const bool gold = prize == 2 || prize == 5 || prize == 9;
        ShowPieces(m, gold ? kGoldLeft : kPlainLeft, gold ? kGoldRight : kPlainRight);
        m.base.on = 0;
    }
}
