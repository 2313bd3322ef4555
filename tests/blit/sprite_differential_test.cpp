// Differential tests of the sprite blitter on random sprites (fixed seeds,
// printed on failure):
// - every specialised slot at 16 bits against the generic core TEST16;
// - 8-, 16- and 32-bit blits of the same scene agree pixel for pixel under a
//   value map that keeps the transparent value;
// - a scaled blit at equal size draws what the unscaled blit draws;
// - a clipped blit draws the unclipped blit cropped;
// - unclipped scaled blits sample the source at pixel centres.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "engine/blit/blit_pixel_formats.h"
#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_blit_setup.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/blit/sprite_core_contract.h"
#include "sprite_orientation_oracle.h"
#include "sprite_test_maps.h"

namespace {

// A scene in depth-free values 0-255, value 0 standing for the transparent
// value of every depth.
struct SceneSpec {
    int srcMapW, srcMapH, dstMapW, dstMapH;
    int16_t dstBoundsLeft, dstBoundsTop;  // the destination's coordinate origin
    Rect srcRect, dstRect;                // in each map's coordinates
    bool hasClip;
    Rect clip;
    bool hasMask, hasMaskRect;
    Rect maskRect;  // in the destination's coordinates
    int maskMapW, maskMapH;
    int32_t mode;
    int color;  // -1: none
    bool hasLookup, hasBlend;
    uint8_t flipH, flipV;
    int8_t turns;
    std::vector<uint8_t> srcPixels, dstPixels, maskPixels, lookup;
};

// One blend table for every scene (value v over value d), whose entries show
// both indices.
uint8_t BlendValue(int v, int d) { return uint8_t(v * 37 + d * 11 + 1); }

// The blend table of a depth, built once: at 16 bits it spans every index
// (v x 256 + d) of the mapped values, transparent ones included.
template <class Pixel>
const std::vector<Pixel>& BlendTable();

// Pixel values of each depth for the scene's values; the 16-bit map keeps
// every blend index (v x 256 + d) distinct.
template <class Pixel>
Pixel MapValue(uint8_t v);
template <>
uint8_t MapValue<uint8_t>(uint8_t v) {
    return v;
}
template <>
uint16_t MapValue<uint16_t>(uint8_t v) {
    return v == 0 ? kTransparentPixel<uint16_t> : uint16_t(v - 1);
}
template <>
uint32_t MapValue<uint32_t>(uint8_t v) {
    return v == 0 ? kTransparentPixel<uint32_t> : uint32_t(0x100 + v);
}

// Back to scene values; -1 for a pixel no scene value maps to.
int UnmapValue(uint8_t p) { return p; }
int UnmapValue(uint16_t p) { return p == kTransparentPixel<uint16_t> ? 0 : p < 255 ? p + 1 : -1; }
int UnmapValue(uint32_t p) {
    return p == kTransparentPixel<uint32_t> ? 0 : p > 0x100 && p < 0x200 ? int(p - 0x100) : -1;
}

// The largest table index any non-transparent value reaches, plus one.
template <class Pixel>
size_t LookupEntries() {
    return sizeof(Pixel) == 1 ? 256 : sizeof(Pixel) == 2 ? 0x8000 : 0x200;
}

template <class Pixel>
struct Scene {
    TestPixMap<Pixel> src, dst, mask;
    std::vector<Pixel> lookup;
    const SceneSpec& spec;

    explicit Scene(const SceneSpec& s)
        : src(s.srcMapW, s.srcMapH, 0),
          dst(s.dstMapW, s.dstMapH, 0, 0, s.dstBoundsLeft, s.dstBoundsTop),
          mask(s.maskMapW, s.maskMapH, 0),
          spec(s) {
        Fill(src, s.srcPixels);
        Fill(dst, s.dstPixels);
        Fill(mask, s.maskPixels);
        if (s.hasLookup) {
            lookup.assign(LookupEntries<Pixel>(), 0);
            for (int i = 1; i < 256; ++i)
                lookup[LookupIndex(MapValue<Pixel>(uint8_t(i)))] = MapValue<Pixel>(s.lookup[i]);
            if constexpr (sizeof(Pixel) <= 2)
                lookup[LookupIndex(MapValue<Pixel>(0))] = MapValue<Pixel>(s.lookup[0]);
        }
    }
    static void Fill(TestPixMap<Pixel>& map, const std::vector<uint8_t>& values) {
        for (size_t i = 0; i < values.size(); ++i) map.pixels[i] = MapValue<Pixel>(values[i]);
    }
    int32_t Color() const { return spec.color < 0 ? -1 : int32_t(MapValue<Pixel>(uint8_t(spec.color))); }

