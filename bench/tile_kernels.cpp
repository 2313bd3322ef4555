// The opaque tile copy against memcpy of the same bytes: a full 640 x 480
// 16-bit frame drawn as 32 x 32 tiles, and the same frame moved by memcpy.
#include "engine/blit/tile_kernels.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kWidth = 640, kHeight = 480, kTile = 32;
// 1,280 bytes, used for source and destination alike because both frames have the same layout.
constexpr int16_t kRowBytes = kWidth * 2;

struct Frames {
    std::vector<uint16_t> source = std::vector<uint16_t>(kWidth * kHeight);
    std::vector<uint16_t> destination = std::vector<uint16_t>(kWidth * kHeight);
    Frames() {
        // Spreads neighbouring indices over the 16-bit range: 0 gives 0, 1 gives 20,251.
        for (size_t i = 0; i < source.size(); i++) source[i] = uint16_t(i * 2654435761u >> 17);
    }
    const uint8_t* From() const { return reinterpret_cast<const uint8_t*>(source.data()); }
    uint8_t* To() { return reinterpret_cast<uint8_t*>(destination.data()); }
};

// The kernel is a template argument, so each instantiation calls it directly instead of through a
// pointer loaded at run time.
template <auto& Member>
void TileFrame(benchmark::State& state) {
    Frames frames;
    for (auto _ : state) {
        // 640 and 480 are both multiples of 32, so the 300 tiles cover the frame exactly and none
        // crosses an edge. Another tile size has to divide both.
        for (int16_t top = 0; top < kHeight; top += kTile)
            for (int16_t left = 0; left < kWidth; left += kTile) {
                Rect tile{top, left, int16_t(top + kTile), int16_t(left + kTile)};
                Member(&tile, &tile, frames.From(), frames.To(), kRowBytes, kRowBytes);
            }
        benchmark::ClobberMemory();
    }
    // 614,400 bytes a pass, the same count as MemcpyFrame, so the two rates compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 2);
}

void MemcpyFrame(benchmark::State& state) {
    Frames frames;
    for (auto _ : state) {
        std::memcpy(frames.To(), frames.From(), size_t(kWidth) * kHeight * 2);
        // Makes the compiler treat the written frame as read, so it cannot drop the copy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kWidth * kHeight * 2);
}

}  // namespace

BENCHMARK(MemcpyFrame);
BENCHMARK(TileFrame<BlitTile_16_Doubles_NoClip2>)->Name("BlitTile_16_Doubles_NoClip2/frame");
BENCHMARK(TileFrame<BlitTile_16_Chars_NoClip2>)->Name("BlitTile_16_Chars_NoClip2/frame");
