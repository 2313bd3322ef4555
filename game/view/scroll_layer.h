// A horizontally wrapping strip: a picture of finite width seen through a
// window of fixed width that can start anywhere in it, the window's end
// continuing from the picture's start. It is drawn as two blits, source
// strip k to destination strip k (k = 1, 2); strip 2 is empty (zero or
// negative width) while the window does not reach the source's right edge.
// Parallax scenery uses it: the giant-tree strip behind the hedge maze
// (backSCROLL) and the forest foreground in front of some rooms
// (foreSCROLL). The torches are drawn here too.
#pragma once

#include <cstdint>

#include "platform/types.h"

class ScrollLayer {
public:
    // width = the destination's width; the window at position; then
    // Scroll(0, 0).
    void Init(int16_t position);
    // absolute 0 moves the window by -amount (a negative amount moves the
    // picture left); absolute 1 puts it at amount.
    void Scroll(int16_t amount, uint8_t absolute);
    // The absolute form with a 32-bit position.
    void ScrollTo(int32_t position);

    Rect sourceBounds{};  // the strip's area in its pixel map
    Rect destination{};   // where the layer is drawn on the screen
    Rect sourceStrip[2]{};
    Rect destStrip[2]{};
    int16_t width{};
    int16_t position{};  // the window's left edge, source coordinates

private:
    // The strips from the position: wrapped once into the source, then cut.
    void Place();
};

extern ScrollLayer backSCROLL, foreSCROLL;

// The forest foreground, when the room has it: scrolled to 4/3 of the view's
// left and drawn, see-through white skipped, in front of every object.
void DrawScrollingForeground();
// The active torches, 7 down to 0, through their alpha plane.
void DrawTorches(const Rect* clip);
