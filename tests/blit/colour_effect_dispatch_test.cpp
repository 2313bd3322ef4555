// The colour-effect dispatchers: effect parameters from the levels, the
// choice of slot, the single colour levelled once, the alpha plane's walk,
// and the calls that draw nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/colour_effect_tables.h"
#include "engine/blit/scale_table.h"
#include "test_pixmap.h"

namespace {

// White, and also the see-through value: mode 1 skips a source pixel equal to it, while mode 0
// draws it like any other colour.
constexpr uint16_t T = 0x7FFF;

uint16_t Pixel555(int red, int green, int blue) { return uint16_t(red << 10 | green << 5 | blue); }

// A 4 x 2 sprite drawn at its natural size onto an 8 x 4 destination.
struct SpriteOnto {
    TestPixMap<uint16_t> src{4, 2, 0, 0, 10, 20};
    // Filled with (1, 1, 1), so an untouched pixel reads 0x0421. Rows lie 9 pixels apart for a
    // width of 8, which catches a walk that takes the width for the stride.
    TestPixMap<uint16_t> dst{8, 4, 0x0421, 9, -3, -1};
    // Rectangles run top, left, bottom, right. This one covers the whole source, whose bounds
    // start at column 10, row 20. The destination's bounds start at column -3, row -1, so
    // dstRect's left 1 and top 0 fall on stored column 4 and row 1, the offsets that Drawn adds.
    Rect srcRect{20, 10, 22, 14};
    Rect dstRect{0, 1, 2, 5};

