// The colour-effect cores called directly through their jump tables, with
// hand-filled argument records: the per-pixel arithmetic of every option, the
// modes each core draws, the walk, and the alert stubs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/blit/colour_effect_names.h"
#include "engine/blit/colour_effect_rule.h"
#include "engine/blit/colour_effect_tables.h"

namespace {

// White, and also the one pixel value that the mode tests treat as transparent.
constexpr uint16_t T = 0x7FFF;

// Neutral effect parameters around a natural-size, left-to-right walk over
// rows of `width` pixels in buffers the test owns.
ColourEffectCoreArgs NaturalWalk(int32_t mode, const uint16_t* src, uint16_t* dst, int32_t width,
                                 int32_t height) {
    ColourEffectCoreArgs a{};
    a.mode = mode;
    a.srcStart = src;
    a.dstStart = dst;
    a.colStep = 1;
    a.srcRowPixels = width;
    a.dstRowPixels = width;
    // After width steps of 1 the source pointer already stands at the start of the next row, so
    // nothing is left to add.
    a.rowStep = 0;  // -width column steps, then one line down
    // The end marker lies a whole number of rows past dstStart; the walk stops when its row start
    // gets there.
    a.dstEnd = dst + width * height;
    a.visibleWidth = width;
    // No solid colour. Zero could not say this, because 0 is black, a usable colour.
    a.colorIndex = -1;
    // Multipliers and shares count in 32nds, so 32 leaves a channel unchanged or takes the source
    // in full.
    a.redMul = a.greenMul = a.blueMul = a.transLevel = a.brightMul = 32;
    return a;
}

// Turns levels from 0 to 64 into the multiplier and addend of (channel * mul + add) >> 5. Up to 32
// a level darkens; above 32 it moves the channel towards white. Level 48 gives mul 16 and add 512,
// so channel 0 becomes 16 and channel 31 stays 31 (1008 >> 5).
void SetLevels(ColourEffectCoreArgs& a, uint32_t red, uint32_t green, uint32_t blue) {
    auto apply = [](uint32_t level, uint32_t& mul, uint32_t& add) {
        mul = level <= 32 ? level : 64 - level;
        // Level 64 needs its own addend: 992 >> 5 is 31, the largest channel value, while the
        // general formula would give 1024 and so 32, which does not fit in five bits.
        add = level <= 32 ? 0 : (mul == 0 ? 992 : (32 - mul) * 32);
    };
    apply(red, a.redMul, a.redAdd);
    apply(green, a.greenMul, a.greenAdd);
    apply(blue, a.blueMul, a.blueAdd);
    // Equal levels can also be expressed as one brightness, applied to the whole pixel at once.
    // The addend is packed in the spread layout, with blue at bit 0, red at bit 10 and green at
    // bit 21. Level 40 gives mul 24 and j = 8, so 8 is added to each channel after the
    // multiplication.
    if (red == green && green == blue) {
        a.brightMul = a.redMul;
        uint32_t j = a.redAdd / 32;
        a.brightAdd = j | j << 10 | j << 21;
    }
}

// One pixel through the core of `slot` and through the generic core.
struct OnePixel {
    const char* what;
    unsigned slot;
    uint16_t source;
    uint16_t destination;
    uint32_t levels[3];  // red, green, blue channel levels
    // The source's share of the mix in 32nds; the destination gets the rest.
    uint32_t transLevel;
    int alphaByte;  // -1: no alpha plane
    int32_t color;
    uint16_t expected;
};

class PerPixelArithmetic : public testing::TestWithParam<OnePixel> {};

// Runs the same pixel through the specialised core of the slot and through the generic table,
// starting each time from a fresh source and destination. Both have to give the one expected
// value, so an error common to the two cores is caught as well as a difference between them.
TEST_P(PerPixelArithmetic, SpecialisedAndGenericCoresAgreeWithTheWorkedValue) {
    const OnePixel& c = GetParam();
    uint8_t alpha = uint8_t(c.alphaByte);
    for (const ColourEffectJumpTable* table : {&CopySpriteRGB16Jump, &TestSpriteRGB16Jump}) {
        uint16_t src = c.source, dst = c.destination;
        ColourEffectCoreArgs a = NaturalWalk(0, &src, &dst, 1, 1);
        SetLevels(a, c.levels[0], c.levels[1], c.levels[2]);
        // The generic core gets the levels through the three channel multipliers, so brightness is
        // set back to neutral for it, as it is for slots without the bright option. Both
        // assignments belong to the if.
        if (table == &TestSpriteRGB16Jump || !(c.slot & kBrightFlag)) a.brightMul = 32, a.brightAdd = 0;
        a.transLevel = c.transLevel;
        a.colorIndex = c.color;
        // The plane is attached only for real alpha bytes. 0 is one of them and keeps the
        // destination, so -1 has to stand for no plane.
        if (c.alphaByte >= 0) a.alphaStart = &alpha, a.alphaColStep = 1;
        (*table)[c.slot](a);
        EXPECT_EQ(dst, c.expected) << c.what << (table == &TestSpriteRGB16Jump ? " (generic)" : "");
    }
}

// Mixes follow (source * share + destination * (32 - share)) >> 5 for each channel, rounding down.
// White over black at 16 gives 496 >> 5 = 15 in each channel, which is 0x3DEF. Alpha and level
// multiply first: 20 * 20 >> 5 = 12, and white over black at 12 gives 11 in each channel, 0x2D6B.
// Level mapping comes before the mix: 0x5144 has channels 20, 10 and 4, which levels 16, 48 and 32
// turn into 10, 21 and 4, or 0x2AA4.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, PerPixelArithmetic,
    testing::Values(
        OnePixel{"plain copy", 0, 0x1234, 0x4321, {32, 32, 32}, 32, -1, -1, 0x1234},
        OnePixel{"levels 0, 32, 64 on white", 32, T, 0, {0, 32, 64}, 32, -1, -1, 0x03FF},
        OnePixel{"levels 0, 32, 64 on black", 32, 0, 0, {0, 32, 64}, 32, -1, -1, 0x001F},
        OnePixel{"levels 16, 48, 32 on white", 32, T, 0, {16, 48, 32}, 32, -1, -1, 0x3FFF},
        OnePixel{"levels 16, 48, 32 on black", 32, 0, 0, {16, 48, 32}, 32, -1, -1, 0x0200},
        OnePixel{"red level 24 on red", 32, 0x7C00, 0, {24, 32, 32}, 32, -1, -1, 0x5C00},
        OnePixel{"red level 63 on black", 32, 0, 0, {63, 32, 32}, 32, -1, -1, 0x7C00},
        OnePixel{"blue level 31 on blue", 32, 0x001F, 0, {32, 32, 31}, 32, -1, -1, 0x001E},
        OnePixel{"bright 24 on red", 64, 0x7C00, 0, {24, 24, 24}, 32, -1, -1, 0x5C00},
        OnePixel{"bright 16 on white", 64, T, 0, {16, 16, 16}, 32, -1, -1, 0x3DEF},
        OnePixel{"bright 33 on black", 64, 0, 0, {33, 33, 33}, 32, -1, -1, 0x0421},
        OnePixel{"bright 48 on black", 64, 0, 0, {48, 48, 48}, 32, -1, -1, 0x4210},
        OnePixel{"bright 63 on black", 64, 0, 0, {63, 63, 63}, 32, -1, -1, T},
        OnePixel{"bright 64 on black", 64, 0, 0, {64, 64, 64}, 32, -1, -1, T},
        OnePixel{"bright 31 on white", 64, T, 0, {31, 31, 31}, 32, -1, -1, 0x7BDE},
        OnePixel{"bright 40", 64, 0x7E01, 0, {40, 40, 40}, 32, -1, -1, 0x7E88},
        OnePixel{"black over white at 1", 2, 0, T, {32, 32, 32}, 1, -1, -1, 0x7BDE},
        OnePixel{"white over black at 16", 2, T, 0, {32, 32, 32}, 16, -1, -1, 0x3DEF},
        OnePixel{"white over black at 31", 2, T, 0, {32, 32, 32}, 31, -1, -1, 0x7BDE},
        OnePixel{"red over blue at 16", 2, 0x7C00, 0x001F, {32, 32, 32}, 16, -1, -1, 0x3C0F},
        OnePixel{"blue over red at 16", 2, 0x001F, 0x7C00, {32, 32, 32}, 16, -1, -1, 0x3C0F},
        OnePixel{"a channel moves down by one", 2, 0x7C1F, 0x5144, {32, 32, 32}, 1, -1, -1, 0x5124},
        OnePixel{"white over black at 8", 2, T, 0, {32, 32, 32}, 8, -1, -1, 0x1CE7},
        OnePixel{"share 0 keeps the destination", 2, 0x1234, 0x4321, {32, 32, 32}, 0, -1, -1, 0x4321},
        OnePixel{"colour black at 16 over white", 6, 0x1234, T, {32, 32, 32}, 16, -1, 0x0000, 0x3DEF},
        OnePixel{"colour green at 24 over red", 6, 0x1234, 0x7C00, {32, 32, 32}, 24, -1, 0x03E0, 0x1EE0},
        OnePixel{"solid colour", 4, 0x1234, 0, {32, 32, 32}, 32, -1, 0x03E0, 0x03E0},
        OnePixel{"alpha byte 0", 16, 0x1234, 0x4321, {32, 32, 32}, 32, 0, -1, 0x4321},
        OnePixel{"alpha byte 32", 16, 0x1234, 0x4321, {32, 32, 32}, 32, 32, -1, 0x1234},
        OnePixel{"alpha byte 16, red over blue", 16, 0x7C00, 0x001F, {32, 32, 32}, 32, 16, -1, 0x3C0F},
        OnePixel{"alpha 20 times level 20 is 12", 18, T, 0, {32, 32, 32}, 20, 20, -1, 0x2D6B},
        OnePixel{"alpha 24 times level 16 on a colour", 22, 0, 0x7C00, {32, 32, 32}, 16, 24, 0x03E0, 0x4D60},
        OnePixel{"alpha 24 on a colour", 20, 0, 0x7C00, {32, 32, 32}, 32, 24, 0x03E0, 0x1EE0},
        OnePixel{"levels 64, 0, 32 at 16", 34, 0x4210, 0, {64, 0, 32}, 16, -1, -1, 0x3C08},
        OnePixel{"mapped 0x5144", 32, 0x5144, 0, {16, 48, 32}, 32, -1, -1, 0x2AA4},
        OnePixel{"mapped 0x5144 at alpha 16", 48, 0x5144, 0x7C1F, {16, 48, 32}, 32, 16, -1, 0x5151},
        OnePixel{"mapped 0x5144 at alpha 16, level 16", 50, 0x5144, 0x7C1F, {16, 48, 32}, 16, 16, -1, 0x64B8},
        OnePixel{"mapped 0x5144 at alpha 32", 48, 0x5144, 0x7C1F, {16, 48, 32}, 32, 32, -1, 0x2AA4},
        OnePixel{"bright 40 at level 8", 66, 0x7E01, 0x03EA, {40, 40, 40}, 8, -1, -1, 0x1F89},
        OnePixel{"bright 40 at alpha 16", 80, 0x7E01, 0x03EA, {40, 40, 40}, 32, 16, -1, 0x3F29},
        OnePixel{"bright 40 at alpha 16, level 16", 82, 0x7E01, 0x03EA, {40, 40, 40}, 16, 16, -1, 0x1F89},
        OnePixel{"bright 40 at alpha 31, level 31", 82, 0x7E01, 0x03EA, {40, 40, 40}, 31, 31, -1, 0x7688},
        OnePixel{"bright 64 at alpha 16 over black", 80, 0x1234, 0, {64, 64, 64}, 32, 16, -1, 0x3DEF},
        OnePixel{"bright 16 on white at alpha 16", 80, T, 0, {16, 16, 16}, 32, 16, -1, 0x1CE7}));

