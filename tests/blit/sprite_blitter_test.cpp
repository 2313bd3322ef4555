/*
 * Draws small sprites through the blit entry points and compares the destination pixel by pixel,
 * or counts how many pixels left their background value. The dispatch tests follow a call from its
 * options (mode, colour, lookup table, mask, clip, turns) to what ends up drawn; the jump table
 * tests go one level down and check how the slots of cores are named and filled. Scaled blits
 * depend on one shared scale table, so the tests that scale call InitScaleTable first, and the
 * test that disposes of the table sets it up again before it ends.
 */
#include "engine/blit/sprite_blitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_core_contract.h"
#include "sprite_test_maps.h"

namespace {

// The transparent value at 16 bits. The comparison takes in all 16 bits, so 0xFFFF, which differs
// only in bit 15, counts as opaque.
constexpr uint16_t T16 = 0x7FFF;

// A 16-bit source whose pixels name their position: 100 x row + column + 1.
void FillNumbered(TestPixMap<uint16_t>& map) {
    // Numbers start at 1 and stay distinct while a row has at most 100 pixels. In the maps used
    // here they never equal the background: 20 x 10 gives 1 to 920 over background 0, and 4 x 4
    // gives 1-4, 101-104, 201-204 and 301-304 over background 9.
    for (int y = 0; y < MapHeight(map); ++y)
        for (int x = 0; x < MapWidth(map); ++x) map.at(x, y) = uint16_t(100 * y + x + 1);
}

// A pixel drawn in the background's own value goes uncounted, so the sources must avoid that value
// for the count to mean "pixels drawn".
int CountChanged(const std::vector<uint16_t>& pixels, uint16_t background) {
    int changed = 0;
    for (uint16_t p : pixels) changed += p != background;
    return changed;
}

}  // namespace

TEST(SpriteDispatch, QuarterTurnsDecideWhichSizesMatch) {
    TestPixMap<uint16_t> src(20, 10, 0), dst(30, 30, 0);
    FillNumbered(src);
    // Rects list top, left, bottom, right: the source is 20 wide and 10 high, the destination 10
    // wide and 20 high. Unscaled copying needs equal sizes after turning, so zero turns draw
    // nothing and one turn fills 10 x 20 = 200 pixels.
    const Rect srcRect{0, 0, 10, 20};
    const Rect dstRect{0, 0, 20, 10};
    CopySprite(src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, nullptr, 0, -1, nullptr, nullptr, 0,
               0, 0, nullptr);
    EXPECT_EQ(CountChanged(dst.pixels, 0), 0);
    CopySprite(src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, nullptr, 0, -1, nullptr, nullptr, 0,
               0, 1, nullptr);
    EXPECT_EQ(CountChanged(dst.pixels, 0), 200);
    // Turned clockwise: the destination's top row is the source's left
    // column read upwards.
    EXPECT_EQ(dst.at(0, 0), src.at(0, 9));
    // The top row reads 901, 801 and so on down to 1, so its right end is the source's top left
    // pixel. The bottom row does the same for source column 19 and ends at 20.
    EXPECT_EQ(dst.at(9, 0), src.at(0, 0));
    EXPECT_EQ(dst.at(9, 19), src.at(19, 0));
}

TEST(SpriteDispatch, WorkedExampleOfAQuarterTurn) {
    // 3 x 2 source in rows of 10 pixels, turned once onto 2 x 3.
    TestPixMap<uint16_t> src(3, 2, 0, 3 + 7), dst(2, 3, 0);
    // The source lines are 1 2 3 and 101 102 103. Reading a column upwards has to step back a
    // whole row of 10 pixels, not the 3 visible ones, or the padding would show up in the result.
    FillNumbered(src);
    const Rect srcRect{0, 0, 2, 3}, dstRect{0, 0, 3, 2};
    CopySprite16(src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, nullptr, 0, -1, nullptr, nullptr, 0,
                 0, 1, nullptr);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<uint16_t>{101, 1}));
    EXPECT_EQ(RowOf(dst, 1), (std::vector<uint16_t>{102, 2}));
    EXPECT_EQ(RowOf(dst, 2), (std::vector<uint16_t>{103, 3}));
}

