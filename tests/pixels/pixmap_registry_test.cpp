/*
 * Tests the list of pixel maps that the graphics layer creates, names, looks up and destroys.
 * Creating a map sets up the list and the hook slots if that has not been done, and adds a record;
 * destroying it through either entry point removes the record and clears the caller's handle.
 * Lookups by handle need a record, and a handle without one ends in a fatal error, apart from the
 * build map while the game window is in use. Forced allocation failures check that a creation that
 * stops halfway leaves no record behind.
 */
#include "engine/pixels/pixmap_registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/core/application.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/core/memory.h"
#include "engine/display/game_window.h"
#include "engine/pixels/buffered_gworlds.h"
#include "engine/pixels/picture_placement.h"
#include "platform/toolkit/pixel_access.h"
#include "platform/result_codes.h"
#include "support/fatal_error.h"
#include "support/kept_graphics_slots.h"
#include "support/pstring_text.h"

namespace {

// Every test leaves the registry as it found it.
class Registry : public testing::Test {
protected:
    void SetUp() override {
        InitPixMaps();
        before_ = pixmapLIST.count;
    }
    // Failure injection is switched off first, so a test may finish with it still armed. The count
    // comparison then makes each test also a check for maps left in the list, including those of
    // refused creations.
    void TearDown() override {
        JX_FailAllocationAfter(-1);
        EXPECT_EQ(pixmapLIST.count, before_);
    }
    uint32_t before_ = 0;
};

TEST_F(Registry, AlignedMapsHaveWholeGroupsOfPixelsOnA32ByteBoundary) {
    // Widths are rounded up in pixels, not bytes: 100 becomes 128, so 256 bytes at 16 bits and 512
    // at 32. A one-bit row of 64 pixels needs only 8 bytes, so the 32-byte rule holds for the
    // start of the pixels and not for each row. A negative width gives a map with a row size of 0.
    struct Case {
        int8_t depth;
        int16_t width;
        uint16_t rowBytes;
    } cases[] = {{16, 640, 1280}, {16, 100, 256}, {32, 100, 512}, {8, 33, 64}, {1, 64, 8}, {16, -5, 0}};
    for (const Case& c : cases) {
        for (int16_t height : {1, 3, 480}) {
            PixMapHandle map = nullptr;
            const Rect bounds{0, 0, height, c.width};
            ASSERT_EQ(CreatePixMap_Graphics(c.depth, &map, &bounds, 1, 1, 1), noErr);
            ASSERT_NE(map, nullptr);
            EXPECT_EQ(PixMapStride(*map), c.rowBytes) << int(c.depth) << " x " << c.width;
            EXPECT_EQ(reinterpret_cast<uintptr_t>((*map)->baseAddr) % 32, 0u);
            DestroyPixMap_Graphics(&map);
            EXPECT_EQ(map, nullptr);
        }
    }
}

TEST_F(Registry, CreatingAMapInstallsTheHooks) {
    const KeptGraphicsSlots foundSlots;
    JXEL = GraphicsHooks{};
    // Clearing the flag makes the next creation set everything up again, including the slots just
    // emptied.
    pixMapsInited = 0;
    PixMapHandle map = nullptr;
    const Rect bounds{0, 0, 1, 1};
    ASSERT_EQ(CreatePixMap_Graphics(16, &map, &bounds, 1, 0, 0), noErr);
    EXPECT_EQ(pixMapsInited, 1);
    EXPECT_EQ(JXEL.CreatePixMap, CreatePixMap_Graphics);
    EXPECT_EQ(JXEL.DestroyPixMap, DestroyPixMap_Graphics);
    EXPECT_EQ(JXEL.GetPixMapGWorld, GetPixMapGWorld_Graphics);
    EXPECT_EQ(JXEL.GetPixMapAlpha, GetPixMapAlpha_Graphics);
    EXPECT_EQ(JXEL.SetPort_, SetPort_PixMap);
    EXPECT_EQ(JXEL.CreateBufferedGWorld, CreateBufferedGWorld_Graphics);
    // Goes through the slot checked above, so it must run before foundSlots puts the old slots
    // back at the end of the scope.
    DestroyPixMap(&map);
}

TEST_F(Registry, NewMapsAreRegisteredErasedAndReachedThroughTheHooks) {
    PixMapHandle map = nullptr;
    const Rect bounds{10, 20, 14, 30};
    ASSERT_EQ(CreatePixMap(16, &map, &bounds, 1, 0, 1), noErr);
    EXPECT_EQ(pixmapLIST.count, before_ + 1);
    // The bounds keep their own origin, so pixels are read at rows 10 to 13 and columns 20 to 29.
    EXPECT_EQ((*map)->bounds, bounds);
    for (int v = 10; v < 14; v++)
        for (int h = 20; h < 30; h++) EXPECT_EQ(ReadPixel(*map, h, v), 0x7FFFu);

    GWorldPtr world = GetPixMapGWorld(map);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(GetGWorldPixMap(world), map);
    EXPECT_EQ(GetPixMapAlpha(map), nullptr);
    // Given a pixel map handle, the hook makes the world that owns the map current.
    SetPort_(map, nullptr);
    CGrafPtr port = nullptr;
    GetGWorld(&port, nullptr);
    EXPECT_EQ(port, world);
    // Lets go of the world before its map is destroyed, so the current port does not point at a
    // freed one.
    SetGWorld(nullptr, nullptr);

    Str255 name;
    GetPixMapName(map, name);
    EXPECT_EQ(PText(name), "(unnamed pixmap)");
    GetPixMapPictName(map, name);
    EXPECT_EQ(PText(name), "");
    EXPECT_EQ(GetPixMapInUse(map), 0);
    EXPECT_EQ(GetClutUpdate(map), 0);
    DestroyPixMap(&map);
    EXPECT_EQ(map, nullptr);
    DestroyPixMap(&map);  // a nil handle does nothing

    // Worlds of 32 and 8 bits erase to their own white.
    for (int8_t depth : {32, 8}) {
        ASSERT_EQ(CreatePixMap(depth, &map, &bounds, 1, 1, 1), noErr);
        // Column 29, row 13 is the last pixel inside the bounds, so the erase must reach the far
        // corner. White is 0x00FFFFFF at 32 bits, with a zero top byte, and index 0 at 8 bits.
        EXPECT_EQ(ReadPixel(*map, 29, 13), depth == 32 ? 0x00FFFFFFu : 0u);
        DestroyPixMap(&map);
    }
}

TEST_F(Registry, AlphaCompanionsComeAndGoWithTheirMap) {
    PixMapHandle map = nullptr;
    const Rect bounds{0, 0, 8, 8};
    ASSERT_EQ(CreatePixMap2(16, &map, &bounds, 1, 1, 0), noErr);
    PixMapHandle alpha = GetPixMapAlpha(map);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ((*alpha)->pixelSize, 8);
    EXPECT_EQ((*alpha)->bounds, bounds);
    Str255 name;
    GetPixMapName(alpha, name);  // registered in its own right
    EXPECT_EQ(PText(name), "(unnamed pixmap)");
    // One creation adds two records. Only the main map is destroyed below, and the count check in
    // TearDown shows that the companion's record went with it.
    EXPECT_EQ(pixmapLIST.count, before_ + 2);
    DestroyPixMap(&map);
}

TEST_F(Registry, RefusalsWithReportOffLeaveNothingRegistered) {
    // Starts as a non-null value, so that finding null afterwards proves the call wrote it.
    PixMapHandle map = reinterpret_cast<PixMapHandle>(&map);
    const Rect bounds{0, 0, 4, 4};
    EXPECT_EQ(CreatePixMap_Graphics(24, &map, &bounds, 0, 0, 0), paramErr);  // no world of that depth
    EXPECT_EQ(map, nullptr);

    JX_FailAllocationAfter(0);  // the aligned block
    map = reinterpret_cast<PixMapHandle>(&map);
    // When the aligned block cannot be had, the result is noErr and only the null handle shows the
    // failure. Callers have to test the handle as well as the code.
    EXPECT_EQ(CreatePixMap_Graphics(16, &map, &bounds, 0, 1, 0), noErr);
    EXPECT_EQ(map, nullptr);

    JX_FailAllocationAfter(0);  // the record of a plain map
    EXPECT_EQ(CreatePixMap_Graphics(16, &map, &bounds, 0, 0, 0), memFullErr);
    EXPECT_EQ(map, nullptr);

    // The argument is the number of allocations that still succeed. Here the third fails, after
    // the first map is complete, so that map has to be taken down again.
    JX_FailAllocationAfter(2);  // the first map's block and record, then the companion's block
    map = reinterpret_cast<PixMapHandle>(&map);
    EXPECT_EQ(CreatePixMap2(16, &map, &bounds, 0, 1, 0), noErr);
    EXPECT_EQ(map, nullptr);
    JX_FailAllocationAfter(1);  // the first map's record; the companion's record fails
    EXPECT_EQ(CreatePixMap2(16, &map, &bounds, 0, 0, 0), memFullErr);
    EXPECT_EQ(map, nullptr);
}

TEST_F(Registry, RefusalsWithReportOnAreFatal) {
    const Rect bounds{0, 0, 4, 4};
    PixMapHandle map = nullptr;
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { CreatePixMap_Graphics(24, &map, &bounds, 1, 0, 0); }, &text));
    // With reporting on, the second line of the message is the result code; -50 is paramErr.
    EXPECT_EQ(text, "Error:  CreatePixMap() failed.\n-50\n");
    JX_FailAllocationAfter(0);
    EXPECT_TRUE(EndsInFatalError([&] { CreatePixMap_Graphics(16, &map, &bounds, 1, 1, 0); }, &text));
    EXPECT_EQ(text, "Error:  CreatePixMap() failed because \"mem\" is nil.\n");  // an empty detail
}

