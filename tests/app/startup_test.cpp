/*
 * Checks the one-time setup of global colours, gray tables and fonts, the shutdown path that
 * returns to its caller, and the program's replacement of operator new. Startup is guarded by
 * didStartup, so a test that wants it to run again must clear that flag first. The tests change
 * globals such as APPL and cursorVIS.
 */
#include "engine/app/startup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <vector>

#include "engine/core/application.h"
#include "platform/toolkit/font_registry.h"
#include "support/fatal_error.h"

// Huge allocations must come back as nil for the fatal road to be seen,
// also under AddressSanitizer.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace {
TEST(Startup, GrayTablesFollowTheBuildDepthAndASecondStartupChangesNothing) {
    struct Case {
        int8_t depth;
        // At depth 16 each gray repeats one 5-bit level three times, falling from 31 to 0: 0x77BD
        // is 29, 29, 29. At depth 8 the entries are palette indexes, i * 32 for the first eight
        // and (i - 8) * 32 + 31 for the rest.
        std::vector<uint16_t> grays;
    } cases[] = {
        {16,
         {0x7FFF, 0x77BD, 0x6F7B, 0x6739, 0x5EF7, 0x56B5, 0x4E73, 0x4631, 0x39CE, 0x318C, 0x294A, 0x2108,
          0x18C6, 0x1084, 0x0842, 0x0000}},
        {8, {0, 32, 64, 96, 128, 160, 192, 224, 31, 63, 95, 127, 159, 191, 223, 255}},
        {32, std::vector<uint16_t>(16, 0)},
    };
    int8_t savedDepth = APPL.buildDepth;
    for (const Case& c : cases) {
        didStartup = 0;
        // Cleared so that values from the previous depth cannot pass for this one's.
        std::memset(grayRGBINDEX, 0, sizeof grayRGBINDEX);
        APPL.buildDepth = c.depth;
        Startup();
        EXPECT_EQ(std::vector<uint16_t>(grayRGBINDEX, grayRGBINDEX + 16), c.grays) << int(c.depth);
        EXPECT_EQ(grayINDEX[8], 31);
    }
    EXPECT_EQ(whiteRGB.red, 0xFFFF);
    EXPECT_EQ(grayRGB.green, 0x8000);
    EXPECT_EQ(genevaFONT, GetFontNum("Geneva"));
    EXPECT_EQ(monacoFONT, GetFontNum("Monaco"));
    EXPECT_NE(genevaFONT, kInvalidFontFamily);
    EXPECT_EQ(chicagoFONT, kInvalidFontFamily);  // drawn in the system font
    EXPECT_EQ(didStartup, 1);
    // A spoiled colour acts as a marker: if the second Startup did its work again, red would be
    // back at 0xFFFF.
    whiteRGB.red = 1;
    Startup();
    EXPECT_EQ(whiteRGB.red, 1);
    InitGlobals();
    APPL.buildDepth = savedDepth;
}

TEST(Startup, ShutdownThatReturnsRunsTheHookAndShowsTheCursor) {
    // Static because the hook is a captureless lambda.
    static int hookCalls = 0;
    APPL.hooks.Shutdown = [] { hookCalls++; };
    cursorVIS = 0;
    Shutdown(1);
    EXPECT_EQ(hookCalls, 1);
    EXPECT_EQ(cursorVIS, 1);
    EXPECT_EQ(shuttingDown, 1);
    EXPECT_TRUE(appFolderURL.empty());
    APPL.hooks.Shutdown = nullptr;
}

struct Plain {
    int32_t values[64];
};

TEST(OperatorNew, GivesZeroFilledMemoryAndNeverNil) {
    for (int round = 0; round < 8; round++) {
        // No parentheses, so the language leaves the values uninitialised and the zeros must come
        // from operator new.
        Plain* plain = new Plain;
        for (int32_t value : plain->values) ASSERT_EQ(value, 0);
        // Dirties the block before it is freed, so a later round that gets the same memory back
        // fails unless it is cleared.
        std::memset(plain, 0xAB, sizeof *plain);
        delete plain;
        auto* bytes = new uint8_t[300];
        for (int i = 0; i < 300; i++) ASSERT_EQ(bytes[i], 0);
        std::memset(bytes, 0xCD, 300);
        delete[] bytes;
    }
    const std::size_t huge = std::size_t(1) << 62;
    // The nothrow form reports failure as nullptr; the plain form below ends in a fatal error
    // instead of throwing.
    EXPECT_EQ(::operator new(huge, std::nothrow), nullptr);
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { ::operator delete(::operator new(huge)); }, &text));
    // (AddressSanitizer may say a word of its own first.)
    EXPECT_NE(text.find("Error:  Out of memory.\noperator new\n"), std::string::npos) << text;
}
}  // namespace
