// A GL interface button: its title picture and its place on the screen.
// Nothing draws it or takes its clicks until the GL overlays are built.
#pragma once

#include "engine/gl/image_gl.h"
#include "platform/types.h"

struct ButtonGL {
    ImageGL title;
    Rect rect{};
};
