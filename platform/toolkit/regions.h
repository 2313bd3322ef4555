// Regions of the 2D drawing model: sets of pixels made of rectangles, ovals,
// rounded rectangles and polygons, used as masks of copies, as shapes to
// paint and to save and restore a port's clip.
//
// A region is a list of shapes combined by parity: a pixel belongs to it
// when it lies inside an odd number of its shapes. Two overlapping shapes
// therefore cancel where they overlap, which is how "everything in this
// rectangle outside that oval" is written: frame both while recording.
// Pixels are tested at their centres, so the shapes are symmetric.
//
// Recording: between OpenRgn and CloseRgn the current port draws nothing
// with its pen; each rectangle or oval it frames becomes a shape of the
// region, and each run of connected lines (LineTo from where the last one
// ended) becomes a polygon, closed from its last point back to its first.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

struct Region;
using RgnHandle = Region*;

// An empty region.
RgnHandle NewRgn();
RgnHandle NewRectRgn(const Rect& rect);
RgnHandle NewRoundRectRgn(const Rect& rect, int16_t ovalWidth, int16_t ovalHeight);
// The ellipse inscribed in the rectangle.
RgnHandle NewOvalRgn(const Rect& rect);
RgnHandle NewXorRgn(RgnHandle a, RgnHandle b);  // takes ownership of both
void DisposeRgn(RgnHandle region);
bool PtInRgn(Point point, RgnHandle region);

// The region's pixels between two columns, for drawing that walks its
// pixels row by row (a copy through a mask, a painted region): Holds
// answers as PtInRgn does, but works each row out once, a rectangle's or
// rounded rectangle's edges found by halving rather than by testing every
// pixel. Holds is asked only of columns from `left` to `right`.
class RegionRows {
public:
    RegionRows(RgnHandle region, int32_t left, int32_t right) : region(region), left(left), right(right) {}
    bool Holds(int32_t h, int32_t v) { return Row(v)[h - left] != 0; }
    int32_t Left() const { return left; }
    // Row v's columns from `left` to `right`: 1 inside the region, else 0.
    const uint8_t* Row(int32_t v) {
        if (v != row) Fill(v);
        return inside.data();
    }

private:
    void Fill(int32_t v);

    RgnHandle region;
    int32_t left, right;
    int32_t row = INT32_MIN;      // the row `inside` holds
    std::vector<uint8_t> inside;  // per column from `left`: 1 inside the region
};

// The smallest rectangle holding every shape of the region ((0, 0, 0, 0)
// for an empty or nil region).
Rect RegionBounds(RgnHandle region);

// Starts recording a region on the current port (again from nothing when
// one is being recorded); nothing without a current port.
void OpenRgn();
// Ends the recording: `region` becomes what was recorded since OpenRgn
// (empty when nothing was being recorded).
void CloseRgn(RgnHandle region);

// Paints the region's pixels in the current port's foreground colour,
// within its clip rectangle and bounds.
void PaintRgn(RgnHandle region);

// A port clips to a rectangle: GetClip makes the region that rectangle, and
// SetClip clips to the region's bounds. Saving the clip with GetClip and
// restoring it with SetClip therefore gives back the very same clip.
void GetClip(RgnHandle region);
void SetClip(RgnHandle region);

// For the pen's calls while a region is being recorded on the current port:
// whether one is, and the shapes they add.
bool RecordingRegion();
void RecordRectShape(const Rect& rect);
void RecordOvalShape(const Rect& rect);
void RecordRoundRectShape(const Rect& rect, int16_t ovalWidth, int16_t ovalHeight);
// A line from `from` to `to`: continues the open polygon when it ended at
// `from`, else starts a new one there.
void RecordLineShape(Point from, Point to);
