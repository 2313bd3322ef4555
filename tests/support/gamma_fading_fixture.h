// A fixture for tests of gamma fades: a game-window application on the
// virtual clock with fading initialised, windowed unless a test sets
// fullScreen (in full screen the display's virtual gamma takes what the
// fades set). The graphics slots, the game window's flag, the main device
// and fading are put back as the test found them: a program started earlier
// in the process goes on with its own in the suites after.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/app/startup.h"
#include "engine/core/application.h"
#include "engine/display/gamma_fade.h"
#include "engine/pixels/graphics_hooks.h"
#include "platform/clock.h"
#include "platform/display_gamma.h"
#include "support/kept_graphics_slots.h"
#include "support/kept_value.h"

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
        PlatformResetDisplayTransfer();
        // Fading made again as it was, for the game window and the device found.
        if (fadingFound) {
            APPL.gameWindow = foundGameWindow.Found();
            mainDEVICE = foundDevice.Found();
            InitFading();
        }
        PlatformUseVirtualClock(false);
    }

private:
    KeptGraphicsSlots foundSlots;
    Kept<uint8_t> foundGameWindow{APPL.gameWindow};
    Kept<GDHandle> foundDevice{mainDEVICE};
    const uint8_t fadingFound = gammaFadingINITED;
};