TEST(SpriteDispatch, OptionFolding) {
    TestPixMap<uint16_t> src(4, 1, 0), dst(4, 1, 9), mask(4, 1, T16);
    src.pixels = {1, T16, 3, 0xFFFF};
    std::vector<uint16_t> lookup(0x8000);
    for (int i = 0; i < 0x8000; ++i) lookup[i] = uint16_t(i + 1000);
    // Source pixel 3 is opaque itself but looks up to the transparent value, which tells a test of
    // the source apart from a test of its lookup.
    lookup[3] = T16;
    lookup[5] = 555;
    const Rect r{0, 0, 1, 4};
    mask.at(1, 0) = 0;

    // Mode 3 without a lookup table draws like mode 1.
    CopySprite16(src.handle(), dst.handle(), nullptr, &r, &r, nullptr, 3, -1, nullptr, nullptr, 0, 0, 0,
                 nullptr);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<uint16_t>{1, 9, 3, 0xFFFF}));
    // Mode 19 without a lookup table like mode 17: only where the mask is
    // not transparent (column 1), and there the source is.
    dst.pixels.assign(4, 9);
    CopySprite16(src.handle(), dst.handle(), mask.handle(), &r, &r, nullptr, 19, -1, nullptr, nullptr, 0, 0,
                 0, nullptr);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<uint16_t>{9, 9, 9, 9}));
    // A lookup table and colour 5: every drawn pixel is lookup[5], and mode
    // 3 acts as mode 1 (the source, not its lookup, is tested).
    dst.pixels.assign(4, 9);
    CopySprite16(src.handle(), dst.handle(), nullptr, &r, &r, nullptr, 3, 5, lookup.data(), nullptr, 0, 0, 0,
                 nullptr);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<uint16_t>{555, 9, 555, 555}));
    // The lookup table alone in mode 3: skipped where lookup(s) is T; a
    // pixel with bit 15 set looks up its colour.
    dst.pixels.assign(4, 9);
    CopySprite16(src.handle(), dst.handle(), nullptr, &r, &r, nullptr, 3, -1, lookup.data(), nullptr, 0, 0, 0,
                 nullptr);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<uint16_t>{1001, uint16_t(T16 + 1000), 9, uint16_t(T16 + 1000)}));
}

TEST(SpriteDispatch, BlendTableIsIgnoredAtSixteenBits) {
    TestPixMap<uint16_t> src(3, 1, 0), dst(3, 1, 9);
    src.pixels = {1, 2, 3};
    // Long enough for an index of source x 256 + destination: source 3 over destination 9 gives
    // 777, the last of the 778 entries. A blit that used the table would leave 77 instead of the
    // source pixel.
    const std::vector<uint16_t> blend(3 * 256 + 10, 77);
    const Rect r{0, 0, 1, 3};
    CopySprite(src.handle(), dst.handle(), nullptr, &r, &r, nullptr, 0, -1, nullptr, blend.data(), 0, 0, 0,
               nullptr);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<uint16_t>{1, 2, 3}));
}

