/*
 * Checks the Array template through its construction, resizing, removal, naming, copying and
 * failure paths. Small letter arrays make the order of entries readable as text, while strings and
 * a counting type show that entries are properly built, copied and destroyed. Fatal cases run
 * inside EndsInFatalError, which can also hand back the message, and the array is then examined to
 * see that the failed call left it unchanged.
 */
#include "engine/core/array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fatal_error.h"

namespace {

std::string Text(ConstStringPtr p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); }

template <class T>
std::vector<T> Entries(const Array<T>& array) {
    std::vector<T> entries;
    for (uint32_t i = 0; i < array.Size(); i++) entries.push_back(array[i]);
    return entries;
}

// The terminator is not stored, so "abc" gives three entries. The name set here is quoted in the
// messages the removal test expects.
Array<char> Letters(const char* letters) {
    Array<char> array(uint32_t(std::strlen(letters)), "letters");
    for (uint32_t i = 0; i < array.Size(); i++) array[i] = letters[i];
    return array;
}

std::string AsString(const Array<char>& array) {
    std::string text;
    // A zero entry is shown as the digit 0, which makes entries added by a resize visible in the
    // text.
    for (char c : Entries(array)) text += c ? c : '0';
    return text;
}

// Counts the entries alive, to show that every entry built is destroyed
// exactly once.
struct Tracked {
    static int alive;
    // A value of 7 proves that the constructor ran; memory that was merely cleared would read 0.
    int value = 7;
    Tracked() { alive++; }
    // Copies count as new entries, but assignment does not, as it creates no object. Declaring the
    // copy constructor leaves the type without a move constructor, so moves come through here and
    // are counted too.
    Tracked(const Tracked& other) : value(other.value) { alive++; }
    Tracked& operator=(const Tracked&) = default;
    ~Tracked() { alive--; }
};
int Tracked::alive = 0;

}  // namespace

TEST(Array, EmptyArraysHoldNoBlock) {
    Array<int> none;
    EXPECT_EQ(none.Size(), 0u);
    EXPECT_EQ(none.Data(), nullptr);
    EXPECT_EQ(Text(none.Name()), "(unnamed)");
    none.Init(0);
    EXPECT_EQ(none.Data(), nullptr);
}

