// The row-by-row walks and the wide (SSE2) forms of the rules against the
// pixel-by-pixel walk of the very same rule, on random rectangles: forwards
// and mirrored, unscaled and scaled, with masks and alpha planes, sprites
// drawn in place over themselves, and parameters and pixels outside the
// ranges the wide forms cover (bit 15 set, alpha bytes above 32, levels and
// alpha levels of any value), where they must hand over to the rule.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/blit/colour_effect_walks.h"
#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_cores.h"

namespace {

// The same operation without kRowWise: the walks draw it pixel by pixel.
template <class Op>
struct PixelByPixel {
    Op op;
    template <class Source, class Pixel>
    void operator()(const Source& s, Pixel* d, const Pixel* m) const {
        op(s, d, m);
    }
};

constexpr int kWidth = 48, kHeight = 24;

// One random blit's rectangles, in a picture of kWidth x kHeight pixels
// that holds source, destination and mask (which may overlap: in place).
struct Layout {
    int32_t srcOffset, dstOffset, maskOffset;  // first pixel read / drawn / masked
    int32_t colStep;                           // +1 or -1 (mirrored)
    int32_t width, height;                     // visible destination size
    int32_t srcWidth, srcHeight;               // source extent (scaled)
    bool scaled;
};

class RowWalks : public testing::Test {
public:
    std::mt19937 rng{24};
    int32_t table[kScaleTableEntries] = {};

    uint32_t Below(uint32_t n) { return rng() % n; }

    template <class Pixel>
    Pixel RandomPixel() {
        constexpr Pixel T = kTransparentPixel<Pixel>;
        switch (Below(6)) {
            case 0:
                return T;
            case 1:
                return Pixel(rng());  // bit 15 set, at 16 bits
            default:
                return Pixel(rng() & 0x7FFF);
        }
    }

    // A layout whose every read and write lies inside the picture. Source,
    // destination and mask lie apart, or (one time in four) the destination
    // overlaps the source, drawn over itself.
    Layout RandomLayout(bool scaled) {
        Layout l{};
        l.scaled = scaled;
        l.colStep = Below(2) ? 1 : -1;
        l.width = 1 + int32_t(Below(kWidth / 2 - 1));
        l.height = 1 + int32_t(Below(kHeight / 3 - 1));
        l.srcWidth = scaled ? 1 + int32_t(Below(kWidth / 2 - 1)) : l.width;
        l.srcHeight = scaled ? 1 + int32_t(Below(kHeight / 3 - 1)) : l.height;
        const int32_t srcLeft = int32_t(Below(kWidth - l.srcWidth + 1));
        l.srcOffset = srcLeft + (l.colStep < 0 ? l.srcWidth - 1 : 0);
        const int32_t inPlace = Below(4) == 0;
        const int32_t dstTop = inPlace ? int32_t(Below(kHeight / 3)) : kHeight / 3;
        l.dstOffset = dstTop * kWidth + int32_t(Below(kWidth - l.width + 1));
        // Now and then the mask is the destination itself.
        l.maskOffset = Below(6) == 0 ? l.dstOffset : 2 * (kHeight / 3) * kWidth + int32_t(Below(kWidth - l.width + 1));
        return l;
    }

    // Fills `a` (the fields the walks read) for the layout over `picture`.
    template <class Args, class Pixel>
    void Walk(const Layout& l, Pixel* picture, Args* a) {
        a->srcStart = picture + l.srcOffset;
        a->dstStart = picture + l.dstOffset;
        a->maskStart = picture + l.maskOffset;
        a->colStep = l.colStep;
        a->srcRowPixels = kWidth;
        a->dstRowPixels = kWidth;
        a->maskRowPixels = kWidth;
        a->rowStep = kWidth - l.colStep * l.width;
        a->dstEnd = a->dstStart + kWidth * l.height;
        a->visibleWidth = l.width;
        a->rowDirection = 0;
        if (l.scaled) {
            const Rect src{0, 0, int16_t(l.srcHeight), int16_t(l.srcWidth)};
            const Rect dst{0, 0, int16_t(l.height), int16_t(l.width)};
            a->srcSpanV = l.srcHeight;
            a->dstSpanV = l.height;
            a->minifyH = l.srcWidth > l.width;
            BuildScaleTable(&src, &dst, nullptr, 0, l.colStep, table, &a->vError);
        }
    }

