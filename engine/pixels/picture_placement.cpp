/*
 * Answers picture placements without drawing: the rectangle asked for comes back where there is
 * one, an empty one for a nil rectangle pointer or a point, and MakePicture gives nil.
 */
#include "engine/pixels/picture_placement.h"

Rect PlacePicHandle_Rect(PicHandle, PixMapHandle, const Rect* rect, WindowRef, Rect*) {
    return rect ? *rect : Rect{};
}

Rect PlacePicHandle_Coord(PicHandle, PixMapHandle, int16_t left, int16_t top, int16_t right, int16_t bottom,
                          WindowRef, Rect*) {
    return Rect{top, left, bottom, right};
}

Rect PlacePicHandle_Point(PicHandle, PixMapHandle, int16_t, int16_t, uint8_t, WindowRef, Rect*) {
    return Rect{};
}

Rect PlacePicHandle_Base(PicHandle, PixMapHandle, Rect* rect, WindowRef, Rect*) {
    return rect ? *rect : Rect{};
}

PicHandle MakePicture(PixMapHandle, const Rect*) { return nullptr; }
