// A frame: one picture of an animation, a source rectangle on a sprite sheet
// with its hot rectangles (collision and hit areas), hot points and eight
// align points (the points by which sprites and their parts are joined).
// Every coordinate is in the pixels of the sheet, not relative to the frame.
//
// Frames come in frame arrays whose frames lie one after another in memory,
// so frame n of an array is the n-th Frame after its first. The first frame
// of an array carries the array's name and size; the game registers its
// arrays in a table whose index is the action number, and the layout loader
// fills their geometry from the sheets' layout files.
#pragma once

#include <cstdint>

#include "engine/core/array.h"
#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

class Frame {
public:
    static constexpr int16_t kAlignPointCount = 8;

    // One hot rectangle, one hot point and eight align points, none of them
    // set; no sheet. Frames are static, so every other field starts at zero.
    Frame();

    // The source rectangle, arguments in this order.
    void setFrame(int16_t left, int16_t top, int16_t right, int16_t bottom);

    // Entry n, ignored when the array has no entry n.
    void SetHotRect(int16_t n, const Rect& r);
    void SetHotPoint(int16_t n, Point p);
    void SetAlignPoint(int16_t n, Point p);

    // Entry n; the empty rectangle (or (0, 0)) when there is no entry n.
    Rect HotRect(int16_t n) const;
    Point HotPoint(int16_t n) const;
    int16_t HotRectCount() const { return int16_t(hotRects.Size()); }
    // Entry n; (0, 0) for n outside 0 to 7.
    Point AlignPoint(int16_t n) const;
    // How many align points have a coordinate not below 0.
    int16_t AlignPointCount() const;

    // The array remade with n entries, all (0, 0), keeping its name.
    void InitHotRects(int16_t n);
    void InitHotPoints(int16_t n);

    // The array's size as kept on its first frame: the low 8 bits of n.
    int8_t ArraySize() const { return arraySize; }
    void SetArraySize(int16_t n) { arraySize = int8_t(n); }
    // Every frame of the array, all its dimensions: a layout keeps a
    // two-dimensional array's rows as its size and its columns beside it.
    int16_t FrameCount() const {
        const auto dimension = [](int8_t n) { return int16_t(n > 1 ? n : 1); };
        return int16_t(arraySize * dimension(arraySize2) * dimension(arraySize3));
    }
    // The array's name, kept on its first frame (31 characters).
    void SetArrayName(ConstStringPtr text);
    void GetArrayName(StringPtr text) const;

    int16_t Width() const { return int16_t(rect.right - rect.left); }
    int16_t Height() const { return int16_t(rect.bottom - rect.top); }

    Rect rect{};                 // source rectangle on the sheet
    Array<Rect> hotRects;        // "hotRect"
    Array<Point> hotPoints;      // "hotPoint"
    Str31 arrayName{};           // first frame of a registered array only, e.g. "standFRAME"
    Array<Point> alignPoints;    // exactly 8, "alignPoint"
    Frame* prevFrame = nullptr;  // the loader's list: the frame added before this one
    Frame* nextFrame = nullptr;  // and the one added after it
    uint8_t inArray = 0;         // made as a further frame of an array by the loader
    Str31 name{};                // the frame's name in its layout: base name and indices
    Str31 suffix{};              // "FRAME"
    int8_t arraySize = 0;        // frames of the array (its first dimension)
    int8_t arraySize2 = 0;       // second and third dimension of a layout array, 0 when absent
    int8_t arraySize3 = 0;
    int8_t index1 = 0;  // this frame's indices in the three dimensions
    int8_t index2 = 0;
    int8_t index3 = 0;
    PixMapHandle sheet = nullptr;  // the sheet the frame is cut from, none until a layout binds it
    PixMapHandle mask = nullptr;   // the sheet's alpha companion
};
