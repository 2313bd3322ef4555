// A level of 32 x 32 cells in play for the switches and the door-like
// objects: every frame 16 x 16, the level's switch channels ready, the
// single sprites (door, bolt, switch, barrier, winch) and the lifts idle.
#pragma once

#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/herofile/hero_file.h"
#include "game/objects/door_sprite.h"
#include "game/objects/effects_in_play.h"

class SwitchRoom : public EffectsInPlay {
protected:
    void SetUp() override {
        EffectsInPlay::SetUp();
        levelEXTRA.Reset();
        for (uint32_t i = 0; i < levelEXTRA.switchReady.Size(); i++) levelEXTRA.switchReady[i] = 1;
        IdleSprites();
        keptLockedDoor = heroFILE.lockedDoor;
        keptShieldOpen = heroFILE.vtShieldOpen;
        keptSkill = heroFILE.skill;
    }
    void TearDown() override {
        IdleSprites();
        levelEXTRA.Reset();
        heroFILE.lockedDoor = keptLockedDoor;
        heroFILE.vtShieldOpen = keptShieldOpen;
        heroFILE.skill = keptSkill;
        EffectsInPlay::TearDown();
    }
    static void IdleSprites() {
        for (SpriteVT* s : {&DOOR, &BOLT, &SWITCH, &BARRIER, &WINCH}) s->Reset(), s->base.on = 0;
        for (uint32_t i = 0; i < LIFT.Size(); i++) LIFT[i].Reset(), LIFT[i].base.on = 0;
    }

    static int32_t Cell(int16_t column, int16_t row) { return int32_t(row) * mainLEVEL.sizeX + column; }
    static void Put(int16_t column, int16_t row, int8_t layer, uint16_t piece) {
        mainLEVEL.SetPiece(layer, Cell(column, row), piece);
    }
    static uint16_t At(int16_t column, int16_t row, int8_t layer) { return mainLEVEL.GetPiece(layer, Cell(column, row)); }
    // The switch stamp of the channel (8: the any-switch stamp) on the cell.
    static void Stamp(int16_t column, int16_t row, int8_t channel) { Put(column, row, 8, uint16_t(1802 + channel)); }
    // Every frame of the action the given size.
    static void SizeFrames(int16_t action, int16_t width, int16_t height) {
        for (int s = 0; s < kFrameArrays[action].count; s++) frameLIST[action][s].setFrame(0, 0, width, height);
    }
    // AnimateDoor until the door sprite is idle; the ticks it took, or -1
    // when it still runs after the limit.
    static int TicksUntilDoorIdle(int limit = 200);

    uint8_t keptLockedDoor = 0, keptShieldOpen = 0;
    int8_t keptSkill = 0;
};
