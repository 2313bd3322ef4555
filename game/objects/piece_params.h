// The per-cell settings of a level's objects, read from the level file's
// "Piece Params": one dictionary per cell, keyed by the cell index in
// decimal. Groups hold skill dictionaries "Beginner" (Novice and Beginner
// heroes), "Intermediate" and "Advanced"; each reader chooses how the
// hero's skill picks one (see piece_params.cpp).
//
// Every reader answers false without touching its outputs when the level
// has no "Piece Params" or the cell has no dictionary, and writes an output
// only for a key that is found with a value of the right kind: the caller
// presets its defaults. Delays are read in seconds (real or integer) and
// given in game steps.
#pragma once

#include <cstdint>

#include "platform/types.h"

class PlistTag;

// The number under `key` in the skill dictionary of the hero's skill, else
// of the next lower skill that has it (key by key); `fallBack` stands in
// for a skill above Advanced. Reals and integers both count.
bool GetSkillNumber(PlistTag* dictionary, const char* key, float* out, PlistTag* fallBack);

// Generators of holes: "Generator" with its count (per key, real or
// integer), delays, direction, ropes and, when asked, its option.
bool CheckMultiGeneratorTags(int32_t cell, int8_t* count, int16_t* minDelay, int16_t* maxDelay, int8_t* direction,
                             int8_t* ropes, uint8_t* option);
// Other generators: the integer "Count" of the hero's exact skill, and the
// option when asked. False without a count to fill.
bool CheckGeneratorTags(int32_t cell, int8_t* count, uint8_t* option);
// "Timing": up to three delays (per key) and the option when asked.
void CheckTiming3Tags(int32_t cell, int16_t* delay, int16_t* delay2, int16_t* delay3, uint8_t* option);
void CheckTiming2Tags(int32_t cell, int16_t* delay, int16_t* delay2);
// True when the cell has "Timing", with or without a delay.
bool CheckTimingTags(int32_t cell, int16_t* delay);
// The cell's own "Delay": 0 stays 0, any other value at least one step.
bool CheckBasicTimingTag(int32_t cell, int16_t* delay);
// A lift's "Platform" of the hero's exact skill: "Type" ("Small" 0,
// "Large" 1, "Inactive" 255), "Speed" ("Slow" 2, "Medium" 3, "Fast" 4),
// "Break" ("Never" 255, "1 Hit" 1, "2 Hits" 2) and "Stop".
bool CheckPlatformTags(int32_t cell, int8_t* type, int8_t* speed, int8_t* breakHits, uint8_t* stop);
// A boolean of a group, read without skill.
bool CheckBasicOptionTags(int32_t cell, const char* group, const char* key, uint8_t* flag);
// A boolean of a group's exact-skill dictionary.
bool CheckOptionTags(int32_t cell, const char* group, const char* key, uint8_t* flag);
// "Lasers": the whole dictionary of the hero's skill or the next lower one
// that exists fills laserTIMER; with 3 lasers or more, one traced draw picks
// the direction.
bool CheckLaserTimerTags(int32_t cell);
// The cell's "Note", up to 255 characters.
bool GetNoteText(int32_t cell, StringPtr text);
