// The frame every overlay dialog of the game shares: its picture in the
// dialog's rectangle over a drop shadow moved 16 right and 16 down and grown
// by 24 on every side.
#pragma once

#include "game/core/globals.h"

void DrawDialogFrame(ShadowImage& picture, const Rect& frame);
