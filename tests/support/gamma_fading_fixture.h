// A fixture for tests of gamma fades: a game-window application on the
// virtual clock with fading initialised, windowed unless a test sets
// fullScreen (in full screen the display's virtual gamma takes what the
// fades set).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/app/startup.h"
#include "engine/core/application.h"
#include "engine/display/gamma_fade.h"
#include "engine/pixels/graphics_hooks.h"
#include "platform/clock.h"
#include "platform/display_gamma.h"

class GammaFadingTest : public testing::Test {
protected:
    static inline uint8_t fullScreen;

    void SetUp() override {
        PlatformUseVirtualClock(true);
        mainDEVICE = GetMainDevice();
        APPL.gameWindow = 1;
        fullScreen = 0;
        JXEL.IsFullScreen = [] { return fullScreen; };
        InitFading();
        ASSERT_TRUE(gammaFadingINITED);
    }
    void TearDown() override {
        DisposeFading();
        JXEL.IsFullScreen = nullptr;
        APPL.gameWindow = 0;
        PlatformResetDisplayTransfer();
        PlatformUseVirtualClock(false);
    }
};
