// Drawing through regions, as the zoom fades between rooms do on every pass:
// the whole 640 x 480 16-bit picture copied inside a circle (the fade in),
// the picture outside the circle painted (the fade out), each at a small,
// a middling and a full circle; and the same copy without a mask, the floor
// a masked copy cannot beat.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/toolkit/drawing.h"
#include "platform/toolkit/pixmap.h"
#include "platform/toolkit/regions.h"

namespace {

constexpr int16_t kWidth = 640, kHeight = 480;
constexpr Rect kPicture{0, 0, kHeight, kWidth};

// A 16-bit world of the picture's size, filled with a pattern.
class Picture16 {
public:
    Picture16() {
        NewGWorld(&world, 16, &kPicture, nullptr, nullptr, 0);
        PixMap* map = *GetGWorldPixMap(world);
        auto* pixels = static_cast<uint8_t*>(map->baseAddr);
        for (int v = 0; v < kHeight; v++) {
            auto* row = reinterpret_cast<uint16_t*>(pixels + size_t(v) * PixMapStride(map));
            for (int h = 0; h < kWidth; h++) row[h] = uint16_t((uint32_t(v * kWidth + h) * 2654435761u) >> 17) & 0x7FFF;
        }
    }
    ~Picture16() { DisposeGWorld(world); }
    Picture16(const Picture16&) = delete;
    Picture16& operator=(const Picture16&) = delete;

    PixMap* Map() const { return *GetGWorldPixMap(world); }
    GWorldPtr world = nullptr;
};

// The circle of the fade at the given radius, around the picture's middle.
Rect Circle(int64_t radius) {
    const auto r = int16_t(radius);
    return Rect{int16_t(kHeight / 2 - r), int16_t(kWidth / 2 - r), int16_t(kHeight / 2 + r), int16_t(kWidth / 2 + r)};
}

void CopyInsideCircle(benchmark::State& state) {
    const Picture16 from, to;
    RgnHandle circle = NewOvalRgn(Circle(state.range(0)));
    for (auto _ : state) {
        CopyBits(from.Map(), to.Map(), &kPicture, &kPicture, srcCopy, circle);
        benchmark::DoNotOptimize(to.Map()->baseAddr);
    }
    DisposeRgn(circle);
}

void PaintOutsideCircle(benchmark::State& state) {
    const Picture16 picture;
    CGrafPtr keptPort = nullptr;
    GDHandle keptDevice = nullptr;
    GetGWorld(&keptPort, &keptDevice);
    SetGWorld(picture.world, nullptr);
    RgnHandle outside = NewXorRgn(NewRectRgn(kPicture), NewOvalRgn(Circle(state.range(0))));
    for (auto _ : state) {
        PaintRgn(outside);
        benchmark::DoNotOptimize(picture.Map()->baseAddr);
    }
    DisposeRgn(outside);
    SetGWorld(keptPort, keptDevice);
}

void CopyWithoutMask(benchmark::State& state) {
    const Picture16 from, to;
    for (auto _ : state) {
        CopyBits(from.Map(), to.Map(), &kPicture, &kPicture, srcCopy, nullptr);
        benchmark::DoNotOptimize(to.Map()->baseAddr);
    }
}

}  // namespace

BENCHMARK(CopyInsideCircle)->ArgName("radius")->Arg(60)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintOutsideCircle)->ArgName("radius")->Arg(60)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyWithoutMask)->Unit(benchmark::kMicrosecond);
