// The game's sine and cosine tables (256 x each whole degree, rounded) for
// tests that rotate quads, a 64 x 64 sheet whose texel at (h, v) is
// v x 64 + h + 1 with a transparent border of 4.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/colour_math_tables.h"
#include "game/screens/preferences.h"
#include "support/pixel_hash.h"

// The tables filled and made the game's cos360 and sin360.
inline void UseTrigTables(int32_t (&cosTable)[360], int32_t (&sinTable)[360]) {
    for (int d = 0; d < 360; d++) {
        cosTable[d] = int32_t(std::lround(std::cos(d * M_PI / 180) * 256));
        sinTable[d] = int32_t(std::lround(std::sin(d * M_PI / 180) * 256));
    }
    cos360 = cosTable;
    sin360 = sinTable;
}

class QuadTest : public testing::Test {
protected:
    static constexpr int16_t kSize = 64;

    void SetUp() override {
        // The game reads its preferences at start-up; the views draw as they
        // stand by default.
        PREFS.Defaults();
        InitPixMaps();
        UseTrigTables(cosTable, sinTable);
        const Rect bounds = QuickRect(0, 0, kSize, kSize);
        ASSERT_EQ(CreatePixMap(16, &sheet, &bounds, 1, 1, 1), 0);
        for (int16_t v = 0; v < kSize; v++)
            for (int16_t h = 0; h < kSize; h++) {
                const bool border = h < 4 || v < 4 || h >= kSize - 4 || v >= kSize - 4;
                Texel(h, v) = border ? 0x7FFF : uint16_t(v * kSize + h + 1);
            }
    }
    void TearDown() override {
        DestroyPixMap(&sheet);
        cos360 = sin360 = nullptr;
    }

    uint16_t& Texel(int16_t h, int16_t v) {
        auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>((*sheet)->baseAddr) + v * PixMapStride(*sheet));
        return row[h];
    }

    int32_t cosTable[360]{}, sinTable[360]{};
    PixMapHandle sheet = nullptr;
};