TEST_F(Registry, UnregisteredHandlesAreFatal) {
    // A well-formed handle that was not registered: the calls can follow it, but the list has no
    // record for it.
    PixMap stray{};
    PixMap* strayPtr = &stray;
    PixMapHandle handle = &strayPtr;
    Str255 name;
    struct Case {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { CreatePixMap2(16, &handle, nullptr, 1, 0, 0); }, nullptr},  // no bounds: refused, not fatal
        {[&] { DestroyPixMap_Graphics(&handle); }, "Pixmap was not located in the list!\nDestroyPixMap()"},
        {[&] { GetPixMapAlpha_Graphics(handle); }, "Pixmap was not located in the list!\nGetPixMapAlpha()"},
        {[&] { SetPixMapName(handle, name); }, "Pixmap was not located in the list!\nSetPixMapName()"},
        {[&] { SetPixMapPictName(handle, name); },
         "Pixmap was not located in the list!\nSetPixMapPictName()"},
        {[&] { SetPixMapInUse(handle, 1); }, "Pixmap was not located in the list!\nSetPixMapInUse()"},
        {[&] { SetClutUpdate(handle, 1); }, "Pixmap was not located in the list!\nSetClutUpdate()"},
        {[&] { GetClutUpdate(handle); }, "Pixmap was not located in the list!\nGetClutUpdate()"},
        {[&] { GetPixMapName(handle, name); }, "That pixmap was not in the list.\nGetPixMapName()"},
        {[&] { GetPixMapPictName(handle, name); }, "That pixmap was not in the list.\nGetPixMapPictName()"},
        {[&] { GetPixMapInUse(handle); }, "That pixmap was not in the list.\nGetInUse()"},
        {[&] { GetPixMapGWorld_Graphics(handle); }, "GetPixMapGWorld() failed."},
    };
    // The calls share `handle` by reference and run in table order, so each one sees what the
    // earlier ones left in it. A null message marks the one call that must return normally.
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(EndsInFatalError(c.call, &text), c.message != nullptr) << (c.message ? c.message : "");
        if (c.message) {
            EXPECT_EQ(text, std::string("Error:  ") + c.message + "\n");
        }
    }
}

