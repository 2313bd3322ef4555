// The pen of the current port: where lines start and text is drawn, its
// size, and the lines and framed shapes it draws in the foreground colour,
// within the port's clip rectangle and bounds.
//
// The pen is a rectangle of its size hanging below and to the right of its
// position: a line paints every pixel the pen covers on its way from one end
// to the other, ends included; a frame is the band of the pen's width and
// height just inside the shape. A pen of no width or height draws nothing.
// While a region is being recorded (OpenRgn, regions.h) lines and frames
// draw nothing and become the region's outlines instead.
#pragma once

#include <cstdint>

#include "platform/types.h"

void MoveTo(int16_t h, int16_t v);
void Move(int16_t dh, int16_t dv);
void GetPen(Point* pen);

void PenSize(int16_t width, int16_t height);
// The pen of a new port: 1 x 1.
void PenNormal();

// A line from the pen to (h, v), where the pen then stays.
void LineTo(int16_t h, int16_t v);

void FrameRect(const Rect* rect);
// The ellipse inscribed in the rectangle.
void FrameOval(const Rect* rect);
// The rectangle with its corners rounded by quarters of an oval of the
// given size: framed by the pen (recorded as its outline while a region
// is), or painted whole in the foreground colour.
void FrameRoundRect(const Rect* rect, int16_t ovalWidth, int16_t ovalHeight);
void PaintRoundRect(const Rect* rect, int16_t ovalWidth, int16_t ovalHeight);
