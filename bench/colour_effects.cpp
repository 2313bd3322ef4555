// The flag-specialised colour-effect cores against the generic path on the
// same calls: a 64 x 64 sprite (an opaque disc in a transparent square, as a
// sprite frame is) drawn at natural size into a 640 x 480 build pixel map, through CopySpriteRGB16 (specialised) and
// TestSpriteRGB16 (generic), for the effects the game draws with. The scaled
// cores draw the same sprite at twice its size for comparison.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/scale_table.h"

namespace {

// Each benchmark hands Run a blit function and a scale; Run uses the benchmark's argument to pick
// a row of kCases and times Scene::Draw on it. One Scene is built on the first call and shared by
// all the benchmarks, so they read the same sources, while the destination keeps whatever earlier
// draws left in it. BenchPixMap owns the pixels and gives out a handle that points into the object
// itself, so it must not be copied or moved while in use.
template <class Pixel>
struct BenchPixMap {
    std::vector<Pixel> pixels;
    PixMap map{};
    PixMap* pointer = &map;

    BenchPixMap(int width, int height) : pixels(size_t(width) * height) {
        map.baseAddr = pixels.data();
        map.rowBytes = uint16_t(kPixMapRowBytesFlag | (width * sizeof(Pixel)));
        map.bounds = {0, 0, int16_t(height), int16_t(width)};
        map.pixelSize = int16_t(8 * sizeof(Pixel));
    }
    PixMapHandle Handle() { return &pointer; }
};

struct EffectCase {
    const char* name;
    int32_t mode;
    int32_t colorIndex;
    bool lookup, mask, alpha;
    uint8_t red, green, blue;
    int8_t alphaLevel;
};

// A row's position is the argument its benchmarks run with, so reordering rows renumbers the
// results.
const EffectCase kCases[] = {
    {"plain copy", 1, -1, false, false, false, 32, 32, 32, 32},
    {"mask", 1, -1, false, true, false, 32, 32, 32, 32},
    {"faded by alpha level", 1, -1, false, false, false, 32, 32, 32, 16},
    {"shadow: colour at half", 1, 0, false, false, false, 32, 32, 32, 16},
    {"lookup table", 1, -1, true, false, false, 32, 32, 32, 32},
    {"alpha plane", 0, -1, false, false, true, 32, 32, 32, 32},
    {"alpha plane, alpha level", 0, -1, false, false, true, 32, 32, 32, 20},
    {"glow: colour over alpha plane", 0, 0x7E00, false, false, true, 32, 32, 32, 24},
    {"tint", 1, -1, false, false, false, 31, 24, 12, 32},
    {"tint, lookup, alpha plane, level, mask", 1, -1, true, true, true, 36, 48, 32, 20},
    {"brightness", 1, -1, false, false, false, 40, 40, 40, 32},
    {"brightness over alpha plane", 0, -1, false, false, true, 12, 12, 12, 32},
};

class Scene {
public:
    Scene() : sprite_(64, 64), mask_(640, 480), alpha_(64, 64), dst_(640, 480), lookup_(32768) {
        // The fixed seed gives every run of the program the same pixels.
        std::mt19937 rng(7);
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++) {
                const bool inside = (x - 32) * (x - 32) + (y - 32) * (y - 32) < 30 * 30;
                // The AND clears the lowest bit of each five-bit channel, so no pixel of the disc
                // can equal 0x7FFF, the transparent value.
                sprite_.pixels[y * 64 + x] = inside ? uint16_t(rng() & 0x7BDE) : 0x7FFF;
            }
        // The mask hides every fourth band of eight rows.
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) mask_.pixels[y * 640 + x] = (y / 8) % 4 == 3 ? 0 : 0x7FFF;
        // Levels run from 0 to 32 inclusive, hence 33.
        for (uint8_t& a : alpha_.pixels) a = uint8_t(rng() % 33);
        for (uint16_t& p : dst_.pixels) p = uint16_t(rng() & 0x7FFF);
        for (uint16_t& e : lookup_) e = uint16_t(rng() & 0x7FFF);
    }

    void Draw(ColourEffectBlitFunction* blit, const EffectCase& c, int scale) {
        const Rect srcRect{0, 0, 64, 64};
        // The rectangle must stay inside the 640 x 480 map: scale 2 ends at row 228 and column
        // 328, but scale 6 would end at row 484.
        const Rect dstRect{100, 200, int16_t(100 + 64 * scale), int16_t(200 + 64 * scale)};
        // Going through uint8_t stops sign extension: a level of -1 would arrive as 255, not
        // 65535.
        QuickRGBA16 levels(c.red, c.green, c.blue, uint16_t(uint8_t(c.alphaLevel)));
        blit(sprite_.Handle(), dst_.Handle(), c.mask ? mask_.Handle() : nullptr, &srcRect, &dstRect, nullptr,
             c.mode, c.colorIndex, c.lookup ? lookup_.data() : nullptr, levels, 0, 0, 0, nullptr,
             c.alpha ? alpha_.Handle() : nullptr, nullptr);
    }

private:
    BenchPixMap<uint16_t> sprite_, mask_;
    BenchPixMap<uint8_t> alpha_;
    BenchPixMap<uint16_t> dst_;
    std::vector<uint16_t> lookup_;
};

void Run(benchmark::State& state, ColourEffectBlitFunction* blit, int scale) {
    static Scene scene;
    // Done before the loop, so building the table is not timed.
    if (!scaleTABLE) InitScaleTable();
    const EffectCase& c = kCases[state.range(0)];
    for (auto _ : state) {
        scene.Draw(blit, c, scale);
        // Makes the compiler treat the drawn pixels as read, so it cannot drop the writes.
        benchmark::ClobberMemory();
    }
    state.SetLabel(c.name);
    // Counts destination pixels, 4096 a draw at scale 1 and 16384 at scale 2, so rates compare per
    // pixel across scales.
    state.SetItemsProcessed(state.iterations() * 64 * 64 * scale * scale);
}

void BM_Specialised(benchmark::State& state) { Run(state, CopySpriteRGB16, 1); }
void BM_Generic(benchmark::State& state) { Run(state, TestSpriteRGB16, 1); }
void BM_ScaledTwice(benchmark::State& state) { Run(state, ScaleSpriteRGB16, 2); }

constexpr int kCaseCount = int(sizeof(kCases) / sizeof(kCases[0]));
// DenseRange includes its upper end, hence the minus one.
BENCHMARK(BM_Specialised)->DenseRange(0, kCaseCount - 1);
BENCHMARK(BM_Generic)->DenseRange(0, kCaseCount - 1);
BENCHMARK(BM_ScaledTwice)->DenseRange(0, kCaseCount - 1);

}  // namespace