TEST_F(Registry, NamesFlagsAndLongNames) {
    PixMapHandle map = nullptr;
    const Rect bounds{0, 0, 2, 2};
    ASSERT_EQ(CreatePixMap(8, &map, &bounds, 1, 0, 0), noErr);
    SetPixMapName(map, PString("sky buffer"));
    SetPixMapPictName(map, PString("Sky 3"));
    SetPixMapInUse(map, 1);
    SetClutUpdate(map, 1);
    Str255 name;
    GetPixMapName(map, name);
    EXPECT_EQ(PText(name), "sky buffer");
    GetPixMapPictName(map, name);
    EXPECT_EQ(PText(name), "Sky 3");
    EXPECT_EQ(GetPixMapInUse(map), 1);
    EXPECT_EQ(GetClutUpdate(map), 1);

    // A name of 32 characters or more is stored but not handed out.
    SetPixMapName(map, PString(std::string(200, 'n')));
    GetPixMapName(map, name);
    // The buffer still holds the picture name read before, which shows that the call left it alone
    // instead of writing an empty or shortened name.
    EXPECT_EQ(PText(name), "Sky 3");
    // Only the handle is filled in, which is enough for Find to match. The first byte of a Pascal
    // string is its length, so 200 means that the long name was kept whole.
    PixMapInfo probe{};
    probe.pixMap = map;
    EXPECT_EQ(pixmapLIST.Find(&probe)->name[0], 200);
    DestroyPixMap(&map);
}

