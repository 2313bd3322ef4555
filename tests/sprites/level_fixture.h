// A level of 100 x 30 pieces (3200 x 960 pixels) put in play through the
// application record, with its view 640 x 440 and scrolled to (100, 50); and
// the drawing set-up under it, for fixtures that put their own level in play.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/levels/level.h"
#include "engine/pixels/pixmap_registry.h"

// 16-bit drawing and the pixel-map registry; the application record's depth
// and level in play are put back afterwards.
class LevelDrawing : public testing::Test {
protected:
    void SetUp() override {
        InitPixMaps();
        savedDepth = APPL.buildDepth;
        savedLevel = APPL.level;
        APPL.buildDepth = 16;
    }
    void TearDown() override {
        APPL.level = savedLevel;
        APPL.buildDepth = savedDepth;
    }

private:
    Level* savedLevel = nullptr;
    int8_t savedDepth = 0;
};

class LevelInPlay : public LevelDrawing {
protected:
    void SetUp() override {
        LevelDrawing::SetUp();
        level.Init(100, 30, 9, 0);
        const Rect view{0, 0, 440, 640};
        level.SetDestRect(&view);
        level.SetXY(100, 50);
        APPL.level = &level;
    }
    void TearDown() override {
        LevelDrawing::TearDown();
        level.Dispose();
    }

    Level level;
};