TEST(SpriteDispatch, NothingVisibleReadsNothing) {
    UnreadablePixMap<uint16_t> src(8, 8), mask(8, 8);
    TestPixMap<uint16_t> dst(8, 8, 9);
    const Rect srcRect{0, 0, 8, 8};
    const Rect dstRect{0, 0, 8, 8};
    const Rect outside{20, 20, 30, 30};
    // Starts at column 8, the first one past the 8-pixel-wide destination, so even without a clip
    // no column is left to draw.
    const Rect beside{0, 8, 8, 16};
    // Needed for the scaled call to prove anything, since without the table it would draw nothing
    // whatever the rectangles.
    InitScaleTable();
    for (SpriteBlitFunction* blit : {&CopySprite, &ScaleSprite, &TestSprite16}) {
        blit(src.handle(), dst.handle(), mask.handle(), &srcRect, &dstRect, &outside, 0, -1, nullptr, nullptr,
             0, 0, 0, nullptr);
        blit(src.handle(), dst.handle(), mask.handle(), &srcRect, &beside, nullptr, 0, -1, nullptr, nullptr,
             0, 0, 0, nullptr);
    }
    EXPECT_EQ(CountChanged(dst.pixels, 9), 0);
}

TEST(SpriteDispatch, ColourWithoutMaskInModeZeroNeverReadsTheSource) {
    UnreadablePixMap<uint16_t> src(4, 4);
    TestPixMap<uint16_t> dst(6, 6, 0);
    const Rect srcRect{0, 0, 4, 4};
    const Rect dstRect{1, 1, 5, 5};
    InitScaleTable();
    CopySprite(src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, nullptr, 0, 0x1234, nullptr, nullptr,
               1, 0, 3, nullptr);
    EXPECT_EQ(CountChanged(dst.pixels, 0), 16);
    const Rect bigger{0, 0, 6, 6};
    ScaleSprite(src.handle(), dst.handle(), nullptr, &srcRect, &bigger, nullptr, 0, 0x4321, nullptr, nullptr,
                0, 1, 1, nullptr);
    // Counted against the colour itself: zero means that all 36 pixels hold 0x4321.
    EXPECT_EQ(CountChanged(dst.pixels, 0x4321), 0);
}

TEST(SpriteDispatch, ClippedSpriteTrimsItsMaskByTheSameAmounts) {
    // A 4 x 4 sprite half outside the clip on the left and the top; the
    // mask, placed elsewhere with maskRect, is read from the same offsets.
    TestPixMap<uint16_t> src(4, 4, 0), dst(10, 10, 9), mask(20, 20, 0);
    FillNumbered(src);
    const Rect srcRect{0, 0, 4, 4};
    const Rect dstRect{2, 3, 6, 7};
    // Cuts two rows and two columns off the sprite, leaving destination rows 4-5 and columns 5-6,
    // which show source rows 2-3 and columns 2-3.
    const Rect clip{4, 5, 10, 10};
    const Rect maskRect{10, 12, 14, 16};
    // Open the mask only under source column 2 of row 3 and column 3 of row 2.
    mask.at(12 + 2, 10 + 3) = T16;
    // In mode 0 a mask pixel lets the sprite through where it is transparent; the zeros elsewhere
    // block it. Had the mask not been trimmed by two as well, these openings would land on other
    // pixels or be clipped away.
    mask.at(12 + 3, 10 + 2) = T16;
    CopySprite16(src.handle(), dst.handle(), mask.handle(), &srcRect, &dstRect, &clip, 0, -1, nullptr,
                 nullptr, 0, 0, 0, &maskRect);
    EXPECT_EQ(CountChanged(dst.pixels, 9), 2);
    EXPECT_EQ(dst.at(5, 5), src.at(2, 3));
    EXPECT_EQ(dst.at(6, 4), src.at(3, 2));
}