// Which modes each core draws: 0-2, 3 only with a lookup table, 16-19 only
// with a mask. The generic core draws 0-3 and 16-19 (without a mask, 16-19
// as 0-3).
TEST(ColourEffectCores, EachCoreDrawsExactlyItsModes) {
    uint16_t lookup[32768];
    // Every entry differs from its index, and the entry for 0x1234 is 0x1615, neither transparent
    // nor equal to the destination.
    for (int i = 0; i < 32768; i++) lookup[i] = uint16_t(i ^ 0x0421);
    uint8_t alpha = 32;
    uint16_t mask = T;
    for (unsigned slot = 0; slot < kColourEffectSlots; slot++) {
        if (!IsRealColourEffectSlot(slot)) continue;
        for (int mode = -1; mode <= 20; mode++) {
            // The two pixels differ, so a changed destination shows that the core drew.
            uint16_t src = 0x1234, dst = 0x4321;
            ColourEffectCoreArgs a = NaturalWalk(mode, &src, &dst, 1, 1);
            // Each option in the slot gets an input that still changes the pixel: full alpha, a
            // darkening multiplier, or a share of 31. A core that leaves the destination alone is
            // then refusing the mode.
            if (slot & kMaskFlag) a.maskStart = &mask;
            if (slot & kLookupFlag) a.lookupTable = lookup;
            if (slot & kColorFlag) a.colorIndex = 0x0F0F;
            if (slot & kAlphaFlag) a.alphaStart = &alpha;
            if (slot & kMappingFlag) a.redMul = 16;
            if (slot & kBrightFlag) a.brightMul = a.redMul = a.greenMul = a.blueMul = 16;
            if (slot & kTransFlag) a.transLevel = 31;
            bool inverted = mode & 16;
            // The core reads the mask through the pointer set above, so changing the variable here
            // reaches it. The value is put back after the call for the next mode.
            if (inverted) mask = 0;  // let inverted modes pass the mask test
            CopySpriteRGB16Jump[slot](a);
            mask = T;
            bool draws = colour_effect::DrawsMode(colour_effect::OptionsOfSlot(slot), mode);
            EXPECT_EQ(dst != 0x4321, draws) << "slot " << slot << " mode " << mode;
        }
    }
    for (int mode = -1; mode <= 20; mode++) {
        uint16_t src = 0x1234, dst = 0x4321;
        ColourEffectCoreArgs a = NaturalWalk(mode, &src, &dst, 1, 1);
        // Slot 0 of the generic table is used for every mode, here with no mask, lookup or other
        // option.
        TestSpriteRGB16Jump[0](a);
        bool draws = (mode >= 0 && mode <= 3) || (mode >= 16 && mode <= 19);
        EXPECT_EQ(dst != 0x4321, draws) << "generic, mode " << mode;
    }
}

