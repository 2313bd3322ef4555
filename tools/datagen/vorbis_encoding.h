// The data's sounds, music and film sound tracks are encoded by one Vorbis
// encoder: it takes the samples from a function and hands out Ogg pages.
#pragma once

#include <ogg/ogg.h>

#include <cstdint>
#include <functional>

// A sample (-1 to 1) of a channel at a frame.
using SampleAt = std::function<float(int32_t channel, int32_t frame)>;
// Takes each page as it is made; `header` is true for the header pages.
using TakePage = std::function<void(const ogg_page& page, bool header)>;

// Encodes the samples as one Ogg Vorbis stream of the given serial number:
// the identification header alone on the first page, the comment and setup
// headers on the next, then the audio pages. False if the encoder refuses
// the form.
bool EncodeVorbis(int32_t channels, int32_t rate, int32_t frames, const SampleAt& sample, int32_t serial,
                  const TakePage& take);
