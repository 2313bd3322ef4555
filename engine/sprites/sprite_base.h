// One animated picture: a sheet, a rectangle in level coordinates, the
// current frame array (the action) and frame in it (the step), flips and
// quarter turns, and an on flag. A sprite has one of its own and four more as
// its parts (for example the hero's arms).
#pragma once

#include <cstdint>

#include "engine/sprites/frame.h"
#include "engine/sprites/on_flag.h"
#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

// The current frame array of a sprite: its size and its first frame.
struct FrameArray {
    int32_t count;
    Frame* first;

    // The count is sign-extended from 16 bits.
    void Set(Frame* frame, int16_t frameCount) {
        first = frame;
        count = frameCount;
    }
    // Frame n of the array, without a bounds test.
    Frame* operator[](int32_t n) const { return first + n; }
};

class SpriteBase {
public:
    // Off, then Reset.
    SpriteBase();

    // No sheet, mask or frames, every rectangle and counter 0, off. The
    // frame array is kept.
    void Reset();

    // The frame at step n of the current array; none for a step outside it
    // (below 0, or not below its size, an array of size 0 or less holding its
    // one frame), or when the sprite has no current array.
    Frame* GetFrame(int16_t n) const {
        if (!frames || n < 0) return nullptr;
        // A layout may list a one-frame array with size 0: its frame is still there.
        const int16_t count = frames->FrameCount();
        if (n >= (count > 1 ? count : 1)) return nullptr;
        return frames + n;
    }
    Frame* CurrentFrame() const { return GetFrame(step); }

    // Makes the array whose first frame is given the current one, with the
    // sheet and mask of that frame where it has them. Nothing for none. The
    // caller sets action and step.
    void SetFrame(Frame* frame);

    void SetOn(uint8_t isOn) { on = isOn; }

    PixMapHandle sheet{};
    PixMapHandle mask{};
    Rect rect{};            // in level coordinates
    Rect drawRect{};        // rect in screen coordinates
    int8_t step{};          // the current frame's index in the current array
    int16_t action{};       // the current array's index in the frame registry
    int16_t nextAction{};   // game use: the action that follows the current one
    int16_t prevAction{};   // the action before the last change
    int16_t actionCount{};  // game use; every action change clears it
    int16_t flipH{};        // nonzero: mirrored left-right
    int16_t flipV{};        // nonzero: mirrored top-bottom
    int16_t turns{};        // quarter turns 0 to 3; 1 and 3 exchange width and height
    OnFlag on;              // active and drawn
    Frame* frames{};        // the first frame of the current array
    FrameArray frameArray{};
};

// A sprite's sub-picture.
class SpritePart : public SpriteBase {
public:
    void Reset() {
        SpriteBase::Reset();
        partFlag = 0;
    }

    uint8_t partFlag{};  // cleared by Reset, read by nothing
};