// The mode tests, the mask polarity and the lookup: over a row of pixels,
// each combination of transparent and opaque source, destination and mask.
TEST(ColourEffectCores, ModeTestsLookAtTheSourceBeforeTheLookupExceptInMode3) {
    // Pixel 0 is opaque with a transparent entry, pixel 1 the reverse, pixel 2 has a transparent
    // destination, and pixel 3 is the one whose mask is 0. In mode 1 pixel 0 is drawn, although
    // its result is T, and pixel 1 is skipped; mode 3 looks at the entry and does the opposite.
    // Mode 2 also skips pixel 2 because of its destination. Modes 16 and 19 reverse the mask, so
    // only pixel 3 changes.
    uint16_t lookup[32768];
    for (int i = 0; i < 32768; i++) lookup[i] = uint16_t(i + 1);
    lookup[0x0100] = T;  // an opaque pixel whose entry is transparent
    lookup[T] = 0x0005;  // a transparent pixel whose entry is opaque
    const uint16_t src[4] = {0x0100, T, 0x0200, 0x0200};
    const uint16_t before[4] = {0x0001, 0x0001, T, 0x0001};
    const uint16_t mask[4] = {T, T, T, 0x0000};
    struct Case {
        int mode;
        uint16_t expected[4];
    } cases[] = {
        {0, {T, 0x0005, 0x0201, 0x0001}},  {1, {T, 0x0001, 0x0201, 0x0001}},
        {2, {T, 0x0001, T, 0x0001}},       {3, {0x0001, 0x0005, 0x0201, 0x0001}},
        {16, {0x0001, 0x0001, T, 0x0201}}, {19, {0x0001, 0x0001, T, 0x0201}},
    };
    for (const Case& c : cases) {
        for (const ColourEffectJumpTable* table : {&CopySpriteRGB16Jump, &TestSpriteRGB16Jump}) {
            uint16_t dst[4] = {before[0], before[1], before[2], before[3]};
            ColourEffectCoreArgs a = NaturalWalk(c.mode, src, dst, 4, 1);
            a.lookupTable = lookup;
            a.maskStart = mask;
            (*table)[kLookupFlag | kMaskFlag](a);
            for (int i = 0; i < 4; i++)
                EXPECT_EQ(dst[i], c.expected[i]) << "mode " << c.mode << " pixel " << i;
        }
    }
}

