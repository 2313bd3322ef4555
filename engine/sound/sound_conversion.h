// The converters from a sound header's samples to the output form: each
// takes a header of 8- or 16-bit, mono or stereo samples and builds a new
// block (header and samples) at the lower of the header's rate and the
// preferred rate, or null for a null header or no memory. The input is left
// untouched. Names read input_output: 8 or 16 bits, m mono or s stereo.
//
// Each output sample is the mean of the input samples its span covers,
// every input sample counted `step` times (4 at equal rates, 2 at half the
// rate, else 1); samples past the input's end count as silence.
#pragma once

#include "engine/sound/sound_headers.h"

uint8_t* ConvertSound_8m_8m(const JXSoundHeader* header);
uint8_t* ConvertSound_8s_8m(const JXSoundHeader* header);
uint8_t* ConvertSound_16m_8m(const JXSoundHeader* header);
uint8_t* ConvertSound_16s_8m(const JXSoundHeader* header);
uint8_t* ConvertSound_8s_8s(const JXSoundHeader* header);
uint8_t* ConvertSound_16s_8s(const JXSoundHeader* header);
uint8_t* ConvertSound_16m_16m(const JXSoundHeader* header);
uint8_t* ConvertSound_16s_16m(const JXSoundHeader* header);
uint8_t* ConvertSound_16s_16s(const JXSoundHeader* header);
