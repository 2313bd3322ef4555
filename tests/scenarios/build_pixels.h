// The build picture's 640 x 480 pixels kept and put back, so that a test can
// draw one thing over the same frame several times and see what it changed.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/pixels/main_window.h"
#include "game/core/sprite_classes.h"
#include "game/view/shadow_pass.h"
#include "platform/toolkit/pixmap.h"

// A 640 x 480 16-bit pixel map's pixels, row after row.
inline std::vector<uint16_t> PixelsOf(PixMapHandle handle) {
    const PixMap& map = **handle;
    std::vector<uint16_t> pixels(640 * 480);
    for (int v = 0; v < 480; v++)
        std::memcpy(&pixels[size_t(v) * 640], static_cast<const uint8_t*>(map.baseAddr) + v * PixMapStride(&map),
                    640 * 2);
    return pixels;
}

inline std::vector<uint16_t> BuildPixels() { return PixelsOf(buildPMAP); }

inline void PutBuildPixels(const std::vector<uint16_t>& pixels) {
    const PixMap& map = **buildPMAP;
    for (int v = 0; v < 480; v++)
        std::memcpy(static_cast<uint8_t*>(map.baseAddr) + v * PixMapStride(&map), &pixels[size_t(v) * 640], 640 * 2);
}

// Whether `draw`, drawn over the frame as the game composed it, draws
// anything of the sprite: what it draws differs with the sprite switched
// off. The frame is put back afterwards.
inline bool DrawsSprite(SpriteVT& sprite, const std::function<void()>& draw) {
    const std::vector<uint16_t> frame = BuildPixels();
    const auto drawn = [&frame, &draw] {
        PutBuildPixels(frame);
        draw();
        return BuildPixels();
    };
    const std::vector<uint16_t> with = drawn();
    const uint8_t on = sprite.base.on;
    sprite.base.on = 0;
    const std::vector<uint16_t> without = drawn();
    sprite.base.on = on;
    PutBuildPixels(frame);
    return with != without;
}

inline bool CastsAShadow(SpriteVT& sprite) { return DrawsSprite(sprite, DrawShadows); }