    void Blit(SpriteBlitFunction* blit) {
        blit(src.handle(), dst.handle(), spec.hasMask ? mask.handle() : nullptr, &spec.srcRect, &spec.dstRect,
             spec.hasClip ? &spec.clip : nullptr, spec.mode, Color(),
             spec.hasLookup ? lookup.data() : nullptr, spec.hasBlend ? BlendTable<Pixel>().data() : nullptr,
             spec.flipH, spec.flipV, spec.turns, spec.hasMaskRect ? &spec.maskRect : nullptr);
    }

    // The dispatch of CopySprite through any jump table, with the blend
    // table at any depth: reaches the slots the 16- and 32-bit dispatchers
    // never choose.
    void BlitThrough(const SpriteJumpTable<Pixel>& table) {
        const SpriteBlitRequest request{src.handle(),
                                        dst.handle(),
                                        spec.hasMask ? mask.handle() : nullptr,
                                        &spec.srcRect,
                                        &spec.dstRect,
                                        spec.hasClip ? &spec.clip : nullptr,
                                        spec.flipH,
                                        spec.flipV,
                                        spec.turns,
                                        spec.hasMaskRect ? &spec.maskRect : nullptr};
        SpriteBlitPlan plan;
        if (!PlanSpriteBlit(request, SpriteScaling::kUnscaled, sizeof(Pixel), &plan)) return;
        SpriteCoreArgs<Pixel> a = SpriteCoreWalk<Pixel>(request, plan);
        unsigned slot = FoldSpriteOptions(spec.mode, Color(), spec.hasLookup ? lookup.data() : nullptr, &a);
        if (spec.hasBlend) {
            a.blendTable = BlendTable<Pixel>().data();
            slot |= kSlotBlend;
        }
        if (a.maskStart) slot |= kSlotMask;
        table[slot].core(a);
    }

