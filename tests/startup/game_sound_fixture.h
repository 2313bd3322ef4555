// The game's sound output on OpenAL's null device (the tests run with
// ALSOFT_DRIVERS=null), which plays nothing but keeps every source's state:
// the sources open, full volume, the 2D sound placed over the 640 x 480
// view, the channels set up and the sample data's sounds found; after each
// test the device is closed and the flags that change where sounds play
// are put back. Each test opens the device afresh, with a pool of channels
// of its own: the tests run in start-up's executable, where no program
// brought up by another test holds the device and its channels.
#pragma once

#include <gtest/gtest.h>

#include "engine/app/audio_prefs.h"
#include "engine/pixels/main_window.h"
#include "engine/sound/al_sources.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "support/build_folder.h"

class GameSoundTest : public testing::Test {
protected:
    void SetUp() override {
        InitAudio();
        ASSERT_TRUE(AudioIsOpen());
        audioPREFS.soundOn = 1;
        audioPREFS.soundVol = 255;
        SetupSound2DRect(&mainRECT);
        InitSoundChannels();
        audioFILE.ref.path = BuildFolder() + "/RU3 Audio.ru3data";
        // The reserved channels: none is made where a device left open still
        // holds a full pool of an earlier test's channels.
        for (const uint32_t channel : {loopCHAN[0], loopCHAN[1], heroCHAN, heroLoopCHAN})
            ASSERT_NE(channel, 0u) << "the device was open with a full pool of another test's channels";
    }
    void TearDown() override {
        CloseAudio();
        gamePLAY = 0;
        heroFILE.videoFlipH = 0;
        replaySKIP.skipping = 0;
        soundECHO = 0;
        soundEchoMODE = kEchoNone;
    }
};
