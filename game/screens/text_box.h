// A short text centred in a box of the current port, in its font and colour:
// on one line, or on two split at a word when it is wider than the box.
#pragma once

#include "platform/types.h"

void DrawTextBox(ConstStringPtr text, const Rect* box);
