// A small level held in memory for the drawing tests: 8 x 8 pieces of one
// set whose sixteen pieces each have their own colours (a picture with an
// alpha ramp from left to right), a 40 x 24 view (a 6 x 4 tile cache), and
// destination and back pixel maps filled with marker values.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/application.h"
#include "engine/levels/level.h"
#include "engine/levels/level_renderers.h"
#include "engine/levels/piece_set.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"

class DrawnLevel : public testing::Test {
protected:
    static constexpr int16_t kPiece = 8;
    static constexpr uint16_t kBase = 0x0100;  // global number of local piece 0
    static constexpr int16_t kPieces = 16;
    static constexpr uint16_t kClear = 0x7FFF;
    static constexpr uint16_t kDestMarker = 0x1234, kBackMarker = 0x0C63;
    static constexpr int16_t kViewW = 40, kViewH = 24;

    void SetUp() override {
        InitPixMaps();
        savedDepth = APPL.buildDepth;
        APPL.buildDepth = 16;
        const Rect pictureRect = {0, 0, kPiece, int16_t(kPiece * kPieces)};
        CreatePixMap2(16, &picture, &pictureRect, 1, 1, 1);
        CreatePixMap(16, &dest, QuickRect(0, 0, kViewW, kViewH), 1, 1, 1);
        CreatePixMap(16, &back, QuickRect(0, 0, kViewW, kViewH), 1, 1, 1);
        for (int16_t i = 0; i < kPieces; i++) PaintPiece(i, false);
        shadows.assign(32768, 0);
        for (uint32_t s = 0; s < shadows.size(); s++) shadows[s] = s & 1 ? uint16_t(0x8000 | 12) : 0;
    }

    void TearDown() override {
        level.Dispose();
        DestroyPixMap(&picture);
        DestroyPixMap(&dest);
        DestroyPixMap(&back);
        APPL.buildDepth = savedDepth;
    }

    // A level of that many cells and layers holding the set, its view set
    // up at (0, 0), every cell empty.
    void Build(int16_t columns, int16_t rows, int16_t layers, int16_t tempLayer) {
        level.pieceWidth = level.pieceHeight = kPiece;
        level.Init(columns, rows, layers, 1);
        auto* set = new PieceSet;
        set->pieceWidth = set->pieceHeight = kPiece;
        set->basePiece = kBase;
        set->piecesH = kPieces;
        set->piecesV = 1;
        set->SetPieceRects();
        set->pixMap = picture;
        set->pixBase = PixMapBase(picture);
        set->pixRow = PixMapRowBytes(picture);
        set->alphaMap = GetPixMapAlpha(picture);
        set->alphaBase = PixMapBase(set->alphaMap);
        set->alphaRow = PixMapRowBytes(set->alphaMap);
        level.pset[0] = set;
        for (int16_t i = 0; i < kPieces; i++) {
            level.psetTable[Piece(i)] = 0;
            level.propTable[Piece(i)] = 1;
        }
        level.tempLayer = tempLayer;
        level.transTable = reinterpret_cast<const uint8_t*>(shadows.data());
        level.SetDestPmap(dest);
        level.SetBackPmap(back);
        const Rect view = {0, 0, kViewH, kViewW};
        level.SetDestRect(&view);
        level.SetXY(0, 0);
        Fill(dest, kDestMarker);
        Fill(back, kBackMarker);
    }

    static uint16_t Piece(int16_t local) { return uint16_t(kBase + local); }

    // Piece i: its own colour, varying by pixel; see-through on a diagonal
    // pattern when asked. Its alpha rises from 0 at the left to 32.
    void PaintPiece(int16_t i, bool seeThrough) {
        for (int16_t y = 0; y < kPiece; y++) {
            for (int16_t x = 0; x < kPiece; x++) {
                const bool clear = seeThrough && (x + y) % 3 == 0;
                At(picture, int16_t(i * kPiece + x), y) = clear ? kClear : uint16_t(((i * 5 + 3) & 31) << 10 | y << 5 | x);
                AlphaAt(int16_t(i * kPiece + x), y) = uint8_t(x * 32 / (kPiece - 1));
            }
        }
    }

    static uint16_t& At(PixMapHandle map, int16_t x, int16_t y) {
        auto* row = static_cast<uint8_t*>((*map)->baseAddr) + y * PixMapRowBytes(map);
        return reinterpret_cast<uint16_t*>(row)[x];
    }
    uint8_t& AlphaAt(int16_t x, int16_t y) {
        PixMapHandle alpha = GetPixMapAlpha(picture);
        return static_cast<uint8_t*>((*alpha)->baseAddr)[y * PixMapRowBytes(alpha) + x];
    }
    static void Fill(PixMapHandle map, uint16_t value) {
        const Rect& b = (*map)->bounds;
        for (int16_t y = 0; y < b.bottom - b.top; y++)
            for (int16_t x = 0; x < b.right - b.left; x++) At(map, x, y) = value;
    }
    static std::vector<uint16_t> Pixels(PixMapHandle map) {
        std::vector<uint16_t> pixels;
        const Rect& b = (*map)->bounds;
        for (int16_t y = 0; y < b.bottom - b.top; y++)
            for (int16_t x = 0; x < b.right - b.left; x++) pixels.push_back(At(map, x, y));
        return pixels;
    }
    // The pixels of one piece-sized square of a pixel map.
    static std::vector<uint16_t> Square(PixMapHandle map, int16_t left, int16_t top) {
        std::vector<uint16_t> pixels;
        for (int16_t y = top; y < top + kPiece; y++)
            for (int16_t x = left; x < left + kPiece; x++) pixels.push_back(At(map, x, y));
        return pixels;
    }

    void DrawLayers(int16_t first, int16_t last) {
        for (int16_t layer = first; layer <= last; layer++) level.Draw(layer);
    }

    Level level;
    PixMapHandle picture = nullptr, dest = nullptr, back = nullptr;
    std::vector<uint16_t> shadows;  // odd pixels darken to 12/32, even ones are copied

private:
    int8_t savedDepth = 0;
};