    // The destination in scene values (0 for the transparent value).
    std::vector<int> Result() const {
        std::vector<int> values;
        for (Pixel p : dst.pixels) values.push_back(UnmapValue(p));
        return values;
    }
};

template <class Pixel>
const std::vector<Pixel>& BlendTable() {
    static_assert(sizeof(Pixel) <= 2, "32-bit blend tables would need 2^32 entries");
    static const std::vector<Pixel> table = [] {
        std::vector<Pixel> t(std::max<size_t>(MapValue<Pixel>(0), 255) * 257 + 1);
        for (int v = 0; v < 256; ++v)
            for (int d = 0; d < 256; ++d)
                t[size_t(MapValue<Pixel>(uint8_t(v))) * 256 + MapValue<Pixel>(uint8_t(d))] =
                    MapValue<Pixel>(BlendValue(v, d));
        return t;
    }();
    return table;
}
template <>
const std::vector<uint32_t>& BlendTable() {
    static const std::vector<uint32_t> none;
    return none;
}

std::vector<int> AsInts(const std::vector<uint8_t>& values) {
    return std::vector<int>(values.begin(), values.end());
}

uint8_t RandomValue(std::mt19937& random, int transparentPercent) {
    return int(random() % 100) < transparentPercent ? 0 : uint8_t(1 + random() % 255);
}

std::vector<uint8_t> RandomValues(std::mt19937& random, size_t count, int transparentPercent) {
    std::vector<uint8_t> values(count);
    for (uint8_t& v : values) v = RandomValue(random, transparentPercent);
    return values;
}

Rect RectAt(int left, int top, int width, int height) {
    return {int16_t(top), int16_t(left), int16_t(top + height), int16_t(left + width)};
}

// A random unscaled scene. `forThirtyTwoBits` keeps lookup tables away from
// the transparent value (a 32-bit table would need 2^24 entries for it).
SceneSpec RandomScene(std::mt19937& random, bool scaled, bool forThirtyTwoBits) {
    SceneSpec s{};
    s.turns = int8_t(random() % 4);
    s.flipH = random() % 2;
    s.flipV = random() % 2;
    const int srcW = 1 + random() % 12, srcH = 1 + random() % 12;
    const bool odd = s.turns % 2;
    const int dstW = scaled ? 1 + random() % 20 : odd ? srcH : srcW;
    const int dstH = scaled ? 1 + random() % 20 : odd ? srcW : srcH;
    s.srcMapW = srcW + random() % 4;
    s.srcMapH = srcH + random() % 4;
    s.srcRect = RectAt(random() % (s.srcMapW - srcW + 1), random() % (s.srcMapH - srcH + 1), srcW, srcH);
    s.dstMapW = 8 + random() % 16;
    s.dstMapH = 8 + random() % 16;
    s.dstBoundsLeft = int16_t(int(random() % 41) - 20);
    s.dstBoundsTop = int16_t(int(random() % 41) - 20);
    // Anywhere from wholly inside to mostly (or wholly) outside the bounds.
    s.dstRect = RectAt(s.dstBoundsLeft - dstW + int(random() % (s.dstMapW + dstW)),
                       s.dstBoundsTop - dstH + int(random() % (s.dstMapH + dstH)), dstW, dstH);
    s.hasClip = random() % 2;
    if (s.hasClip) {
        const int left = s.dstBoundsLeft - 4 + int(random() % (s.dstMapW + 4));
        const int top = s.dstBoundsTop - 4 + int(random() % (s.dstMapH + 4));
        s.clip = RectAt(left, top, int(random() % 16), int(random() % 16));
    }
    s.hasMask = random() % 2;
    s.hasMaskRect = s.hasMask && random() % 2;
    if (s.hasMaskRect) {
        // A mask map covering the whole destination rectangle's mask area.
        s.maskMapW = dstW + random() % 5;
        s.maskMapH = dstH + random() % 5;
        const int left = random() % (s.maskMapW - dstW + 1), top = random() % (s.maskMapH - dstH + 1);
        s.maskRect = RectAt(s.dstBoundsLeft + left, s.dstBoundsTop + top, dstW, dstH);
    } else {
        s.maskMapW = s.dstMapW;
        s.maskMapH = s.dstMapH;
    }
    s.hasLookup = random() % 2;
    s.color = random() % 3 == 0 ? RandomValue(random, 20) : -1;
    s.hasBlend = !forThirtyTwoBits && random() % 2;
    static const int32_t kModes[] = {0, 1, 2, 3, 16, 17, 18, 19, 0, 1, 3, 4};
    s.mode = kModes[random() % std::size(kModes)];
    if (forThirtyTwoBits && s.hasLookup) {
        if (s.color == 0) s.color = 1;
        if (s.color < 0) s.mode = (s.mode & 16) | (1 + random() % 2);
    }

    s.srcPixels = RandomValues(random, size_t(s.srcMapW) * s.srcMapH, 30);
    s.dstPixels = RandomValues(random, size_t(s.dstMapW) * s.dstMapH, 25);
    s.maskPixels = RandomValues(random, size_t(s.maskMapW) * s.maskMapH, 60);
    s.lookup = RandomValues(random, 256, 20);
    if (forThirtyTwoBits) s.lookup[0] = 1;
    return s;
}

unsigned SlotOf(const SceneSpec& s) {
    const bool lookup = s.hasLookup && s.color < 0;
    return (lookup ? kSlotLookup : 0u) | (s.color >= 0 ? kSlotColor : 0u) | (s.hasBlend ? kSlotBlend : 0u) |
           (s.hasMask ? kSlotMask : 0u);
}

// What the generic core draws for lookup, blend and mask in mode 3, with
// the destination test those three together add.
void KeepTransparentDestinations(const SceneSpec& s, std::vector<int>* generic) {
    if (SlotOf(s) != (kSlotLookup | kSlotBlend | kSlotMask) || (s.mode & 15) != 3) return;
    for (size_t i = 0; i < generic->size(); ++i)
        if (s.dstPixels[i] == 0) (*generic)[i] = 0;
}

}  // namespace

