// The player's input bits as the hero reads them: each read is one bit of
// the replay stream, so the reads a step makes and their order are part of
// the replay format.
#pragma once

#include <cstdint>

// The input bit to use: unchanged while the inputs are locked for a scripted
// scene (nothing recorded or consumed), else through the replay recorder,
// which records it, or plays the recorded bit back, and hands the call site
// to the sync trace. The bit used is left in `bit`, a flag of heroINPUT: a
// played game's record then holds the recording's bits, so that what hero
// control reads of it directly later in the step (the down flag in
// HeroJump) and the flags a locked scene passes on are the recorded game's.
uint8_t PlayerInput_Trace(uint8_t& bit, const char* file, int32_t line, const char* function,
                          const char* text);

// One field of heroINPUT through PlayerInput_Trace, with its call site. The
// site's file is the hero control's, the same on every build, so that sync
// traces recorded on one machine check on another.
#define PlayerInput(field)                                                           \
    PlayerInput_Trace(heroINPUT.field, "Hero Files/HeroActions", __LINE__, __func__, \
                      "PlayerInput( " #field " )")
