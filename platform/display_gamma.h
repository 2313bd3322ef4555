// The main display's colour transfer table: for each channel, the output
// intensity (0.0 to 1.0) of each of 256 input levels. No display of this
// system takes a table the program sets (and one set in the hardware would
// outlive the process), so the window applies it itself: every frame passes
// through it on its way to the screen, just before the buffers swap.
//
// The window applies each channel's table as a straight line, output =
// slope x input + offset, drawn with blending (no shader, no pixel
// transfer, which drivers implement unevenly). Every table the engine makes
// is such a line: the brightness levels, flat colours, ramps and the steps
// of fades between them; any other table is shown by its best fitting line.
#pragma once

#include <cstdint>

constexpr int32_t kDisplayTransferEntries = 256;

// Reads the table into arrays of `capacity` entries each; the number of
// entries per channel is the result (256, or the capacity when smaller).
int32_t PlatformGetDisplayTransfer(int32_t capacity, float* red, float* green, float* blue);

// Sets the table from `count` entries per channel, resampled linearly to 256
// (a single entry is a flat table). 0, or -1 for a count below 1 or nil
// arrays (the table stays).
int32_t PlatformSetDisplayTransfer(int32_t count, const float* red, const float* green, const float* blue);

// Back to the identity table, under which frames pass unchanged.
void PlatformResetDisplayTransfer();

// Passes the window's back buffer (width x height pixels) through the table.
// Nothing happens under the identity table. Leaves the GL state as it was.
void ApplyDisplayTransferGL(int32_t width, int32_t height);