// Every slot of the 16-bit tables (also those with a blend table) against
// the generic core, and the 8- and 32-bit members against the same result.
TEST(SpriteDifferential, EverySlotAtEveryDepthDrawsWhatTheGenericCoreDraws) {
    std::array<int, kPlainSpriteSlots> slotHits{};
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        std::mt19937 random(seed);
        const SceneSpec spec = RandomScene(random, false, false);
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        if (SlotOf(spec) < 12) ++slotHits[SlotOf(spec)];

        Scene<uint16_t> generic(spec);
        generic.BlitThrough(TestSprite16Jump);
        std::vector<int> expected = generic.Result();
        KeepTransparentDestinations(spec, &expected);
        // Specialised cores leave modes 16-19 without a mask undrawn.
        if (!spec.hasMask && spec.mode >= 16) expected = AsInts(spec.dstPixels);

        Scene<uint16_t> specialised(spec);
        specialised.BlitThrough(CopySprite16Jump);
        ASSERT_EQ(specialised.Result(), expected);
        Scene<uint8_t> eight(spec);
        eight.Blit(&CopySprite8);
        ASSERT_EQ(eight.Result(), expected);
    }
    for (int slot = 0; slot < 12; ++slot) EXPECT_GT(slotHits[slot], 0) << "slot " << slot;
}

// The 32-bit members against the 16-bit ones (no blend tables, lookup
// tables that never meet the transparent value), and every depth's scaled
// blit at equal size against its unscaled blit.
TEST(SpriteDifferential, DepthsAgreeAndScaledAtEqualSizeEqualsUnscaled) {
    InitScaleTable();
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        std::mt19937 random(seed);
        const bool forThirtyTwoBits = seed % 2;
        const SceneSpec spec = RandomScene(random, false, forThirtyTwoBits);
        SCOPED_TRACE(testing::Message() << "seed " << seed);

        Scene<uint16_t> unscaled16(spec), scaled16(spec);
        unscaled16.Blit(&CopySprite);
        scaled16.Blit(&ScaleSprite);
        ASSERT_EQ(scaled16.Result(), unscaled16.Result());
        Scene<uint8_t> unscaled8(spec), scaled8(spec);
        unscaled8.Blit(&CopySprite);
        scaled8.Blit(&ScaleSprite);
        ASSERT_EQ(scaled8.Result(), unscaled8.Result());
        if (forThirtyTwoBits) {
            Scene<uint32_t> unscaled32(spec), scaled32(spec);
            unscaled32.Blit(&CopySprite);
            scaled32.Blit(&ScaleSprite);
            ASSERT_EQ(unscaled32.Result(), unscaled16.Result());
            ASSERT_EQ(scaled32.Result(), unscaled32.Result());
        }
    }
}

// Through the public 16-bit dispatchers, with pixel values over the whole
// 16-bit range (0xFFFF and bit-15 pixels are ordinary colours).
TEST(SpriteDifferential, CopySprite16DrawsWhatTestSprite16Draws) {
    std::mt19937 tableRandom(16);
    std::vector<uint16_t> lookup(0x8000);
    for (uint16_t& entry : lookup)
        entry = tableRandom() % 4 ? uint16_t(tableRandom()) : kTransparentPixel<uint16_t>;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        std::mt19937 random(seed);
        SceneSpec spec = RandomScene(random, false, false);
        spec.hasBlend = random() % 2;  // ignored at 16 bits
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Scene<uint16_t> specialised(spec), generic(spec);
        for (TestPixMap<uint16_t>* map : {&specialised.src, &generic.src}) {
            std::mt19937 values(seed);
            for (uint16_t& p : map->pixels)
                p = values() % 3 ? uint16_t(values()) : kTransparentPixel<uint16_t>;
        }
        const int32_t color = spec.color < 0 ? -1 : int32_t(random() % 0x10000);
        for (auto [scene, blit] :
             {std::pair{&specialised, &CopySprite16}, std::pair{&generic, &TestSprite16}}) {
            blit(scene->src.handle(), scene->dst.handle(), spec.hasMask ? scene->mask.handle() : nullptr,
                 &spec.srcRect, &spec.dstRect, spec.hasClip ? &spec.clip : nullptr, spec.mode, color,
                 spec.hasLookup ? lookup.data() : nullptr, nullptr, spec.flipH, spec.flipV, spec.turns,
                 spec.hasMaskRect ? &spec.maskRect : nullptr);
        }
        if (!spec.hasMask && spec.mode >= 16) {
            ASSERT_EQ(specialised.Result(), AsInts(spec.dstPixels));
        } else {
            ASSERT_EQ(specialised.dst.pixels, generic.dst.pixels);
        }
    }
}

