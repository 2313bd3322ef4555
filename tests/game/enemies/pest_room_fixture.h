// The marker room (floor top at pixel 384, every frame 16 x 16) with the
// pest pool empty, and ways to set a pest down in it.
#pragma once

#include "game/core/action_numbers.h"
#include "game/core/effect_spawning.h"
#include "game/core/pools.h"
#include "game/enemies/pests/pest_driver.h"
#include "game/enemies/pests/pest_base.h"
#include "game/hero/hero_roles.h"
#include "game/objects/marker_room_fixture.h"

class PestRoom : public MarkerRoom {
protected:
    static constexpr int16_t kFloorTop = 384;
    static constexpr uint8_t kRope = 41;

    void SetUp() override {
        MarkerRoom::SetUp();
        AssignSpriteTypes();  // pests fall as pests (type 2)
    }

    // One game step of the pests, their old rectangles noted first as the
    // game step does.
    static void Step() {
        SetSpriteOldRects();
        MovePests();
    }
    // A live pest of the kind in the slot, on `action`, standing with its
    // bottom centre at (h, bottom), pestNum on it.
    static SpriteVT& PutPest(int8_t slot, int8_t kind, int16_t action, int16_t h, int16_t bottom, int8_t facing,
                             int32_t speedH = 0) {
        pestNum = slot;
        SpriteVT& p = PEST[uint32_t(slot)];
        p.Reset();
        StartAction(p, action, 0);
        StandOnFrame(p, h, bottom);
        p.Activate();
        pest::Kind(p) = kind;
        pest::Alive(p) = 1;
        p.facing = facing;
        p.base.flipH = facing == -1 ? 1 : 0;
        p.speedH = speedH;
        p.realRect = p.base.rect;
        return p;
    }
    // Gives every frame of the action its own width, the height kept.
    static void Widths(int16_t action, std::initializer_list<int16_t> widths) {
        int s = 0;
        for (int16_t w : widths) frameLIST[action][s++].setFrame(0, 0, w, 16);
    }
    // A hole in the floor at the column with a rope hanging through it: a
    // floor cap 8 pixels thick over the rope (pixels 12 to 19 of the cell),
    // which runs down `length` cells from row 12.
    void RopeThroughFloor(int16_t column, int16_t length) {
        Paint(column, 12, 3, kFloor, 0, 8);
        for (int16_t row = 12; row < 12 + length; row++) Paint(column, row, 4, kRope, row == 12 ? 8 : 0, 32, 12, 20);
    }
};