// The table holds the 32,768 colours; a source pixel with bit 15 set reads
// the entry of its colour bits instead of running past the table's end.
TEST(ColourEffectCores, SourcePixelsWithBit15StayInsideTheLookupTable) {
    std::vector<uint16_t> lookup(32768);
    for (int i = 0; i < 32768; i++) lookup[i] = uint16_t(i ^ 0x0F0F);
    // Without bit 15 these are entries 0x0005 and 0x7FFF, the latter being the last one. Neither
    // entry holds T, so mode 3 draws both.
    const uint16_t src[2] = {0x8005, 0xFFFF};
    for (const ColourEffectJumpTable* table : {&CopySpriteRGB16Jump, &TestSpriteRGB16Jump}) {
        uint16_t dst[2] = {};
        ColourEffectCoreArgs a = NaturalWalk(3, src, dst, 2, 1);
        a.lookupTable = lookup.data();
        (*table)[kLookupFlag](a);
        EXPECT_EQ(dst[0], 0x0005 ^ 0x0F0F);
        EXPECT_EQ(dst[1], 0x7FFF ^ 0x0F0F);
    }
}

// The source pointer is null, so any read of it would fail. colStep is 0 as well, so the walk does
// not move that pointer.
TEST(ColourEffectCores, ColourCoresInMode0FillWithoutReadingTheSource) {
    uint16_t dst[6] = {1, 2, 3, 4, 5, 6};
    ColourEffectCoreArgs a = NaturalWalk(0, nullptr, dst, 3, 2);
    a.colorIndex = 0x0421;
    a.colStep = 0;
    CopySpriteRGB16Jump[kColorFlag](a);
    for (uint16_t p : dst) EXPECT_EQ(p, 0x0421);
}

