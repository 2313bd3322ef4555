/*
 * Checks a stack whose capacity is fixed at construction and which reports a full or empty state
 * through false results. Only failing to get memory for the slots is fatal, and EndsInFatalError
 * catches that and hands back the text.
 */
#include "engine/core/stack.h"

#include <gtest/gtest.h>

#include "support/fatal_error.h"

namespace {

// Measures the capacity from outside: Push refuses once the slots are used up, so the count of
// successful pushes is the number of slots. Expects an empty stack.
int PushesUntilFull(Stack<int>& stack) {
    int pushed = 0;
    while (stack.Push(pushed)) pushed++;
    return pushed;
}

}  // namespace

TEST(Stack, CapacityOutsideOneTo9999BecomesTen) {
    // Both limits are covered: 1 and 9999 are kept, while 0 and 10000 fall back to 10.
    struct Case {
        int16_t asked;
        int slots;
    } cases[] = {{0, 10}, {-5, 10}, {10000, 10}, {1, 1}, {9999, 9999}};
    for (const Case& c : cases) {
        Stack<int> stack(c.asked);
        EXPECT_EQ(PushesUntilFull(stack), c.slots) << c.asked;
        EXPECT_TRUE(stack.IsFull());
        EXPECT_EQ(stack.Size(), c.slots);
    }
}

TEST(Stack, EmptyStackAnswersFalseAndLeavesTheOutValue) {
    Stack<int> stack(4);
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_FALSE(stack.IsFull());
    EXPECT_EQ(stack.Size(), 0);
    int out = 77;
    EXPECT_FALSE(stack.Pop(&out));
    EXPECT_FALSE(stack.Top(&out));
    EXPECT_EQ(out, 77);
    // Only pushed items count, whatever value an unused slot holds.
    EXPECT_FALSE(stack.Contains(0));
}

TEST(Stack, ItemsComeBackInReverseOrder) {
    Stack<int> stack(3);
    for (int v : {1, 2, 3}) EXPECT_TRUE(stack.Push(v));
    EXPECT_FALSE(stack.Push(4));  // full: nothing changes
    int out = 0;
    EXPECT_TRUE(stack.Top(&out));
    EXPECT_EQ(out, 3);
    EXPECT_EQ(stack.Size(), 3);
    EXPECT_TRUE(stack.Contains(1));
    EXPECT_TRUE(stack.Pop(nullptr));  // a nil out still pops
    EXPECT_FALSE(stack.Contains(3));
    EXPECT_TRUE(stack.Push(5));  // room again
    // The nil pop took 3 and left 1, 2; pushing 5 made it 1, 2, 5.
    for (int expected : {5, 2, 1}) {
        EXPECT_TRUE(stack.Pop(&out));
        EXPECT_EQ(out, expected);
    }
    EXPECT_TRUE(stack.IsEmpty());
}

TEST(Stack, SlotsOfClassElementsAreConstructed) {
    struct Entry {
        int marker = 42;
    };
    Stack<Entry> stack(2);
    EXPECT_TRUE(stack.Push(Entry{}));
    // Starts at 0, so the 42 below can only come from the popped entry.
    Entry out{0};
    EXPECT_TRUE(stack.Pop(&out));
    EXPECT_EQ(out.marker, 42);
}

TEST(Stack, SlotsThatCannotBeObtainedAreFatal) {
    std::string text;
    EXPECT_TRUE(EndsInFatalError(
        [] {
            // Armed just before the constructor, so the failure hits the allocation of the slots.
            JX_FailAllocationAfter(0);
            Stack<int> stack(8);
        },
        &text));
    EXPECT_EQ(text, "Error:  Out of memory, couldn't create stack\n");
}
