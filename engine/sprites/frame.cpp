/*
 * Stores and hands out a frame's geometry, checking each index against the array's current size,
 * so a layout or caller may ask for entries a frame lacks.
 */
#include "engine/sprites/frame.h"

#include "engine/text/strings.h"

Frame::Frame()
    : hotRects(1, "hotRect"), hotPoints(1, "hotPoint"), alignPoints(kAlignPointCount, "alignPoint") {}

void Frame::setFrame(int16_t left, int16_t top, int16_t right, int16_t bottom) {
    // Rect takes top before left and bottom before right, unlike the arguments.
    rect = Rect{top, left, bottom, right};
}

void Frame::SetHotRect(int16_t n, const Rect& r) {
    if (n >= 0 && uint32_t(n) < hotRects.Size()) hotRects[n] = r;
}

void Frame::SetHotPoint(int16_t n, Point p) {
    if (n >= 0 && uint32_t(n) < hotPoints.Size()) hotPoints[n] = p;
}

void Frame::SetAlignPoint(int16_t n, Point p) {
    if (n >= 0 && uint32_t(n) < alignPoints.Size()) alignPoints[n] = p;
}

Rect Frame::HotRect(int16_t n) const {
    if (n < 0 || uint32_t(n) >= hotRects.Size()) return Rect{};
    return hotRects[n];
}

Point Frame::HotPoint(int16_t n) const {
    if (n < 0 || uint32_t(n) >= hotPoints.Size()) return Point{};
    return hotPoints[n];
}

Point Frame::AlignPoint(int16_t n) const {
    if (n < 0 || n >= kAlignPointCount || uint32_t(n) >= alignPoints.Size()) return Point{};
    return alignPoints[n];
}

int16_t Frame::AlignPointCount() const {
    int16_t count = 0;
    for (uint32_t n = 0; n < alignPoints.Size(); n++) {
        // One coordinate is enough: (-1, 5) and (0, 0) count, while (-1, -1), which
        // Layout::NewFrame gives every point, does not.
        if (alignPoints[n].h >= 0 || alignPoints[n].v >= 0) count++;
    }
    return count;
}

// A negative n becomes 0 before the unsigned conversion, where -1 would ask for 4294967295
// entries.
void Frame::InitHotRects(int16_t n) { hotRects.ManualInit(n > 0 ? uint32_t(n) : 0); }

void Frame::InitHotPoints(int16_t n) { hotPoints.ManualInit(n > 0 ? uint32_t(n) : 0); }

void Frame::SetArrayName(ConstStringPtr text) { CopyString(text, arrayName); }

// The caller's buffer needs room for the length byte and the whole name.
void Frame::GetArrayName(StringPtr text) const { CopyString(arrayName, text); }
