// Colour-space conversions of the platform's colour picker: RGB to and from
// hue, saturation and lightness, each channel 0-65535 (hue 0-65535 is the
// whole circle, red at 0).
#pragma once

#include "platform/toolkit/pixmap.h"

struct HSLColor {
    uint16_t hue;
    uint16_t saturation;
    uint16_t lightness;
};

void RGB2HSL(const RGBColor* rgb, HSLColor* hsl);
void HSL2RGB(const HSLColor* hsl, RGBColor* rgb);

// A new copy of the standard colour table of the depth (8 bits: 256 entries,
// white first and black last), with a fresh seed; nil for other depths.
// Dispose with DisposeCTable.
CTabHandle GetCTable(int16_t depth);
void DisposeCTable(CTabHandle table);
// A seed no colour table has had yet.
int32_t GetCTSeed();
