// An off-screen world made current for the life of the object, then
// disposed of (the current port is left nil).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/toolkit/drawing.h"

struct CurrentWorld {
    GWorldPtr world = nullptr;
    CurrentWorld(int16_t depth, Rect bounds) {
        EXPECT_EQ(NewGWorld(&world, depth, &bounds, nullptr, nullptr, 0x108), 0);
        SetGWorld(world, nullptr);
    }
    ~CurrentWorld() {
        SetGWorld(nullptr, nullptr);
        DisposeGWorld(world);
    }
    CurrentWorld(const CurrentWorld&) = delete;
    CurrentWorld& operator=(const CurrentWorld&) = delete;
    PixMap* map() { return *GetGWorldPixMap(world); }
};
