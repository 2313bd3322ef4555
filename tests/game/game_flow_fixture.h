// A game in play without a window: the virtual clock, the build, saved
// and "Other Stuff" pixel maps, presentations counted, audio on OpenAL's null device with a few channels, the flags of
// the game state cleared, a hero file as the game makes it before any hero is
// read (a program started earlier in the process has a new hero's, with two
// lives to refill to), and sounds told apart by what was played last. The
// hero, his file, the bar, the level's name and the flags are put back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <utility>

#include "engine/app/audio_prefs.h"
#include "engine/app/event_pump.h"
#include "engine/app/key_state.h"
#include "engine/gl/gl_fader.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/sound/al_sources.h"
#include "engine/sound/music.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/replay_skip.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/core/work_pixmaps.h"
#include "game/herofile/hero_file.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "support/build_folder.h"
#include "support/kept_play_state.h"

class GameFlow : public testing::Test {
protected:
    void SetUp() override {
        PlatformUseVirtualClock(true);
        PlatformResetEvents();
        FlushKeyState(kAllKeys);
        InitPixMaps();
        // A program started earlier in the process keeps its own pixel maps,
        // presenter and audio for the suites after this one.
        kept = {otherPMAP, savePMAP, buildPMAP};
        otherPMAP = savePMAP = buildPMAP = nullptr;
        audioWasOpen = AudioIsOpen();
        const Rect picture{0, 0, 480, 640};
        CreatePixMap_Graphics(16, &buildPMAP, &picture, 1, 0, 1);
        CreatePixMap_Graphics(16, &savePMAP, &picture, 1, 0, 1);
        CreatePixMap2(16, &otherPMAP, &picture, 1, 0, 1);
        keptPresenter = JXEL.FlushToScreen;
        JXEL.FlushToScreen = CountPresentation;
        presentations = 0;
        glFADER.Reset();
        InitAudio();
        ASSERT_TRUE(AudioIsOpen());
        audioPREFS.soundOn = 1;
        SetupSound2DRect(&mainRECT);
        InitSoundChannels();
        audioFILE.ref.path = BuildFolder() + "/RU3 Audio.ru3data";
        for (const auto& [sound, name] : kHeardSounds) ASSERT_EQ(LoadSoundRU3(sound, name, 0, -1), 0) << name;
        gamePAUSE = gameOVER = gameQUIT = gameSAVE = storyMODE = bknightDEFEAT = 0;
        replayFF = 0;
        replaySKIP = ReplaySkip{};
        for (Music* music : {&mainMUSIC, &altMUSIC}) {
            ASSERT_EQ(LoadMusicRU3(music, "Main"), 0);
            music->loop = 1;
            PlayMusic(music, 1);
            music->SetVolume(255);
        }
        HERO.Reset();
        heroFILE = HeroFile{};
    }
    void TearDown() override {
        for (const auto& entry : kHeardSounds) entry.first->Dispose(-1);
        for (Music* music : {&mainMUSIC, &altMUSIC}) DisposeMusic(music);
        if (!audioWasOpen) CloseAudio();
        JXEL.FlushToScreen = keptPresenter;
        for (PixMapHandle* map : {&otherPMAP, &savePMAP, &buildPMAP}) DestroyPixMap(map);
        std::tie(otherPMAP, savePMAP, buildPMAP) = kept;
        PlatformResetEvents();
        FlushKeyState(kAllKeys);
        PlatformUseVirtualClock(false);
    }

    // Whether the call played the sound on one of the channels.
    template <class Call>
    static bool Plays(ALSound* sound, Call call) {
        QuietAllALSources();
        call();
        for (int n = 0; n < 32; n++)
            if (ALSourceBuffer(NextALSource(0)) == sound->Buffer(0)) return true;
        return false;
    }
    static uint32_t TicksOf(void (*call)()) {
        const uint32_t start = PlatformTickCount();
        call();
        return PlatformTickCount() - start;
    }

    static inline int presentations = 0;

private:
    static inline const std::pair<ALSound*, const char*> kHeardSounds[] = {
        {&pauseSND, "Interface/Pause"}, {&healthSND, "Hero Extras/Low Health"},
        {&toneSND, "Interface/Xylophone"}, {&gameoverSND, "Game Over"}};
    static void CountPresentation(WindowRef) { presentations++; }

    KeptPlayState keptPlay;
    std::tuple<PixMapHandle, PixMapHandle, PixMapHandle> kept;
    decltype(JXEL.FlushToScreen) keptPresenter = nullptr;
    bool audioWasOpen = false;
};
