// Sprite cores on a full 640 x 480 16-bit frame covered by 32 x 32 sprites:
// the specialised cores against the generic core and against memcpy of the
// same bytes, unscaled and scaled (drawn at 48 x 48 and at 24 x 24).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_blitter.h"

namespace {

constexpr int kWidth = 640, kHeight = 480, kSprite = 32;

// The vector owns the pixels, map describes them and pointer supplies the second level of a
// PixMapHandle. Both map.baseAddr and pointer hold addresses inside this one object, so a Map has
// to be used where it was built: a copy would still point at the original.
struct Map {
    std::vector<uint16_t> pixels;
    PixMap map{};
    PixMap* pointer = &map;
    Map(int width, int height) : pixels(size_t(width) * height) {
        map.baseAddr = pixels.data();
        // Two bytes a pixel, so the 640 wide frame has rows of 1,280 bytes; the flag shares the
        // field with that count.
        map.rowBytes = uint16_t(kPixMapRowBytesFlag | (width * 2));
        map.bounds = {0, 0, int16_t(height), int16_t(width)};
        map.pixelSize = 16;
    }
    PixMapHandle Handle() { return &pointer; }
};

struct Scene {
    Map sheet{kSprite, kSprite}, frame{kWidth, kHeight}, mask{kWidth, kHeight};
    std::vector<uint16_t> lookup = std::vector<uint16_t>(0x8000);
    Scene() {
        // A quarter of the sprite's pixels see-through, as in a sprite sheet.
        for (size_t i = 0; i < sheet.pixels.size(); i++)
            sheet.pixels[i] = i % 4 == 0 ? 0x7FFF : uint16_t(i * 2654435761u >> 17) & 0x7FFF;
        // Reverses the 15-bit range: 0 becomes 0x7FFF and 0x7FFF becomes 0.
        for (size_t i = 0; i < lookup.size(); i++) lookup[i] = uint16_t(0x7FFF - i);
        // Every third pixel is 0. As 640 leaves 1 when divided by 3, the zeros move one column to
        // the left on each row and form diagonals rather than columns.
        for (size_t i = 0; i < mask.pixels.size(); i++) mask.pixels[i] = i % 3 ? 0x7FFF : 0;
        InitScaleTable();
    }
};

// args: mode, with lookup table, with colour, with mask, drawn size.
template <SpriteBlitFunction* Blit>
void SpriteFrame(benchmark::State& state) {
    // Built before the timed loop, so filling the pictures and the scale table is not measured.
    Scene scene;
    const int32_t mode = int32_t(state.range(0));
    const void* lookup = state.range(1) ? scene.lookup.data() : nullptr;
    const int32_t color = state.range(2) ? 0x1234 : -1;
    PixMapHandle mask = state.range(3) ? scene.mask.Handle() : nullptr;
    const int size = int(state.range(4));
    const Rect srcRect{0, 0, kSprite, kSprite};
    for (auto _ : state) {
        // The step stays at 32 whatever the drawn size, giving 20 x 15 = 300 sprites. At 48
        // neighbours overlap by 16 pixels; at 24 gaps of 8 remain.
        for (int16_t top = 0; top < kHeight; top += kSprite)
            for (int16_t left = 0; left < kWidth; left += kSprite) {
                const Rect dstRect{top, left, int16_t(top + size), int16_t(left + size)};
                Blit(scene.sheet.Handle(), scene.frame.Handle(), mask, &srcRect, &dstRect, nullptr, mode,
                     color, lookup, nullptr, 0, 0, 0, nullptr);
            }
        benchmark::ClobberMemory();
    }
    const int64_t sprites = (kWidth / kSprite) * (kHeight / kSprite);
    // Counts whole destination rectangles, see-through pixels and overlaps included: 300 x 32 x 32
    // x 2 = 614,400 bytes a frame, the same as MemcpyFrame, but 1,382,400 at size 48.
    state.SetBytesProcessed(int64_t(state.iterations()) * sprites * size * size * 2);
}

void MemcpyFrame(benchmark::State& state) {
    Scene scene;
    std::vector<uint16_t> from(size_t(kWidth) * kHeight, 1);
    for (auto _ : state) {
        std::memcpy(scene.frame.pixels.data(), from.data(), from.size() * 2);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 2);
}

void UnscaledCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"mode", "lookup", "color", "mask", "size"});
    // The values follow the order of ArgNames, which SpriteFrame reads by position. After plain
    // modes 0 and 1, each case adds one option to mode 1, so its cost can be read off alone.
    b->Args({0, 0, 0, 0, kSprite})->Args({1, 0, 0, 0, kSprite})->Args({1, 1, 0, 0, kSprite});
    b->Args({1, 0, 1, 0, kSprite})->Args({1, 0, 0, 1, kSprite});
}

void ScaledCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"mode", "lookup", "color", "mask", "size"});
    b->Args({1, 0, 0, 0, 48})->Args({1, 0, 0, 0, 24})->Args({1, 1, 0, 1, 48});
}

}  // namespace

BENCHMARK(MemcpyFrame);
BENCHMARK(SpriteFrame<CopySprite16>)->Name("CopySprite16/frame")->Apply(UnscaledCases);
BENCHMARK(SpriteFrame<TestSprite16>)->Name("TestSprite16/frame")->Apply(UnscaledCases);
BENCHMARK(SpriteFrame<ScaleSprite16>)->Name("ScaleSprite16/frame")->Apply(ScaledCases);
