// A name centred in a box on one line, or on two when it is too wide and
// has more than one word.
#pragma once

#include <string>

#include "platform/types.h"

// Splits the text in the current port's font when it is wider than `limit`
// and has more than one word: the first line takes words while they fit
// (the first word always), the second the rest. Returns false, leaving the
// lines alone, when the text stays on one line.
bool SplitIntoTwoLines(const std::string& text, int16_t limit, std::string* first, std::string* second);
// Whether the text, on one line or split as SplitIntoTwoLines splits it,
// has no line wider than `limit` in the current port's font.
bool FitsOnTwoLines(const std::string& text, int16_t limit);
// Draws the line centred between the box's left and right at the baseline.
void DrawCentredLine(const std::string& line, const Rect& box, int16_t baseline);

// The length-prefixed text centred in the box, in the current port, font
// and colour.
void DrawTextBox(ConstStringPtr text, const Rect* box);
