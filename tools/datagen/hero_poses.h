// The hero's poses for the sample sheets: a few plain figures, each drawn in
// a cell of the same size, in the hues the hero's colour table recolours
// (shirt, pants, boots, hair) with skin and black outlines on the sheets'
// see-through white.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

enum class HeroPose {
    kStand,
    kStride,
    kPass,
    kLeap,
    kCrouch,
    kReach,
    kTumble,
    kLie,
    kRunningLeap,
    kTeeter,
    kCrawl,
    kDizzy,
    kShake,
    kWallBump,
    kHeadBump,
    kArm,     // the front arm alone, hanging: the arm parts drawn over a body
    kArmAim,  // the front arm alone, held out
    kFall,
    kToppleForward,
    kToppleBack,
    kRoll,
    kGetUp,
    kGuard,  // both hands up before him, where a held weapon meets a blow
    kStone,  // no figure: the thrown rock, a small grey stone amid its cell
};
constexpr int kHeroPoseCount = 24;

// Every pose fills a cell this size; the align points and the body box sit
// at the same places in every cell.
constexpr int16_t kPoseWidth = 24;
constexpr int16_t kPoseHeight = 44;

// Align points 0 to 7 within a cell: feet, head, chest, front hand, back
// hand, front shoulder, the feet again (one pixel below it is the floor the
// game's floor tests probe), hips.
extern const Point kPoseAlignPoints[8];
// Align point n of step `step` of the named array: the cell's point, but for
// the back hand of a weapon swing, which holds the weapon and carries it
// from behind his shoulder over his head to its blow in front of him, and
// of a block, which holds it up at his front.
Point PoseAlignPoint(const char* arrayName, int step, int n);
// Hot rectangle 0 within a cell: the body.
extern const Rect kPoseBodyBox;

// An RGBA picture, rows packed, white and opaque to begin with.
struct Canvas {
    Canvas(int16_t w, int16_t h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0xFF) {}
    int16_t width, height;
    std::vector<uint8_t> pixels;
};

// Which pose frame `step` of the named array shows.
HeroPose PoseOf(const char* arrayName, int step);

// Draws the pose with its top left at (left, top); outlined only, without
// the colours, when `outline` is set.
void DrawPose(Canvas& canvas, HeroPose pose, int16_t left, int16_t top, bool outline);
// The hero's head filling the rectangle; the face when it is larger than a
// head.
void DrawHead(Canvas& canvas, const Rect& r);
// A small yellow star filling the rectangle.
void DrawStar(Canvas& canvas, const Rect& r);