// Source and destination the same pixels: each opaque pixel is replaced by
// its table entry exactly once.
TEST(ColourEffectCores, InPlaceRecolouringReplacesEachPixelOnce) {
    uint16_t lookup[32768];
    // Each entry is the next colour, so a pixel that went through the table twice would come out 2
    // higher instead of 1.
    for (int i = 0; i < 32768; i++) lookup[i] = uint16_t((i + 1) & 0x7FFF);
    uint16_t pixels[12] = {0, 1, T, 3, 4, 5, T, 7, 8, 9, 10, 11};
    uint16_t expected[12];
    for (int i = 0; i < 12; i++) expected[i] = pixels[i] == T ? T : uint16_t(pixels[i] + 1);
    for (unsigned slot : {unsigned(kLookupFlag), unsigned(kLookupFlag | kMappingFlag)}) {
        uint16_t image[12];
        std::copy(pixels, pixels + 12, image);
        // Source and destination are the same array. Mode 1 leaves the transparent pixels as they
        // are.
        ColourEffectCoreArgs a = NaturalWalk(1, image, image, 4, 3);
        a.lookupTable = lookup;
        if (slot & kMappingFlag) a.redMul = 31, a.redAdd = 32;  // level 33 on red keeps 0-31 within one step
        CopySpriteRGB16Jump[slot](a);
        for (int i = 0; i < 12; i++) {
            uint16_t want = expected[i];
            // The levels apply to the looked-up colour, not to the source. These colours have no
            // red, so red becomes (0 * 31 + 32) >> 5 = 1: source 4 is looked up as 5 and ends as
            // 0x0405. Green and blue, the low ten bits, stay the same.
            if ((slot & kMappingFlag) && want != T) {
                uint32_t red = (want >> 10) & 31;
                want = uint16_t((want & 0x03FF) | ((red * 31 + 32) >> 5) << 10);
            }
            EXPECT_EQ(image[i], want) << "slot " << slot << " pixel " << i;
        }
    }
}

