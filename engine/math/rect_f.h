// A rectangle in floats, fields in the order of the integer Rect: top, left,
// bottom, right. GL drawing takes destinations in this form.
#pragma once

#include "platform/types.h"

struct RectF {
    float top;
    float left;
    float bottom;
    float right;
};

inline RectF ToRectF(const Rect& r) {
    return RectF{float(r.top), float(r.left), float(r.bottom), float(r.right)};
}
