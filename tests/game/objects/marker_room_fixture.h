// The furnishing room with a floor whose top is row 12's top (pixel 384),
// for markers coming alive: the pools they fill emptied as well.
#pragma once

#include "game/objects/furnishing_fixture.h"

class MarkerRoom : public Furnishing {
protected:
    static constexpr uint8_t kFloor = 250;

    void SetUp() override {
        Furnishing::SetUp();
        for (int16_t c = 0; c < 30; c++) Paint(c, 12, 3, kFloor);
        for (auto* pool : {&STALAC, &CROW, &MUTANT, &EYE, &BROOM, &ENEMY, &TORCH, &SPEC})
            for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].Reset(), (*pool)[i].base.on = 0;
    }
    Rect CellRect(int16_t column, int16_t row) const { return mainLEVEL.GetPieceRect(Cell(column, row)); }
    // The one generator in use; none when there are none or several.
    static const Generator* OnlyGenerator() {
        const Generator* found = nullptr;
        int active = 0;
        for (uint32_t i = 0; i < GENER.Size(); i++)
            if (GENER[i].active) found = &GENER[i], active++;
        return active == 1 ? found : nullptr;
    }
    static int ActiveGenerators() {
        int on = 0;
        for (uint32_t i = 0; i < GENER.Size(); i++) on += GENER[i].active != 0;
        return on;
    }
    static Generator& TopGenerator() { return GENER[GENER.Size() - 1]; }
};
