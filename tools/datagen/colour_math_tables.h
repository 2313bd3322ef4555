// The graphics package's "Color Tables" (the eleven recolouring lookup
// pictures and "Shadows CLUT.plist") and the Resources folder's sine and
// cosine tables.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/pixmap.h"

void WriteColourMathTables(const std::string& dataFolder, std::string* problems);
void CheckColourMathTables(const std::string& dataFolder, std::string* problems);

// The 31 colours of "Shadows CLUT": colour i darkens what lies below it by
// (i + 1) / 32 wherever a shadow piece holds it.
constexpr int kSampleShadowColours = 31;
ColorTable SampleShadowColours();
// Colour i (0 to 30) at 8 bits a channel, as the piece art paints it.
uint32_t SampleShadowRGB(int index);