// The walk: rows from dstStart until dstEnd, the source by colStep and
// rowStep, the mask one pixel per destination pixel, the alpha plane with the
// source; alphStart holds each row's first alpha position.
TEST(ColourEffectCores, UnscaledWalkFollowsTheStepsAndKeepsTheAlphaRowStart) {
    // A 3 x 2 source read turned a quarter clockwise onto a 2 x 3 destination
    // inside a wider destination row.
    const uint16_t src[6] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    const uint8_t alpha[6] = {32, 32, 32, 32, 32, 32};
    uint16_t dst[3 * 4 + 1] = {};  // dstEnd is the pixel after the last row
    const uint16_t mask[3 * 5] = {T, 0, T, T, T, T, T, T, T, T, T, T, T, T, T};
    // The walk starts at the lower left source pixel, 4. Two steps of -3 read 4 and 1 and leave
    // the pointer 6 back; the row step of 7 then lands on 5, one to the right of the row's start.
    // The rows read 4 1, 5 2 and 6 3.
    ColourEffectCoreArgs a = NaturalWalk(0, src + 3, dst + 1, 2, 3);
    a.colStep = -3;
    a.rowStep = 3 * 2 + 1;
    a.dstRowPixels = 4;
    a.dstEnd = dst + 1 + 4 * 3;
    a.maskStart = mask;
    // Mask rows are 5 pixels long, unlike the 4 of the destination, so the mask needs its own row
    // step. Its one zero hides the second pixel of the first row.
    a.maskRowPixels = 5;
    a.alphaStart = alpha + 3;
    a.alphaColStep = -3;
    a.alphaRowStep = 7;
    CopySpriteRGB16Jump[kAlphaFlag | kMaskFlag](a);
    const uint16_t expected[3 * 4] = {0, 0x04, 0, 0, 0, 0x05, 0x02, 0, 0, 0x06, 0x03, 0};
    for (int i = 0; i < 12; i++) EXPECT_EQ(dst[i], expected[i]) << "pixel " << i;
    // The last row starts at source pixel 5, and the alpha plane takes the same steps.
    EXPECT_EQ(alphStart, alpha + 5);
}

TEST(ColourEffectCores, NothingIsDrawnWithoutRowsOrColumns) {
    uint16_t src[4] = {1, 2, 3, 4}, dst[4] = {};
    ColourEffectCoreArgs a = NaturalWalk(0, src, dst, 2, 2);
    // End equal to start means no rows, so the row test has to come before the first pixel.
    a.dstEnd = dst;
    CopySpriteRGB16Jump[0](a);
    TestSpriteRGB16Jump[0](a);
    // Built anew so that the missing columns alone stop the drawing; the rows are there again.
    a = NaturalWalk(0, src, dst, 2, 2);
    a.visibleWidth = 0;
    CopySpriteRGB16Jump[0](a);
    TestSpriteRGB16Jump[0](a);
    for (uint16_t p : dst) EXPECT_EQ(p, 0);
}

TEST(ColourEffectCores, EveryStubAlertsWithItsOwnNameAndDrawsNothing) {
    int stubs = 0;
    for (unsigned slot = 0; slot < kColourEffectSlots; slot++) {
        if (IsRealColourEffectSlot(slot)) continue;
        stubs++;
        uint16_t src = 1, dst = 2;
        ColourEffectCoreArgs a = NaturalWalk(0, &src, &dst, 1, 1);
        // Output is captured separately for each slot, so each alert is matched with its own
        // slot's name. A capture has to be collected before the next one starts.
        testing::internal::CaptureStderr();
        CopySpriteRGB16Jump[slot](a);
        std::string text = testing::internal::GetCapturedStderr();
        EXPECT_EQ(text, std::string(colour_effect::MakeCoreName("COPY16", slot, true).View()) + "\n");
        EXPECT_EQ(dst, 2);
    }
    // Fixes the number of stubs, so a slot that changes between real and stub is noticed even
    // though the loop above would accept it.
    EXPECT_EQ(stubs, 72);
    testing::internal::CaptureStderr();
    uint16_t pixel = 0;
    ColourEffectCoreArgs a = NaturalWalk(0, &pixel, &pixel, 1, 1);
    // Slot 12 combines lookup and colour. Its text is written out in full here, which checks the
    // name format without relying on MakeCoreName.
    CopySpriteRGB16Jump[12](a);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "COPY16___bright___mapping___alpha_X_lookup_X_color___trans___mask_UNUSED\n");
}

}  // namespace
