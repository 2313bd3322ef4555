/*
 * Checks that new blocks are zero-filled, that an allocation failure can be scheduled, and that
 * ErrorDialog can end the program with its text written out.
 */
#include "engine/core/memory.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Memory, BlocksAreZeroFilledAndFailuresCanBeInjected) {
    auto* block = static_cast<uint8_t*>(JX_NewPtr(64));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 64; i++) EXPECT_EQ(block[i], 0);
    JX_DisposePtr(block);

    // One allocation still succeeds, the next fails, and the third works again, because the
    // injected failure is used up once it strikes.
    JX_FailAllocationAfter(1);
    void* first = JX_NewPtr(8);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(JX_NewPtr(8), nullptr);
    void* third = JX_NewPtr(8);
    EXPECT_NE(third, nullptr);
    JX_DisposePtr(first);
    JX_DisposePtr(third);
}

#include "engine/core/errors.h"
#include "support/fatal_error.h"

TEST(FatalRoad, FatalErrorWritesMessageAndDetailThenShutsDown) {
    std::string text;
    EXPECT_TRUE(EndsInFatalError([] { ErrorDialog("Disk on fire", "Burn()", 0, 1); }, &text));
    EXPECT_EQ(text, "Error:  Disk on fire\nBurn()\n");
    // Only the last argument differs in kind from the call above: 0 lets the program go on, 1 ends
    // it.
    EXPECT_FALSE(EndsInFatalError([] { ErrorDialog("Minor", "Thing()", 0, 0); }));
}
