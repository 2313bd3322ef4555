// A 16-bit world made current, white, and read back as a picture: one text
// row per pixel row, '#' where the pixel is black (the pen's colour of a new
// port), '.' where it is still white, '?' for any other colour.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "support/current_world.h"

struct PortPicture : CurrentWorld {
    PortPicture(int16_t width, int16_t height) : CurrentWorld(16, Rect{0, 0, height, width}) {
        Rect all{0, 0, height, width};
        EraseRect(&all);
    }
    std::string Picture() {
        const PixMap* m = map();
        std::string rows;
        for (int v = m->bounds.top; v < m->bounds.bottom; v++) {
            for (int h = m->bounds.left; h < m->bounds.right; h++) {
                uint16_t pixel;
                std::memcpy(&pixel, static_cast<const uint8_t*>(m->baseAddr) + v * PixMapStride(m) + h * 2,
                            2);
                rows += pixel == 0 ? '#' : pixel == 0x7FFF ? '.' : '?';
            }
            rows += '\n';
        }
        return rows;
    }
};