TEST(Array, NewEntriesAreZeroOrDefaultConstructed) {
    Array<int> numbers(4);
    EXPECT_EQ(Entries(numbers), (std::vector<int>{0, 0, 0, 0}));
    {
        Array<Tracked> tracked(3);
        EXPECT_EQ(Tracked::alive, 3);
        EXPECT_EQ(tracked[2].value, 7);
        tracked.Init(2);  // a live array releases its entries first
        EXPECT_EQ(Tracked::alive, 2);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(Array, ResizeKeepsTheFrontOrTheEnd) {
    struct Case {
        uint32_t n;
        bool keepAtEnd;
        // keepAtEnd decides both where old entries land and which ones are lost. Growing "abc" to
        // 5 puts the new zeros behind or in front; shrinking to 2 keeps "ab" or "bc".
        std::string result;
    } cases[] = {
        {5, false, "abc00"}, {5, true, "00abc"}, {2, false, "ab"}, {2, true, "bc"}, {0, false, ""},
    };
    for (const Case& c : cases) {
        Array<char> array = Letters("abc");
        array.Resize(c.n, c.keepAtEnd);
        EXPECT_EQ(AsString(array), c.result) << c.n << " " << c.keepAtEnd;
        array.ResizeComplex(3, false);
        Array<char> again = Letters("abc");
        again.ResizeComplex(c.n, c.keepAtEnd);
        EXPECT_EQ(AsString(again), c.result) << "complex " << c.n << " " << c.keepAtEnd;
    }
}

TEST(Array, ResizeToTheSameCountChangesNothingAndToZeroReleases) {
    Array<char> array = Letters("abc");
    // The address is compared as well as the contents, since a resize to the same count must not
    // move the entries to another block.
    char* block = array.Data();
    array.Resize(3, true);
    EXPECT_EQ(array.Data(), block);
    EXPECT_EQ(AsString(array), "abc");
    array.Resize(0, false);
    EXPECT_EQ(array.Size(), 0u);
    EXPECT_EQ(array.Data(), nullptr);
    array.Resize(4, false);
    EXPECT_EQ(AsString(array), "0000");
}

TEST(Array, EntriesThatOwnMemorySurviveEveryReshaping) {
    const std::string longText(100, 'x');  // held on the heap, not inside the string
    Array<std::string> texts(3);
    texts[0] = "a" + longText;
    texts[1] = "b" + longText;
    texts[2] = "c" + longText;
    // Growing at the front moves entry 0 to 2 and entry 2 to 4. Copying the raw bytes of a string
    // would leave two owners of one heap block, so each entry has to be moved or copied as an
    // object.
    texts.Resize(5, true);
    EXPECT_EQ(texts[2], "a" + longText);
    EXPECT_EQ(texts[4], "c" + longText);
    texts.ResizeComplex(2, true);
    EXPECT_EQ(Entries(texts), (std::vector<std::string>{"b" + longText, "c" + longText}));
    texts.RemoveEntries(0, 1);
    EXPECT_EQ(Entries(texts), (std::vector<std::string>{"c" + longText}));

    {
        // The count goes 4, 6, 2, 5 and, after three removals, 2. The copy adds two more, and
        // leaving the block must bring it back to 0.
        Array<Tracked> tracked(4);
        tracked.Resize(6, false);
        tracked.Resize(2, true);
        tracked.ResizeComplex(5, true);
        tracked.RemoveEntries(1, 3);
        EXPECT_EQ(Tracked::alive, 2);
        Array<Tracked> copy(tracked);
        EXPECT_EQ(Tracked::alive, 4);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(Array, CountsAreNotLimitedTo16Bits) {
    // 70000 is above 65535, the largest 16-bit count. Removing 69000 of the 70001 entries leaves
    // 1001, and the marked entry moves from 69999 to 999.
    Array<uint8_t> bytes(70000);
    bytes[69999] = 9;
    bytes.ResizeComplex(70001, false);
    EXPECT_EQ(bytes[69999], 9);
    bytes.RemoveEntries(0, 69000);
    EXPECT_EQ(bytes.Size(), 1001u);
    EXPECT_EQ(bytes[999], 9);
}

TEST(Array, RemoveEntriesKeepsTheOrderOfTheRest) {
    struct Case {
        uint32_t start, n;
        std::string result;
    } cases[] = {{1, 1, "ac"}, {2, 1, "ab"}, {0, 3, ""}, {0, 2, "c"}, {1, 0, "abc"}, {7, 0, "abc"}};
    for (const Case& c : cases) {
        Array<char> array = Letters("abc");
        array.RemoveEntries(c.start, c.n);
        EXPECT_EQ(AsString(array), c.result) << c.start << "," << c.n;
    }
}

TEST(Array, RemovingBeyondTheEndIsFatalAndChangesNothing) {
    struct Case {
        uint32_t start, n;
        std::string message;
    } cases[] = {
        {2, 2, "Error:  Can't remove 2 entries from array letters[3].\n"},
        {3, 1, "Error:  Can't remove 1 entries from array letters[3].\n"},
        {2, 0xFFFFFFFFu, "Error:  Can't remove 4294967295 entries from array letters[3].\n"},
    };
    for (const Case& c : cases) {
        Array<char> array = Letters("abc");
        std::string text;
        EXPECT_TRUE(EndsInFatalError([&] { array.RemoveEntries(c.start, c.n); }, &text));
        EXPECT_EQ(text, c.message);
        EXPECT_EQ(AsString(array), "abc");
    }
}

TEST(Array, NoMemoryIsFatalWithTheNameAsDetail) {
    Tracked::alive = 0;
    std::string text;
    EXPECT_TRUE(EndsInFatalError(
        [] {
            // The failure is set up inside the lambda, just before the array asks for memory, so
            // that it hits this allocation and not an earlier one.
            JX_FailAllocationAfter(0);
            Array<Tracked> array(5, "hotRect");
        },
        &text));
    EXPECT_EQ(text, "Error:  Out of memory, couldn't create array\nhotRect\n");
    EXPECT_EQ(Tracked::alive, 0);  // nothing was built

    Array<char> array = Letters("abc");
    EXPECT_TRUE(EndsInFatalError([&] {
        JX_FailAllocationAfter(0);
        array.Resize(8, false);
    }));
    // The old entries survive only if the new block is obtained before the old one is given up.
    EXPECT_EQ(AsString(array), "abc");
}

TEST(Array, SetNameRefusesLongNamesAndSkipsPiecesThatDoNotFit) {
    const std::string name30(30, 'n'), name31(31, 'n'), name32(32, 'n');
    struct Case {
        std::string name;
        int16_t index;
        // The limit is 31 characters, and the bracket, number and closing bracket are each added
        // only if they fit whole. After 28 letters and "[", the number 12 fills the text to 31 and
        // leaves no room for "]". The number 123 would need 32 and is skipped, yet "]" still fits.
        // An index of -1 adds nothing.
        std::string result;
    } cases[] = {
        {"hotRect", 3, "hotRect[3]"},
        {"hotRect", -1, "hotRect"},
        {name30, 5, name30 + "["},
        {std::string(28, 'n'), 12, std::string(28, 'n') + "[12"},
        {std::string(28, 'n'), 123, std::string(28, 'n') + "[]"},  // the number does not fit, "]" does
        {name31, -1, name31},
        {name32, 1, "(unnamed)[1]"},  // refused: the old name stays, the index still goes on
    };
    for (const Case& c : cases) {
        Array<int> array;
        array.SetName(c.name.c_str(), c.index);
        EXPECT_EQ(Text(array.Name()), c.result) << c.name << " " << c.index;
    }
}

TEST(Array, AssignmentCopiesEntriesButNotTheName) {
    Array<Rect> source(4, "source");
    for (uint32_t i = 0; i < 4; i++) source[i] = Rect{int16_t(i), 1, 2, 3};
    Array<Rect> target(10, "target");
    target = source;
    EXPECT_EQ(target.Size(), 4u);
    for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(target[i], source[i]);
    EXPECT_EQ(Text(target.Name()), "target");

    // Assigning an array to itself must leave the block in place; releasing the old entries first
    // would destroy the ones about to be copied.
    Rect* block = target.Data();
    const Array<Rect>& itself = target;
    target = itself;
    EXPECT_EQ(target.Data(), block);
    EXPECT_EQ(target.Size(), 4u);

    Array<Rect> copy(source);
    EXPECT_EQ(copy.Size(), 4u);
    EXPECT_EQ(copy[3], source[3]);
    // A copied array starts with an empty name, neither the source's name nor the "(unnamed)" of a
    // default array.
    EXPECT_EQ(Text(copy.Name()), "");
}