TEST_F(Registry, TheBuildPixelMapHasAWorldWithoutARecord) {
    GWorldPtr world = nullptr;
    const Rect bounds{0, 0, 4, 4};
    ASSERT_EQ(NewGWorld(&world, 16, &bounds, nullptr, nullptr, 0), noErr);
    buildPMAP = GetGWorldPixMap(world);
    buildWORLD = world;
    // The build map has no record, so its world comes from buildWORLD, and only while this flag is
    // set. With the flag at 0 the same handle is treated like any unregistered one.
    APPL.gameWindow = 1;
    EXPECT_EQ(GetPixMapGWorld_Graphics(buildPMAP), world);
    APPL.gameWindow = 0;
    EXPECT_TRUE(EndsInFatalError([] { GetPixMapGWorld_Graphics(buildPMAP); }));
    // The globals are cleared before the world they refer to is disposed of.
    buildPMAP = nullptr;
    buildWORLD = nullptr;
    DisposeGWorld(world);
}

// The hook lambdas capture nothing, so their counters have to live outside the test.
int lockCalls = 0, unlockCalls = 0;

TEST_F(Registry, LockingLetsTheGameRealignItsCaches) {
    APPL.hooks.LockLocalPixMaps = [] { lockCalls++; };
    APPL.hooks.UnlockLocalPixMaps = [] { unlockCalls++; };
    PixMapHandle map = nullptr;
    const Rect bounds{0, 0, 2, 2};
    ASSERT_EQ(CreatePixMap(16, &map, &bounds, 1, 0, 0), noErr);
    LockPixMaps();
    EXPECT_EQ(UnlockPixMaps(), 0);
    EXPECT_EQ(lockCalls, 1);
    EXPECT_EQ(unlockCalls, 1);
    // The hooks are global and would otherwise still count calls made by later tests.
    APPL.hooks.LockLocalPixMaps = nullptr;
    APPL.hooks.UnlockLocalPixMaps = nullptr;
    DestroyPixMap(&map);

    // Shuts the registry down once the map is gone, then starts it again so that it is ready for
    // what follows.
    DisposePixMaps();
    EXPECT_EQ(pixMapsInited, 0);
    InitPixMaps();
    EXPECT_EQ(pixMapsInited, 1);
}

TEST_F(Registry, BufferedWorldsAreOrdinaryAlignedMaps) {
    GWorldPtr world = CreateBufferedGWorld(nullptr, 16, 100, 30);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->pixMap.bounds, (Rect{0, 0, 30, 100}));
    // The same padded row as an aligned 16-bit map: 100 pixels become 128, or 256 bytes.
    EXPECT_EQ(PixMapStride(&world->pixMap), 256u);
    EXPECT_EQ(ReadPixel(&world->pixMap, 99, 29), 0x7FFFu);
    GWorldPtr same = world;
    // Realigning must keep the same world, so pointers to it stay valid; saving and restoring both
    // return 0.
    EXPECT_EQ(RealignBufferedGWorld(&world, nullptr), 0);
    EXPECT_EQ(world, same);
    EXPECT_EQ(SaveBufferedGWorld(world, nullptr), 0);
    EXPECT_EQ(RestoreBufferedGWorld(world, nullptr), 0);
    DestroyBufferedGWorld(&world);
    EXPECT_EQ(world, nullptr);
}

TEST(PicturePlacement, NoPictureDrawsNothing) {
    Rect r{1, 2, 3, 4};
    Rect out{9, 9, 9, 9};
    // Without a picture the given rectangle comes back unchanged and `out` is not written. The
    // coordinate form takes left, top, right, bottom, so 2, 1, 4, 3 is the same rectangle as r.
    // The point form has no size to work with and returns an empty one.
    EXPECT_EQ(PlacePicHandle_Rect(nullptr, nullptr, &r, nullptr, &out), r);
    EXPECT_EQ(PlacePicHandle_Coord(nullptr, nullptr, 2, 1, 4, 3, nullptr, &out), r);
    EXPECT_EQ(PlacePicHandle_Point(nullptr, nullptr, 5, 6, 1, nullptr, &out), Rect{});
    EXPECT_EQ(PlacePicHandle_Base(nullptr, nullptr, &r, nullptr, &out), r);
    EXPECT_EQ(out, (Rect{9, 9, 9, 9}));
    EXPECT_EQ(MakePicture(nullptr, &r), nullptr);
}

TEST(SetRect2, RectangleFromCornerAndSize) {
    Rect r{};
    // The arguments are left, top, width and height, while Rect lists top, left, bottom, right:
    // bottom is 20 + 40 and right is 10 + 30. The result is both returned and stored.
    EXPECT_EQ(SetRect2(&r, 10, 20, 30, 40), (Rect{20, 10, 60, 40}));
    EXPECT_EQ(r, (Rect{20, 10, 60, 40}));
}

}  // namespace
