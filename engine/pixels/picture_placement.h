// Placing pictures of the old picture format into pixel maps. That format is
// not supported here: no picture is ever made or read, so every placement
// meets a nil picture and draws nothing. The placements keep their answers
// for that case: the rectangle asked for (Rect, Coord, Base) or an empty one
// (Point); no out rectangle is written.
#pragma once

#include <cstdint>

#include "platform/toolkit/drawing.h"

// Scaled into the rectangle.
Rect PlacePicHandle_Rect(PicHandle picture, PixMapHandle pixMap, const Rect* rect, WindowRef window,
                         Rect* outRect);
// Scaled into left, top, right, bottom.
Rect PlacePicHandle_Coord(PicHandle picture, PixMapHandle pixMap, int16_t left, int16_t top, int16_t right,
                          int16_t bottom, WindowRef window, Rect* outRect);
// At natural size with its top-left at (h, v), or centred on the window.
Rect PlacePicHandle_Point(PicHandle picture, PixMapHandle pixMap, int16_t h, int16_t v, uint8_t centre,
                          WindowRef window, Rect* outRect);
// At natural size, centred on the rectangle's bottom edge.
Rect PlacePicHandle_Base(PicHandle picture, PixMapHandle pixMap, Rect* rect, WindowRef window, Rect* outRect);

// A picture recording the rectangle of the pixel map: nil (none can be made).
PicHandle MakePicture(PixMapHandle pixMap, const Rect* rect);
