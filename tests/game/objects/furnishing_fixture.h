// A room of 30 x 20 cells being furnished: every frame 16 x 16, the pools
// the placers fill emptied, and two boss sheets that already hold the
// pictures asked for (so nothing is read from the graphics package).
#pragma once

#include <cstring>

#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "game/objects/effects_in_play.h"
#include "game/objects/place_objects.h"
#include "game/screens/help_system.h"

// Gives tests an empty room and known global state, then puts the globals back. SetUp builds the
// level, empties the pools and swaps each entry of bossPMAP for a blank sheet owned by the test;
// TearDown destroys those sheets and restores the saved handles. A test then names the picture
// with SheetsHold, lays markers with Stamp, calls a placer, and reads the pools directly or
// through OnCount.
class Furnishing : public EffectsInPlay {
protected:
    void SetUp() override {
        EffectsInPlay::SetUp();
        MakeLevel(30, 20);
        EmptyPools();
        for (PixMapHandle& sheet : bossPMAP) {
            savedSheets[&sheet - bossPMAP] = sheet;
            sheet = nullptr;
            // Rect runs top, left, bottom, right, so the sheet is 240 high and 320 wide.
            const Rect bounds{0, 0, 240, 320};
            ASSERT_EQ(CreatePixMap(16, &sheet, &bounds), 0);
        }
    }
    void TearDown() override {
        EmptyPools();
        for (PixMapHandle& sheet : bossPMAP) {
            // The test's own sheet goes before the saved handle overwrites the only reference to
            // it.
            DestroyPixMap(&sheet);
            sheet = savedSheets[&sheet - bossPMAP];
        }
        heroFILE.skill = 0;
        helpSYST.active = 0;
        helpSYST.stage = 0;
        inMAZE = 0;
        EffectsInPlay::TearDown();
    }
    static void EmptyPools() {
        for (auto* pool : {&PEST, &TRAP, &LIFT, &CLOUD, &EXTRA, &LASER, &GUARD})
            for (uint32_t i = 0; i < pool->Size(); i++) (*pool)[i].Reset(), (*pool)[i].base.on = 0;
        for (uint32_t i = 0; i < BOSS.Size(); i++) BOSS[i].Reset(), BOSS[i].base.on = 0;
        for (uint32_t i = 0; i < HENCH.Size(); i++) HENCH[i].Reset(), HENCH[i].base.on = 0;
        for (uint32_t i = 0; i < WEAP.Size(); i++) WEAP[i].Reset(), WEAP[i].base.on = 0;
        // The qualified call runs the base class's Reset whatever ITEM's own type declares.
        for (uint32_t i = 0; i < ITEM.Size(); i++) ITEM[i].SpriteVT::Reset(), ITEM[i].base.on = 0;
        for (uint32_t i = 0; i < GENER.Size(); i++) GENER[i].Reset();
    }
    // Both boss sheets hold this picture already and are free to lend.
    static void SheetsHold(const char* fileName) {
        // A Str255 keeps its length in byte 0 and its text from byte 1: "Rock Henchman" is stored
        // as 13 and then 13 characters.
        Str255 name{uint8_t(strlen(fileName))};
        memcpy(name + 1, fileName, name[0]);
        for (PixMapHandle sheet : bossPMAP) {
            SetPixMapPictName(sheet, name);
            SetPixMapInUse(sheet, 0);
        }
    }
    // Cells are numbered row by row; in this room of 30 columns, column 6 of row 10 is 10 * 30 + 6
    // = 306.
    int32_t Cell(int16_t column, int16_t row) const { return int32_t(row) * mainLEVEL.sizeX + column; }
    void Stamp(int16_t column, int16_t row, uint16_t piece) {
        mainLEVEL.SetPiece(8, Cell(column, row), piece);
    }
    template <class Pool>
    static int OnCount(Pool& pool) {
        int on = 0;
        for (uint32_t i = 0; i < pool.Size(); i++) on += pool[i].base.on != 0;
        return on;
    }

    // Indexed by a sheet's position in bossPMAP, so it needs an entry for each sheet there.
    PixMapHandle savedSheets[2]{};
};