    SpriteOnto() {
        const uint16_t pixels[8] = {Pixel555(10, 10, 10), T, Pixel555(31, 0, 0), Pixel555(0, 31, 0),
                                    Pixel555(0, 0, 31),   0, Pixel555(20, 10, 4), Pixel555(1, 2, 3)};
        for (int i = 0; i < 8; i++) src.at(i % 4, i / 4) = pixels[i];
    }
    // The request holds pointers to this object's rectangles and maps, so it must not outlive the
    // object. Draw hands over the same kind of inputs in the blitters' flat parameter order.
    ColourEffectRequest Request(int32_t mode, int32_t colorIndex, const void* lookup, const RGBAColor16* levels,
                                PixMapHandle alpha = nullptr) {
        return {{src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, nullptr, 0, 0, 0, nullptr},
                mode,
                colorIndex,
                lookup,
                levels,
                alpha};
    }
    void Draw(ColourEffectBlitFunction* blit, int32_t mode, int32_t colorIndex, const void* lookup,
              const RGBAColor16* levels, PixMapHandle alpha = nullptr) {
        blit(src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, nullptr, mode, colorIndex, lookup, levels, 0,
             0, 0, nullptr, alpha, nullptr);
    }
    // The drawn pixel of source pixel i (rows of 4).
    uint16_t Drawn(int i) { return dst.at(4 + i % 4, 1 + i / 4); }
};

unsigned SlotOf(const ColourEffectRequest& request) {
    ColourEffectCoreArgs args;
    // Starts at a value other than 0, so that a slot left unwritten cannot pass for the plain copy
    // core.
    unsigned slot = 999;
    EXPECT_TRUE(PrepareColourEffect(request, SpriteScaling::kUnscaled, &args, &slot));
    return slot;
}

TEST(ColourEffectLevels, EachLevelBecomesAMultiplierAndAnOffset) {
    // Up to 32 a level is the multiplier itself. Above 32 the multiplier falls to 64 - level and
    // the offset rises by 32 a step, so a channel becomes (c * mul + add) / 32. Level 48 gives 16
    // and 512: channel 10 becomes 672 / 32 = 21. The offset stops at 992, which is 31 * 32, so
    // level 64 yields 31 and not 32. brightAdd holds add / 32 once for each channel, with green
    // moved to the upper half: 16 gives 0x02004010.
    struct Case {
        uint8_t level;
        uint32_t mul, add, brightAdd;
    } cases[] = {{0, 0, 0, 0},           {16, 16, 0, 0},       {31, 31, 0, 0},
                 {32, 32, 0, 0},         {33, 31, 32, 0x00200401}, {48, 16, 512, 0x02004010},
                 {63, 1, 992, 0x03E07C1F}, {64, 0, 992, 0x03E07C1F}};
    for (const Case& c : cases) {
        ColourEffectCoreArgs a{};
        a.colorIndex = -1;
        QuickRGBA16 levels(c.level, c.level, c.level, 32);
        SetColourEffectLevels(levels, &a);
        EXPECT_EQ(a.redMul, c.mul) << int(c.level);
        EXPECT_EQ(a.blueAdd, c.add) << int(c.level);
        EXPECT_EQ(a.brightMul, c.mul) << int(c.level);
        EXPECT_EQ(a.brightAdd, c.brightAdd) << int(c.level);
    }
    ColourEffectCoreArgs a{};
    a.colorIndex = -1;
    // Unequal levels have no common multiplier, so the uniform one stays at the neutral 32 and
    // only the channel values carry the effect. Alpha is held as a signed byte: 200 reads as -56
    // and is sign-extended into transLevel.
    SetColourEffectLevels(QuickRGBA16(16, 48, 16, 200), &a);
    EXPECT_EQ(a.brightMul, 32u);
    EXPECT_EQ(a.greenAdd, 512u);
    EXPECT_EQ(a.transLevel, uint32_t(-56));
}

TEST(ColourEffectDispatch, NeutralLevelsCopyTheSpriteUnchanged) {
    // A null levels pointer and levels of 32 throughout must both end in slot 0, with the
    // see-through source pixel copied too, since mode 0 does not skip it.
    for (bool neutral : {false, true}) {
        SpriteOnto s;
        QuickRGBA16 levels(32, 32, 32, 32);
        EXPECT_EQ(SlotOf(s.Request(0, -1, nullptr, neutral ? (RGBAColor16*)levels : nullptr)), 0u);
        s.Draw(CopySpriteRGB16, 0, -1, nullptr, neutral ? (RGBAColor16*)levels : nullptr);
        for (int i = 0; i < 8; i++) EXPECT_EQ(s.Drawn(i), s.src.at(i % 4, i / 4));
        EXPECT_EQ(s.dst.at(0, 0), 0x0421);
    }
}

TEST(ColourEffectDispatch, LevelsPickTheBrightOrTheMappingCores) {
    // Equal levels go to the bright cores, unequal ones to the mapping cores. With (16, 48, 16),
    // white gives red and blue 31 * 16 / 32 = 15 and green (31 * 16 + 512) / 32 = 31, while black
    // still gains 16 in green from the offset.
    struct Case {
        uint8_t red, green, blue;
        unsigned slot;
        uint16_t white, black, tenTenTen;
    } cases[] = {
        {64, 64, 64, kBrightFlag, T, T, T},
        {0, 0, 0, kBrightFlag, 0, 0, 0},
        {48, 48, 48, kBrightFlag, T, Pixel555(16, 16, 16), Pixel555(21, 21, 21)},
        {16, 48, 16, kMappingFlag, Pixel555(15, 31, 15), Pixel555(0, 16, 0), Pixel555(5, 21, 5)},
    };
    for (const Case& c : cases) {
        SpriteOnto s;
        s.src.at(1, 0) = T;
        s.src.at(1, 1) = 0;
        QuickRGBA16 levels(c.red, c.green, c.blue, 32);
        EXPECT_EQ(SlotOf(s.Request(0, -1, nullptr, levels)), c.slot);
        s.Draw(CopySpriteRGB16, 0, -1, nullptr, levels);
        EXPECT_EQ(s.Drawn(1), c.white);
        EXPECT_EQ(s.Drawn(5), c.black);
        EXPECT_EQ(s.Drawn(0), c.tenTenTen);
    }
}

TEST(ColourEffectDispatch, AlphaLevelBlendsWithTheDestination) {
    SpriteOnto s;
    // Alpha 0 keeps the destination whole, so the second draw starts from the same background as
    // the first.
    s.Draw(CopySpriteRGB16, 0, -1, nullptr, QuickRGBA16(32, 32, 32, 0));
    for (int i = 0; i < 8; i++) EXPECT_EQ(s.Drawn(i), 0x0421);
    // Each channel moves by floor(16 * (s - d) / 32). Red goes from 1 to 1 + 15 = 16; green and
    // blue go from 1 to 1 - 1 = 0, because the negative half rounds down.
    s.Draw(CopySpriteRGB16, 0, -1, nullptr, QuickRGBA16(32, 32, 32, 16));
    EXPECT_EQ(s.Drawn(2), Pixel555(16, 0, 0));  // red over (1, 1, 1): halves rounded down
}

TEST(ColourEffectDispatch, ASingleColourIsLevelledOnceAndDrawnWithoutLevels) {
    SpriteOnto s;
    QuickRGBA16 levels(32, 32, 16, 32);
    EXPECT_EQ(SlotOf(s.Request(1, Pixel555(8, 8, 31), nullptr, levels)), kColorFlag);
    s.Draw(CopySpriteRGB16, 1, Pixel555(8, 8, 31), nullptr, levels);
    // Blue 31 at level 16 gives 15. Applying the level a second time in the core would give 7, so
    // this value shows that it acted once.
    EXPECT_EQ(s.Drawn(0), Pixel555(8, 8, 15));
    EXPECT_EQ(s.Drawn(1), 0x0421);  // transparent source pixel: mode 1 skips it

    // With levels (64, 64, 64) the colour becomes white: still the colour
    // core, no bright level.
    SpriteOnto white;
    QuickRGBA16 bright(64, 64, 64, 32);
    EXPECT_EQ(SlotOf(white.Request(0, 0, nullptr, bright)), kColorFlag);
}

TEST(ColourEffectDispatch, AColourWithALookupTableDrawsTheTablesEntry) {
    std::vector<uint16_t> lookup(32768);
    for (int i = 0; i < 32768; i++) lookup[i] = uint16_t(i ^ 0x1234);
    SpriteOnto s;
    EXPECT_EQ(SlotOf(s.Request(3, 5, lookup.data(), nullptr)), kColorFlag);
    s.Draw(CopySpriteRGB16, 3, 5, lookup.data(), nullptr);
    // The table is indexed by the single colour 5, not by the source pixel, which here only
    // decides whether anything is drawn.
    EXPECT_EQ(s.Drawn(0), 5 ^ 0x1234);
    EXPECT_EQ(s.Drawn(1), 0x0421);  // mode 3 drew as mode 1
}

// Mode 17 is the inverted form of mode 1. With no mask the specialised blitter leaves the
// destination alone, while the generic one draws as mode 1 does and still skips the see-through
// source pixel.
TEST(ColourEffectDispatch, InvertedModeWithoutMaskDrawsOnlyThroughTheGenericPath) {
    SpriteOnto specialised, generic;
    specialised.Draw(CopySpriteRGB16, 17, -1, nullptr, nullptr);
    generic.Draw(TestSpriteRGB16, 17, -1, nullptr, nullptr);
    EXPECT_EQ(specialised.Drawn(0), 0x0421);
    EXPECT_EQ(generic.Drawn(0), specialised.src.at(0, 0));
    EXPECT_EQ(generic.Drawn(1), 0x0421);
}

TEST(ColourEffectDispatch, QuarterTurnsDecideWhichSizesMatch) {
    for (int turns = 0; turns < 4; turns++) {
        // The source is 10 wide and 20 high, the destination 20 wide and 10 high. An odd number of
        // turns swaps the sides and makes the sizes equal; with an even number they differ, and
        // this unscaled blitter draws nothing.
        TestPixMap<uint16_t> src(10, 20, 0x0001), dst(20, 10, 0);
        Rect srcRect{0, 0, 20, 10}, dstRect{0, 0, 10, 20};
        CopySpriteRGB16(src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, nullptr, 0, -1, nullptr, nullptr, 0,
                        0, int8_t(turns), nullptr, nullptr, nullptr);
        EXPECT_EQ(dst.at(0, 0), turns % 2 ? 0x0001 : 0) << turns;
    }
}

TEST(ColourEffectDispatch, OnlySixteenBitDestinationsAreDrawn) {
    TestPixMap<uint16_t> src(2, 2, 0x0001);
    TestPixMap<uint8_t> dst8(2, 2, 0);
    TestPixMap<uint32_t> dst32(2, 2, 0);
    TestPixMap<uint16_t> dst16(2, 2, 0);
    Rect r{0, 0, 2, 2};
    auto onto = [&](PixMapHandle dst) {
        // Members not named here keep the request's defaults. The last check relies on the default
        // colorIndex meaning no single colour: a colour of 0 would be drawn in place of the
        // source's 0x0001.
        return ColourEffectRequest{
            .sprite = {.srcPmap = src.handle(), .dstPmap = dst, .srcRect = &r, .dstRect = &r}};
    };
    for (auto* blit : {CopySpriteRGB, ScaleSpriteRGB}) {
        blit(onto(dst8.handle()));
        blit(onto(dst32.handle()));
        blit(onto(nullptr));
    }
    for (uint8_t p : dst8.pixels) EXPECT_EQ(p, 0);
    for (uint32_t p : dst32.pixels) EXPECT_EQ(p, 0u);
    // The scale table is one global shared by the scaled blits, so it has to exist before the
    // first of them draws.
    if (!scaleTABLE) InitScaleTable();
    ScaleSpriteRGB(onto(dst16.handle()));
    for (uint16_t p : dst16.pixels) EXPECT_EQ(p, 0x0001);
}

// The alpha plane lines up with the source and is walked with it, also
// mirrored and turned; one that is not an 8-bit map covering the source
// pixels read makes the call draw nothing.
TEST(ColourEffectDispatch, TheAlphaPlaneIsWalkedWithTheSource) {
    // The left 2 x 2 of the sprite, turned a quarter clockwise: destination
    // (x, y) shows source (y, 1 - x). Source column 0 has alpha 32, column 1
    // alpha 0, so only the destination's first row is drawn.
    SpriteOnto s;
    // Has the same bounds as the sprite, so a source coordinate names the same pixel in both.
    TestPixMap<uint8_t> alpha(4, 2, 0, 0, 10, 20);
    for (int i = 0; i < 8; i++) alpha.at(i % 4, i / 4) = uint8_t(i % 2 ? 0 : 32);
    s.srcRect = {20, 10, 22, 12};
    s.dstRect = {0, 1, 2, 3};
    // Cleared to 0 so that the pixels under alpha 0 can be checked as unchanged.
    s.dst.pixels.assign(s.dst.pixels.size(), 0);
    CopySpriteRGB16(s.src.handle(), s.dst.handle(), nullptr, &s.srcRect, &s.dstRect, nullptr, 0, -1, nullptr,
                    nullptr, 0, 0, 1, nullptr, alpha.handle(), nullptr);
    EXPECT_EQ(s.dst.at(4, 1), s.src.at(0, 1));
    EXPECT_EQ(s.dst.at(5, 1), s.src.at(0, 0));
    EXPECT_EQ(s.dst.at(4, 2), 0);
    EXPECT_EQ(s.dst.at(5, 2), 0);

    // The first plane has the right depth but lacks source columns 1 to 3; the second covers the
    // source but has 16-bit pixels. Either fault alone must stop the draw.
    TestPixMap<uint8_t> small(1, 2, 0, 0, 10, 20);
    TestPixMap<uint16_t> notBytes(4, 2, 0, 0, 10, 20);
    for (PixMapHandle plane : {small.handle(), notBytes.handle()}) {
        SpriteOnto refused;
        refused.Draw(CopySpriteRGB16, 0, -1, nullptr, nullptr, plane);
        for (int i = 0; i < 8; i++) EXPECT_EQ(refused.Drawn(i), 0x0421);
    }
}

// Scaled with an alpha plane, the scale table counts single source columns
// and the alpha cores step source and plane by count x step.
TEST(ColourEffectDispatch, ScaledAlphaPlaneMinifiesWithTheSource) {
    if (!scaleTABLE) InitScaleTable();
    TestPixMap<uint16_t> src(4, 1, 0), dst(2, 1, 0);
    TestPixMap<uint8_t> alpha(4, 1, 0);
    const uint16_t pixels[4] = {0x0001, 0x0002, 0x0003, 0x0004};
    // Only the two columns that the scaling picks have a share of 32. A plane that fell out of
    // step with the source would hit a 0 and leave 0x0100 in the destination.
    const uint8_t shares[4] = {32, 0, 0, 32};
    for (int i = 0; i < 4; i++) src.at(i, 0) = pixels[i], alpha.at(i, 0) = shares[i];
    Rect srcRect{0, 0, 1, 4}, dstRect{0, 0, 1, 2};
    for (uint8_t flipH : {0, 1}) {
        dst.pixels = {0x0100, 0x0100};
        ScaleSpriteRGB16(src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, nullptr, 0, -1, nullptr, nullptr,
                         flipH, 0, 0, nullptr, alpha.handle(), nullptr);
        // Columns 0 and 3 (mirrored: 3 and 0), both at alpha 32.
        EXPECT_EQ(dst.at(0, 0), flipH ? 0x0004 : 0x0001);
        EXPECT_EQ(dst.at(1, 0), flipH ? 0x0001 : 0x0004);
    }
}

// For three equal levels the uniform cores (one multiply of the spread
// pixel) reach exactly the per-channel results, for every pixel and level.
TEST(ColourEffectDispatch, BrightEqualsMappingForEveryPixelAndLevel) {
    std::vector<uint16_t> every(32768);
    for (int i = 0; i < 32768; i++) every[i] = uint16_t(i);
    std::vector<uint16_t> bright(32768), mapped(32768);
    for (int level = 0; level <= 64; level++) {
        // Level 32 is neutral, and the dispatcher sends it to the plain copy core instead of
        // either of these.
        if (level == 32) continue;
        for (std::vector<uint16_t>* out : {&bright, &mapped}) {
            // Filled by hand as a single unclipped row of 32768 pixels, one for each 15-bit
            // colour. Mode 0 keeps the see-through value in the comparison.
            ColourEffectCoreArgs a{};
            a.mode = 0;
            a.srcStart = every.data();
            a.dstStart = out->data();
            a.colStep = 1;
            a.dstRowPixels = 32768;
            a.dstEnd = out->data() + 32768;
            a.visibleWidth = 32768;
            a.colorIndex = -1;
            SetColourEffectLevels(QuickRGBA16(uint16_t(level), uint16_t(level), uint16_t(level), 32), &a);
            // Equal levels fill both the uniform and the per-channel values. The mapping run sets
            // the uniform pair back to neutral, so its result can come only from the channel
            // multipliers and offsets.
            if (out == &mapped) a.brightMul = 32, a.brightAdd = 0;
            CopySpriteRGB16Jump[out == &bright ? kBrightFlag : kMappingFlag](a);
        }
        ASSERT_EQ(bright, mapped) << "level " << level;
    }
}

}  // namespace