    template <class Args>
    ScaledSampling Sampling(const Args& a) {
        return {table, a.srcSpanV, a.dstSpanV, a.vError, a.rowDirection, a.minifyH != 0};
    }
};

// ---- The plain sprite cores ----

template <class Pixel, unsigned kSlot, int kMode, bool kInvert>
struct PlainCase {
    using Options = SlotOptions<Pixel, kSlot, kMode, kInvert>;
    using Op = SlotPixelOp<Pixel, Options>;
};

template <class Pixel, unsigned kSlot, int kMode, bool kInvert>
void CheckPlain(RowWalks* self, int blits) {
    using Case = PlainCase<Pixel, kSlot, kMode, kInvert>;
    constexpr bool kMask = kSlot & kSlotMask;
    for (int i = 0; i < blits; i++) {
        const bool scaled = self->Below(2);
        const Layout l = self->RandomLayout(scaled);
        std::vector<Pixel> rows(size_t(kWidth) * kHeight), pixels;
        for (Pixel& p : rows) p = self->template RandomPixel<Pixel>();
        pixels = rows;
        const typename Case::Options options{nullptr, nullptr, self->template RandomPixel<Pixel>()};
        SpriteCoreArgs<Pixel> a{}, b{};
        self->Walk(l, rows.data(), &a);
        self->Walk(l, pixels.data(), &b);
        auto run = [&](const SpriteCoreArgs<Pixel>& x, auto op) {
            const DestinationWalk<Pixel> dst = UnscaledWalk::Destination(x);
            const SourceCursor<Pixel> source(x.srcStart, x.colStep, x.rowStep, x.srcRowPixels);
            if (scaled)
                WalkScaled<kMask>(dst, self->Sampling(x), source, op);
            else
                WalkUnscaled<kMask>(dst, source, op);
        };
        run(a, typename Case::Op{options});
        run(b, PixelByPixel<typename Case::Op>{{options}});
        ASSERT_EQ(rows, pixels) << "depth " << 8 * sizeof(Pixel) << " slot " << kSlot << " mode " << kMode
                                << (kInvert ? "+16" : "") << " blit " << i << (scaled ? " scaled" : "")
                                << " step " << l.colStep;
    }
}

template <class Pixel>
void CheckPlainDepth(RowWalks* self) {
    // Every slot without lookup or blend table (those stay pixel by pixel).
    [&]<unsigned... kSlots>(std::integer_sequence<unsigned, kSlots...>) {
        ([&] {
            CheckPlain<Pixel, kSlots, 0, false>(self, 150);
            CheckPlain<Pixel, kSlots, 1, false>(self, 150);
            CheckPlain<Pixel, kSlots, 2, false>(self, 150);
            if constexpr (bool(kSlots & kSlotMask)) {
                CheckPlain<Pixel, kSlots, 0, true>(self, 150);
                CheckPlain<Pixel, kSlots, 1, true>(self, 150);
                CheckPlain<Pixel, kSlots, 2, true>(self, 150);
            }
        }(), ...);
    }(std::integer_sequence<unsigned, 0, kSlotMask, kSlotColor, kSlotColor | kSlotMask>());
}

TEST_F(RowWalks, PlainCoresDrawRowByRowWhatTheyDrawPixelByPixel) {
    CheckPlainDepth<uint8_t>(this);
    CheckPlainDepth<uint16_t>(this);
    CheckPlainDepth<uint32_t>(this);
}

// ---- The colour-effect cores ----

using namespace colour_effect;

// Levels of any kind: the usual ones (as the dispatcher derives them), and
// now and then any value at all.
void RandomLevels(RowWalks* t, ColourEffectCoreArgs* a) {
    auto usual = [t](uint32_t* mul, uint32_t* add) {
        const uint32_t level = t->Below(65);
        *mul = level <= 32 ? level : 64 - level;
        *add = level <= 32 ? 0 : *mul == 0 ? 992 : (32 - *mul) * 32;
    };
    auto wild = [t]() { return t->Below(2) ? t->rng() : t->Below(200); };
    for (auto [mul, add] : {std::pair{&a->redMul, &a->redAdd}, std::pair{&a->greenMul, &a->greenAdd},
                            std::pair{&a->blueMul, &a->blueAdd}}) {
        if (t->Below(5))
            usual(mul, add);
        else
            *mul = wild(), *add = wild();
    }
    if (t->Below(5)) {
        usual(&a->brightMul, &a->brightAdd);
        const uint32_t lift = a->brightAdd / 32;
        a->brightAdd = lift | lift << 10 | lift << 21;
    } else {
        a->brightMul = wild(), a->brightAdd = wild();
    }
    a->transLevel = t->Below(4) ? t->Below(33) : t->Below(2) ? uint32_t(-int32_t(t->Below(40))) : t->Below(100);
    a->colorIndex = t->Below(4) ? int32_t(t->rng() & 0x7FFF) : int32_t(t->rng());
}

template <unsigned kSlot, int kMode>
void CheckColourEffect(RowWalks* t, int blits) {
    constexpr RuleOptions O = OptionsOfSlot(kSlot);
    constexpr bool kMask = kSlot & kMaskFlag, kAlpha = kSlot & kAlphaFlag;
    using Rule = PixelRule<O, kMode>;
    for (int i = 0; i < blits; i++) {
        const bool scaled = t->Below(2);
        Layout l = t->RandomLayout(scaled);
        std::vector<uint16_t> rows(size_t(kWidth) * kHeight), pixels;
        std::vector<uint8_t> alpha(size_t(kWidth) * kHeight);
        for (uint16_t& p : rows) p = t->RandomPixel<uint16_t>();
        for (uint8_t& v : alpha) v = t->Below(4) ? uint8_t(t->Below(33)) : uint8_t(t->rng());
        pixels = rows;
        ColourEffectCoreArgs a{}, b{};
        t->Walk(l, rows.data(), &a);
        if (scaled && kAlpha) {  // alpha cores read the minifying table as counts
            const Rect src{0, 0, int16_t(l.srcHeight), int16_t(l.srcWidth)};
            const Rect dst{0, 0, int16_t(l.height), int16_t(l.width)};
            BuildScaleTable(&src, &dst, nullptr, 0, 1, t->table, &a.vError);
        }
        a.mode = kMode;
        a.alphaStart = alpha.data() + l.srcOffset;
        a.alphaColStep = l.colStep;
        a.alphaRowBytes = kWidth;
        a.alphaRowStep = a.rowStep;
        RandomLevels(t, &a);
        b = a;
        b.srcStart = pixels.data() + l.srcOffset;
        b.dstStart = pixels.data() + l.dstOffset;
        b.maskStart = pixels.data() + l.maskOffset;
        b.dstEnd = b.dstStart + kWidth * l.height;
        auto run = [&](const ColourEffectCoreArgs& x, auto op) {
            const DestinationWalk<uint16_t> dst = UnscaledWalk::Destination<uint16_t>(x);
            if (scaled)
                WalkScaled<kMask>(dst, t->Sampling(x), ColourEffectCursor<kAlpha>(x), op);
            else
                WalkUnscaled<kMask>(dst, ColourEffectCursor<kAlpha>(x), op);
        };
        run(a, RuleOp<Rule>{Rule(a)});
        const uint8_t* rowStart = alphStart;
        run(b, PixelByPixel<RuleOp<Rule>>{{Rule(b)}});
        ASSERT_EQ(rows, pixels) << "slot " << kSlot << " mode " << kMode << " blit " << i
                                << (scaled ? " scaled" : "") << " step " << l.colStep << " levels " << a.redMul
                                << "," << a.redAdd << " bright " << a.brightMul << "," << a.brightAdd << " trans "
                                << a.transLevel << " colour " << a.colorIndex;
        if (kAlpha) {
            ASSERT_EQ(rowStart, alphStart) << "the last row's alpha position";
        }
    }
}

template <unsigned kSlot>
void CheckColourEffectSlot(RowWalks* t) {
    if constexpr (IsRealColourEffectSlot(kSlot) && !(kSlot & kLookupFlag)) {
        CheckColourEffect<kSlot, 0>(t, 60);
        CheckColourEffect<kSlot, 1>(t, 60);
        CheckColourEffect<kSlot, 2>(t, 60);
        if constexpr (bool(kSlot & kMaskFlag)) {
            CheckColourEffect<kSlot, 16>(t, 60);
            CheckColourEffect<kSlot, 17>(t, 60);
            CheckColourEffect<kSlot, 18>(t, 60);
        }
    }
}

TEST_F(RowWalks, ColourEffectCoresDrawRowByRowWhatTheyDrawPixelByPixel) {
    // Slots without a lookup table (those stay pixel by pixel): plain, mask,
    // alpha level, alpha plane, colour, channel and bright levels, alone and
    // together.
    [this]<unsigned... kSlots>(std::integer_sequence<unsigned, kSlots...>) {
        (CheckColourEffectSlot<kSlots>(this), ...);
    }(std::integer_sequence<unsigned, 0, 1, 2, 3, 6, 7, 16, 18, 19, 20, 22, 23, 32, 34, 35, 48, 50, 51, 64, 66, 67,
                            80, 82, 83>());
}

}  // namespace