// A clipped unscaled blit draws exactly the unclipped blit within the clip,
// masks trimmed alike, for every flip and turn. (Scaled blits keep two
// sampling differences at the clipped edges; ScaledCores tests them.)
TEST(SpriteDifferential, ClippedBlitIsTheUnclippedBlitCropped) {
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        std::mt19937 random(seed);
        SceneSpec clipped = RandomScene(random, false, false);
        clipped.hasClip = true;
        SceneSpec whole = clipped;
        whole.hasClip = false;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Scene<uint16_t> a(clipped), b(whole);
        a.Blit(&CopySprite);
        b.Blit(&CopySprite);
        const std::vector<int> drawnClipped = a.Result(), drawnWhole = b.Result();
        for (int y = 0; y < clipped.dstMapH; ++y) {
            for (int x = 0; x < clipped.dstMapW; ++x) {
                const int h = x + clipped.dstBoundsLeft, v = y + clipped.dstBoundsTop;
                const bool inside = h >= clipped.clip.left && h < clipped.clip.right &&
                                    v >= clipped.clip.top && v < clipped.clip.bottom;
                const size_t i = size_t(y) * clipped.dstMapW + x;
                ASSERT_EQ(drawnClipped[i], inside ? drawnWhole[i] : clipped.dstPixels[i]) << x << "," << y;
            }
        }
    }
}

// Unclipped scaled blits show, at destination column x and row y, source
// column (x sH + sH / 2) / W and line (y sV + sV / 2) / H of the oriented
// source, except that the first column and row always show the first ones.
TEST(SpriteDifferential, ScaledBlitsSampleAtPixelCentres) {
    InitScaleTable();
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        std::mt19937 random(seed);
        const int8_t turns = int8_t(random() % 4);
        const bool flipH = random() % 2, flipV = random() % 2;
        const int srcW = 1 + random() % 30, srcH = 1 + random() % 30;
        const int dstW = 1 + random() % 40, dstH = 1 + random() % 40;
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        TestPixMap<uint16_t> src(srcW, srcH, 0), dst(dstW, dstH, 0);
        for (int y = 0; y < srcH; ++y)
            for (int x = 0; x < srcW; ++x) src.at(x, y) = uint16_t(y * 100 + x);
        const Rect srcRect = RectAt(0, 0, srcW, srcH), dstRect = RectAt(0, 0, dstW, dstH);
        ScaleSprite16(src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, nullptr, 0, -1, nullptr,
                      nullptr, flipH, flipV, turns, nullptr);
        const bool odd = turns % 2;
        const int spanH = odd ? srcH : srcW, spanV = odd ? srcW : srcH;
        for (int y = 0; y < dstH; ++y) {
            for (int x = 0; x < dstW; ++x) {
                const int column = x == 0 ? 0 : (x * spanH + spanH / 2) / dstW;
                const int line = y == 0 ? 0 : (y * spanV + spanV / 2) / dstH;
                const SourcePoint p = OrientedSource(column, line, srcW, srcH, flipH, flipV, turns);
                ASSERT_EQ(dst.at(x, y), src.at(p.x, p.y)) << x << "," << y;
            }
        }
    }
}