TEST(SpriteDispatch, MaskPolarityAndModesOutsideTheTable) {
    TestPixMap<uint16_t> src(4, 1, 0), dst(4, 1, 0), mask(4, 1, 0);
    src.pixels = {1, 2, 3, 4};
    mask.pixels = {T16, 0, 0xFFFF, T16};
    const Rect r{0, 0, 1, 4};
    struct Case {
        int32_t mode;
        bool withMask;
        std::vector<uint16_t> expected;
    };
    // Mode 0 draws where the mask is transparent (columns 0 and 3) and mode 16 where it is not,
    // 0xFFFF included. Modes 4, 20 and -1 have no rule and draw nothing, and neither do 16 and 17
    // when there is no mask to test.
    const Case cases[] = {
        {0, true, {1, 0, 0, 4}},   {16, true, {0, 2, 3, 0}},  {4, true, {0, 0, 0, 0}},
        {4, false, {0, 0, 0, 0}},  {20, true, {0, 0, 0, 0}},  {-1, false, {0, 0, 0, 0}},
        {16, false, {0, 0, 0, 0}}, {17, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        dst.pixels.assign(4, 0);
        CopySprite16(src.handle(), dst.handle(), c.withMask ? mask.handle() : nullptr, &r, &r, nullptr,
                     c.mode, -1, nullptr, nullptr, 0, 0, 0, nullptr);
        EXPECT_EQ(RowOf(dst, 0), c.expected) << "mode " << c.mode << " mask " << c.withMask;
    }
    // The generic core draws modes 16-19 without a mask as 0-3.
    dst.pixels.assign(4, 0);
    TestSprite16(src.handle(), dst.handle(), nullptr, &r, &r, nullptr, 16, -1, nullptr, nullptr, 0, 0, 0,
                 nullptr);
    EXPECT_EQ(RowOf(dst, 0), (std::vector<uint16_t>{1, 2, 3, 4}));
}

TEST(SpriteDispatch, CallsOutsideTheContractDrawNothing) {
    TestPixMap<uint16_t> src(4, 4, 0), dst(8, 8, 9), mask(2, 2, T16);
    TestPixMap<uint8_t> src8(4, 4, 1);
    FillNumbered(src);
    const Rect srcRect{0, 0, 4, 4};
    const Rect pastEdge{1, 1, 5, 5};
    // Square like the source, so the sizes agree at any quarter turn and the case with five turns
    // can only be turned down for its turn count.
    const Rect dstRect{0, 0, 4, 4};
    const Rect flat{0, 0, 0, 4};
    const Rect inverted{4, 0, 0, 4};
    InitScaleTable();
    struct Case {
        const char* what;
        SpriteBlitFunction* blit;
        PixMapHandle src, dst, mask;
        const Rect *srcRect, *dstRect;
        int8_t turns;
    };
    const Case cases[] = {
        {"nil destination", &CopySprite, src.handle(), nullptr, nullptr, &srcRect, &dstRect, 0},
        {"nil destination, scaled", &ScaleSprite, src.handle(), nullptr, nullptr, &srcRect, &dstRect, 0},
        {"nil source", &CopySprite, nullptr, dst.handle(), nullptr, &srcRect, &dstRect, 0},
        {"source past its map", &CopySprite, src.handle(), dst.handle(), nullptr, &pastEdge, &dstRect, 0},
        {"source of another depth", &CopySprite, src8.handle(), dst.handle(), nullptr, &srcRect, &dstRect, 0},
        {"mask smaller than the sprite", &CopySprite, src.handle(), dst.handle(), mask.handle(), &srcRect,
         &dstRect, 0},
        {"five quarter turns", &CopySprite, src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, 5},
        {"negative turns", &ScaleSprite, src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, -1},
        {"empty source, scaled", &ScaleSprite, src.handle(), dst.handle(), nullptr, &flat, &dstRect, 0},
        {"inverted source, scaled", &ScaleSprite, src.handle(), dst.handle(), nullptr, &inverted, &dstRect,
         0},
        {"16-bit dispatcher, 8-bit maps", &CopySprite16, src8.handle(), src8.handle(), nullptr, &srcRect,
         &dstRect, 0},
    };
    for (const Case& c : cases) {
        c.blit(c.src, c.dst, c.mask, c.srcRect, c.dstRect, nullptr, 0, -1, nullptr, nullptr, 0, 0, c.turns,
               nullptr);
        EXPECT_EQ(CountChanged(dst.pixels, 9), 0) << c.what;
    }
    // The last case uses the 8-bit map as source and destination, so its pixels must all still be
    // 1. They are widened to 16 bits only to suit CountChanged.
    EXPECT_EQ(CountChanged(std::vector<uint16_t>(src8.pixels.begin(), src8.pixels.end()), 1), 0);

    // Without its table a scaled blit draws nothing.
    DisposeScaleTable();
    // The same rectangles are valid for a scaled blit, so the missing table is the only reason
    // nothing appears.
    ScaleSprite(src.handle(), dst.handle(), nullptr, &srcRect, &dstRect, nullptr, 0, -1, nullptr, nullptr, 0,
                0, 0, nullptr);
    EXPECT_EQ(CountChanged(dst.pixels, 9), 0);
    // The table is shared by the whole process, so it is put back for whatever test runs next.
    InitScaleTable();
}

TEST(SpriteJumpTables, SlotsCarryTheirNames) {
    // The slot number is a set of option bits: lookup 8, colour 4, trans 2, mask 1. Slot 9 is 8 +
    // 1, lookup and mask; slot 6 is 4 + 2, colour and trans; slot 13 is 8 + 4 + 1, a pairing of
    // lookup and colour that is marked unused.
    EXPECT_STREQ(CopySprite8Jump[0].name, "COPY8___lookup___color___trans___mask");
    EXPECT_STREQ(CopySprite8Jump[9].name, "COPY8_X_lookup___color___trans_X_mask");
    EXPECT_STREQ(ScaleSprite32Jump[6].name, "SCALE32___lookup_X_color_X_trans___mask");
    EXPECT_STREQ(CopySprite16Jump[13].name, "COPY16_X_lookup_X_color___trans_X_mask_UNUSED");
    for (const SpriteJumpTable<uint16_t>* table :
         {&CopySprite16Jump, &ScaleSprite16Jump, &TestSprite16Jump}) {
        for (int slot = 0; slot < kJumpTableSlots; ++slot) {
            // Slots from kPlainSpriteSlots upwards hold a null core at 16 bits, so they must not
            // be called. The generic table repeats a single name through its plain slots, because
            // one core serves every option set there.
            EXPECT_EQ((*table)[slot].core != nullptr, slot < kPlainSpriteSlots) << slot;
            if (table == &TestSprite16Jump && slot < kPlainSpriteSlots) {
                EXPECT_STREQ((*table)[slot].name, "TEST16___lookup___color___trans___mask");
            }
        }
    }
}

// The stubs of slots 12-15 (lookup table and colour together) name
// themselves in an alert and touch no pixel.
template <class Pixel>
void ExpectStubsAlert(const SpriteJumpTable<Pixel>& table) {
    // No pixel pointers are filled in, as a stub has no use for them.
    SpriteCoreArgs<Pixel> args{};
    args.mode = 0;
    args.visibleWidth = 1;
    for (int slot = 12; slot < 16; ++slot) {
        // Capturing has to begin before the call, since the stub writes its alert to stderr. The
        // exact comparison allows one line with the slot's name and nothing more.
        testing::internal::CaptureStderr();
        table[slot].core(args);
        const std::string text = testing::internal::GetCapturedStderr();
        EXPECT_EQ(text, std::string(table[slot].name) + "\n");
        EXPECT_NE(text.find("_UNUSED"), std::string::npos);
    }
}

// TestSprite16Jump is left out because the name in its plain slots does not contain _UNUSED.
TEST(SpriteJumpTables, StubsShowTheirOwnName) {
    ExpectStubsAlert(CopySprite8Jump);
    ExpectStubsAlert(CopySprite16Jump);
    ExpectStubsAlert(CopySprite32Jump);
    ExpectStubsAlert(ScaleSprite8Jump);
    ExpectStubsAlert(ScaleSprite16Jump);
    ExpectStubsAlert(ScaleSprite32Jump);
}
