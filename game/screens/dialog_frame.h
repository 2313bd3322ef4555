// The look the game's overlay dialogs share: the view dimmed behind the one
// in front, and the dialog's picture over its drop shadow.
#pragma once

#include "platform/types.h"

struct ShadowImage;

// The whole view darkened to half its brightness.
void DimView();
// The shadow picture moved 16 right and 16 down and grown by 24 on every
// side, then the picture in the frame.
void DrawShadowedFrame(ShadowImage& picture, const Rect& frame);
