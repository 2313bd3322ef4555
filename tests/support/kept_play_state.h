// The state of a game in play as a test found it, put back when it ends: the
// hero, his file (a beaten knight's sword among its flags), the status bar, the level's name and
// origin, the level's extra record and its fireplace (burning, it draws sparks), the game's clock (a room
// opened at another hour has another sky), the game's flags
// (the room's echo and the maze's among them), the inputs of the hands
// and of the hero (a key left held would end the next test's story at its first step), and the
// keys the hero's last input step read (a test that aims or presses without an input step of its
// own would find up still held).
// A program started earlier in the process draws its screens from them in the suites after the test.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/levels/level.h"
#include "game/core/game_records.h"
#include "game/core/game_state.h"
#include "game/core/level_extra.h"
#include "game/core/globals.h"
#include "game/core/replay_skip.h"
#include "game/hero/hero_input.h"
#include "game/herofile/hero_file.h"
#include "game/screens/status_bar.h"

class KeptPlayState {
public:
    KeptPlayState()
        : bar(statusBAR),
          heroInput(heroINPUT),
          keyboardInput(keyboardINPUT),
          joystickInput(joystickINPUT),
          clock(gameTIME),
          extra(levelEXTRA),
          fireplace(FPLACE),
          builtIn(mainLEVEL.builtIn),
          skip(replaySKIP),
          flags(Flags()) {
        hero = HERO;
        heroFile = heroFILE;
        std::memcpy(name, levelNAME, sizeof name);
    }
    ~KeptPlayState() {
        HERO = hero;
        heroFILE = heroFile;
        statusBAR = bar;
        heroINPUT = heroInput;
        keyboardINPUT = keyboardInput;
        joystickINPUT = joystickInput;
        gameTIME = clock;
        levelEXTRA = extra;
        FPLACE = fireplace;
        mainLEVEL.builtIn = builtIn;
        replaySKIP = skip;
        std::memcpy(levelNAME, name, sizeof name);
        for (size_t n = 0; n < flags.size(); n++) *kFlags[n] = flags[n];
    }
    KeptPlayState(const KeptPlayState&) = delete;
    KeptPlayState& operator=(const KeptPlayState&) = delete;

private:
    static inline uint8_t* const kFlags[] = {&gamePLAY,  &gamePAUSE, &gameOVER,      &gameQUIT,  &gameSAVE,
                                             &inputsLOCK, &storyMODE, &replayFF,      &bknightDEFEAT,
                                             &soundECHO,  &inMAZE,    &inLABY,        &mazeSliceCHANGE,
                                             &duckKey,    &downKey,   &upKey};
    static std::array<uint8_t, std::size(kFlags)> Flags() {
        std::array<uint8_t, std::size(kFlags)> values{};
        for (size_t n = 0; n < values.size(); n++) values[n] = *kFlags[n];
        return values;
    }

    Hero hero;
    HeroFile heroFile;
    StatusBar bar;
    InputData heroInput, keyboardInput, joystickInput;
    Time clock;
    LevelExtra extra;
    Fireplace fireplace;
    uint8_t builtIn;
    ReplaySkip skip;
    std::array<uint8_t, std::size(kFlags)> flags;
    Str31 name;
};
