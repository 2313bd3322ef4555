// The game's level, mainLEVEL, put in play through the application record
// with its view 640 x 440 scrolled to the top left, and a mask-tile pixel map
// of its own. A synthetic level gets its mask values painted cell by cell;
// a loaded level reads the sample data's mask tiles. The level found, the
// hero, his file, the bar, the level's name and the game's flags are put
// back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/data/plist_tag.h"
#include "engine/levels/level.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "sprites/level_fixture.h"
#include "support/kept_main_level.h"
#include "support/kept_play_state.h"

class MainLevelInPlay : public LevelDrawing {
protected:
    void SetUp() override {
        LevelDrawing::SetUp();
        foundStoneTable = stoneTABLE;
        ASSERT_EQ(CreatePixMap(8, &masks, QuickRect(0, 0, 640, 480), 1, 0, 1), 0);
    }
    void TearDown() override {
        // Tests give the stone table one of their own or none; a program
        // started earlier in the process keeps its own, or a hero without a
        // colour table of his own takes no input, as if turned to stone.
        stoneTABLE = foundStoneTable;
        LevelDrawing::TearDown();
        if (mainLEVEL.pieceParams) {
            mainLEVEL.pieceParams->DeleteChildren();
            delete mainLEVEL.pieceParams;
            mainLEVEL.pieceParams = nullptr;
        }
        mainLEVEL.Dispose();
        DestroyPixMap(&masks);
    }

    // After the level has its cells: its masks, view and action margins as
    // the game sets them.
    void PutInPlay() {
        mainLEVEL.InitPsets();
        mainLEVEL.SetInfoPmap(0, masks);
        const Rect view{0, 0, 440, 640};
        mainLEVEL.SetDestRect(&view);
        mainLEVEL.SetActionHV(64, 64);
        mainLEVEL.SetXY(0, 0);
        APPL.level = &mainLEVEL;
    }

    // An empty level of 32 x 32 cells, in play.
    void MakeLevel(int16_t columns, int16_t rows) {
        mainLEVEL.Init(columns, rows, 9, 0);
        PutInPlay();
    }

    // Gives the cell of the layer a piece whose mask holds `value` in the
    // rows [top, bottom) and columns [left, right) of the cell, and returns
    // the piece. Each call paints a mask tile of its own.
    uint16_t Paint(int16_t column, int16_t row, int8_t layer, uint8_t value, int16_t top = 0, int16_t bottom = 32,
                   int16_t left = 0, int16_t right = 32) {
        const uint16_t piece = PaintPiece(value, top, bottom, left, right);
        mainLEVEL.SetPiece(layer, int32_t(row) * mainLEVEL.sizeX + column, piece);
        return piece;
    }

    // A piece of its own whose mask tile is painted as Paint paints it, in
    // no cell yet.
    uint16_t PaintPiece(uint8_t value, int16_t top = 0, int16_t bottom = 32, int16_t left = 0, int16_t right = 32) {
        const int16_t tile = ++tilesPainted;
        uint8_t* base = PixMapBase(masks);
        const int16_t rowBytes = PixMapRowBytes(masks);
        for (int16_t v = top; v < bottom; v++)
            for (int16_t h = left; h < right; h++)
                base[(tile / 20 * 32 + v) * rowBytes + tile % 20 * 32 + h] = value;
        const auto piece = uint16_t(0x1000 + tile);
        mainLEVEL.maskTable[piece] = tile;
        return piece;
    }

    // The cell's dictionary of the level's "Piece Params", made on first use.
    PlistTag* CellParams(int32_t cell) {
        if (!mainLEVEL.pieceParams) mainLEVEL.pieceParams = new PlistTag;
        return mainLEVEL.pieceParams->FindDictionary(std::to_string(cell).c_str(), 1);
    }

    PixMapHandle masks = nullptr;
    int16_t tilesPainted = 0;

private:
    // Before the play state, which reads the level's origin: a program
    // started earlier in the process keeps its own level.
    KeptMainLevel keptLevel;
    KeptPlayState keptPlay;
    uint16_t* foundStoneTable = nullptr;
};
