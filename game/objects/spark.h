// A spark particle: the element of the spark pool. Only what the renderer
// needs so far; the rest of its fields come with the particles.
#pragma once

#include <cstdint>

struct Spark {
    uint8_t alive{};  // in flight and drawn
};
