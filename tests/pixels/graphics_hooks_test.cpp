/*
 * Exercises the table of replaceable graphics calls, the stack of saved ports and the plain pixel
 * copies. Calls such as CreatePixMap and IsFullScreen go through a slot in JXEL when it is filled
 * and fall back to a simple default when it is empty. The hook tests therefore begin with blank
 * slots, while the port and copy tests use no fixture. The copies run on small maps whose memory
 * the test owns, so whole buffers can be compared, including the pixels that must stay untouched.
 */
#include "engine/pixels/graphics_hooks.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/pixels/pixel_copies.h"
#include "engine/pixels/port_stack.h"
#include "engine/display/game_window.h"
#include "support/fatal_error.h"
#include "support/kept_graphics_slots.h"
#include "support/kept_value.h"

namespace {
// Each test starts with every slot empty, and the slots and the game window
// are put back as they were found.
class GraphicsHooksTest : public testing::Test {
protected:
    // Runs after the members below are constructed, so they have already recorded the slots and
    // window that this line wipes.
    void SetUp() override { JXEL = GraphicsHooks{}; }

private:
    KeptGraphicsSlots foundSlots;
    Kept<WindowRef> foundWindow{mainWIND};
};

TEST_F(GraphicsHooksTest, EmptySlotsFallBackToPlainDefaults) {
    EXPECT_EQ(IsFullScreen(), 0);
    EXPECT_EQ(GetPixMapGWorld(nullptr), nullptr);
    EXPECT_EQ(AllEventsEnabled(), 0);
    EXPECT_EQ(NormBright(), 0);
    struct Case {
        int8_t depth;
        int16_t pixelSize;
    } cases[] = {{1, 16}, {8, 16}, {16, 16}, {24, 32}, {32, 32}};
    // The fallback knows two pixel sizes: depths up to 16 get 16 bits, 24 and 32 get 32. It moves
    // the bounds to the origin, so {10, 20, 13, 25} becomes three rows of five pixels, and it does
    // not pad rows: 10 or 20 bytes each.
    for (const Case& c : cases) {
        PixMapHandle map = nullptr;
        Rect bounds{10, 20, 13, 25};
        ASSERT_EQ(CreatePixMap(c.depth, &map, &bounds, 0, 0, 1), 0);
        EXPECT_EQ((*map)->pixelSize, c.pixelSize);
        EXPECT_EQ((*map)->bounds, (Rect{0, 0, 3, 5}));
        EXPECT_EQ(PixMapStride(*map), 5u * c.pixelSize / 8);
        EXPECT_EQ(static_cast<uint8_t*>((*map)->baseAddr)[0], 0xFF);  // erased to white
        DestroyPixMap(&map);
        EXPECT_EQ(map, nullptr);
    }
}

TEST_F(GraphicsHooksTest, SlotsAreCalledAndAFlushSlotHoldingItselfIsNot) {
    // Static because a lambda stored in a slot cannot capture; the address of `window` below
    // serves only as a recognisable value.
    static std::vector<WindowRef> flushed;
    int window = 0;
    mainWIND = reinterpret_cast<WindowRef>(&window);
    JXEL.FlushToScreen = [](WindowRef w) { flushed.push_back(w); };
    JXEL.IsFullScreen = []() -> uint8_t { return 7; };
    // A null window stands for the game window, so the slot receives mainWIND.
    FlushToScreen(nullptr);
    EXPECT_EQ(flushed, std::vector<WindowRef>{mainWIND});
    // The slot answers 7, and the wrapper reduces any nonzero answer to 1.
    EXPECT_EQ(IsFullScreen(), 1);
    JXEL.FlushToScreen = FlushToScreen;
    FlushToScreen(nullptr);  // no endless recursion
    EXPECT_EQ(flushed.size(), 1u);
}

TEST(PortStack, SavesAndRestoresTheCurrentPortUpTo128Deep) {
    GWorldPtr world = nullptr;
    Rect bounds{0, 0, 4, 4};
    ASSERT_EQ(NewGWorld(&world, 16, &bounds, nullptr, nullptr, 0), 0);
    CGrafPtr port = nullptr;
    EXPECT_FALSE(GetOldPort(&port));
    SetGWorld(nullptr, nullptr);
    PushPort();
    SetPort_(world, nullptr);
    // The saved port is itself null here, so only the return value tells a saved null port from an
    // empty stack.
    EXPECT_TRUE(GetOldPort(&port));
    EXPECT_EQ(port, nullptr);
    PopPort();
    GetGWorld(&port, nullptr);
    EXPECT_EQ(port, nullptr);

    for (int i = 0; i < 128; i++) PushPort();
    EXPECT_EQ(PortStackSize(), 128);
    std::string text;
    EXPECT_TRUE(EndsInFatalError([] { PushPort(); }, &text));
    EXPECT_EQ(text, "Error:  GWorld stack is full!\n");
    // Exactly 128 pops succeed before the stack reports empty, so the refused push above left
    // nothing behind.
    for (int i = 0; i < 128; i++) PopPort();
    EXPECT_TRUE(EndsInFatalError([] { PopPort(); }, &text));
    EXPECT_EQ(text, "Error:  GWorld stack is empty!\nPopPort()\n");
    DisposeGWorld(world);
}

// An 8-bit or 1-bit pixel map over a vector, bounds at the origin.
struct TestMap {
    // The row size is given apart from the width so that rows can have spare bytes: the 48-pixel
    // one-bit map below needs 6 and gets 8.
    TestMap(int16_t width, int16_t height, int16_t depth, uint16_t rowBytes)
        : pixels(size_t(height) * rowBytes),
          map{pixels.data(), uint16_t(rowBytes | kPixMapRowBytesFlag), Rect{0, 0, height, width}, depth,
              nullptr},
          master(&map) {}
    // Must be declared before `map`, which takes its address while being constructed. `master`
    // points into the object too, so a copied TestMap would still refer to the original.
    std::vector<uint8_t> pixels;
    PixMap map;
    PixMap* master;
    PixMapHandle handle() { return &master; }
};

TEST(PixelCopies, FlipMirrorsRowsAndKeepsTheMiddleColumn) {
    std::vector<uint16_t> pixels = {1, 2, 3, 9, 4, 5, 6, 9};
    PixMap map{pixels.data(), uint16_t(8 | kPixMapRowBytesFlag), Rect{0, 0, 2, 4}, 16, nullptr};
    PixMap* master = &map;
    // Covers three of the four columns; the 9s lie outside it and must not move.
    Rect three{0, 0, 2, 3};
    FlipPixels(&master, &three);
    EXPECT_EQ(pixels, (std::vector<uint16_t>{3, 2, 1, 9, 6, 5, 4, 9}));
}

TEST(PixelCopies, CopyRectClipsAndRefusesUnequalSizes) {
    TestMap src(4, 4, 8, 4), dst(4, 4, 8, 4);
    for (size_t i = 0; i < src.pixels.size(); i++) src.pixels[i] = uint8_t(i + 1);
    Rect from{0, 0, 2, 2}, to{3, 3, 5, 5}, wrong{0, 0, 2, 3};
    EXPECT_EQ(CopyRect(src.handle(), dst.handle(), &from, &wrong, nullptr), 0);
    EXPECT_EQ(CopyRect(src.handle(), dst.handle(), &from, &to, nullptr), 1);
    // Only the pixel inside the destination is written: source (0, 0) at (3, 3).
    std::vector<uint8_t> expected(16, 0);
    // Byte 15 is row 3, column 3 of the 4 x 4 map.
    expected[15] = 1;
    EXPECT_EQ(dst.pixels, expected);
    Rect clip{0, 0, 1, 1};
    EXPECT_EQ(CopyRect(src.handle(), dst.handle(), &from, &to, &clip), 0);  // the clip misses it
}

TEST(PixelCopies, CopyBlackTouchesOnlyTheBitsOfItsRectangle) {
    TestMap src(40, 1, 8, 40), mask(48, 1, 1, 8);
    for (int i = 0; i < 40; i++) src.pixels[size_t(i)] = uint8_t(i % 2);
    mask.pixels.assign(8, 0xFF);
    // Starting at column 4 puts both ends of the run inside a byte. Bits 0 to 3 and 44 to 47 share
    // bytes with copied pixels and must keep their old value, hence 0xF5 and 0x5F over ones, 0x05
    // and 0x50 over zeros.
    Rect from{0, 0, 1, 40}, to{0, 4, 1, 44};
    CopyBlack(src.handle(), mask.handle(), &from, &to, 0);
    EXPECT_EQ(mask.pixels, (std::vector<uint8_t>{0xF5, 0x55, 0x55, 0x55, 0x55, 0x5F, 0xFF, 0xFF}));
    mask.pixels.assign(8, 0);
    CopyBlack(src.handle(), mask.handle(), &from, &to, 1);
    EXPECT_EQ(mask.pixels, (std::vector<uint8_t>{0x05, 0x55, 0x55, 0x55, 0x55, 0x50, 0x00, 0x00}));

    std::string text;
    TestMap notOneBit(40, 1, 8, 40);
    EXPECT_TRUE(
        EndsInFatalError([&] { CopyBlack(src.handle(), notOneBit.handle(), &from, &from, 0); }, &text));
    EXPECT_EQ(text, "Error:  Destination must be a one bit PixMap (BitMap).\nCopyBlack()\n");
    Rect shorter{0, 0, 1, 32};
    EXPECT_TRUE(EndsInFatalError([&] { CopyBlack(src.handle(), mask.handle(), &from, &shorter, 0); }, &text));
    EXPECT_EQ(text, "Error:  Source & destination rects are not equal size.\nCopyBlack()\n");
}
}  // namespace
