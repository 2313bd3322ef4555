// mainLEVEL as the generated rooms build it: sized, with the piece sets of
// the sample levels package loaded (the sets' layer tables place the auto
// pieces), ready for a generator to write into.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/levels/level.h"
#include "engine/pixels/graphics_hooks.h"
#include "game/core/globals.h"
#include "levels/sample_package_fixture.h"
#include "support/kept_main_level.h"

class GeneratedLevel : public SamplePackageTest {
protected:
    void TearDown() override {
        mainLEVEL.Dispose();
        while (PixMapHandle pool = mainLEVEL.levelPixMaps.FirstItem()) {
            mainLEVEL.levelPixMaps.RemoveItem(pool);
            DestroyPixMap(&pool);
        }
        SamplePackageTest::TearDown();
    }

    void MakeLevel(int16_t columns, int16_t rows, std::initializer_list<const char*> sets) {
        mainLEVEL.SetupFolders(&package, nullptr);
        while (pooled < sets.size()) {
            mainLEVEL.NewPixMap(640, 480, 1);
            pooled++;
        }
        mainLEVEL.Init(columns, rows, 9, 0);
        for (const char* set : sets) mainLEVEL.AddPieceSet(set);
        mainLEVEL.SetCryptKey(builtInCryptKEY);
        mainLEVEL.InitPsets();
        ASSERT_EQ(mainLEVEL.LoadPieceSets(), 0);
    }

    static uint16_t At(int8_t layer, int32_t x, int32_t y) {
        return mainLEVEL.GetPiece(layer, x + y * mainLEVEL.sizeX);
    }

private:
    // A program started earlier in the process keeps its own level.
    KeptMainLevel keptLevel;
    size_t pooled = 0;
};
