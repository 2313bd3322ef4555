/*
 * Checks the text buffer that property lists are read and written through: a growing block of
 * bytes with one position that reading, searching and inserting move. Word reads stop at a set of
 * skip characters that callers can change. Files and streams fill the buffer whole or by length,
 * and a source that ends too early gives eofErr. Using a null or closed file ends the program.
 */
#include "engine/data/text_buffer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/result_codes.h"
#include "support/fatal_error.h"
#include "support/temporary_home.h"

namespace {
std::string DataOf(const TextBuffer& buffer) {
    return std::string(reinterpret_cast<const char*>(buffer.Start()), size_t(buffer.DataSize()));
}

std::string Text(ConstStringPtr text) { return std::string(reinterpret_cast<const char*>(text + 1), text[0]); }

void Load(TextBuffer& buffer, const std::string& text) { buffer.LoadData(text.data(), int32_t(text.size())); }

struct Pattern {
    Str255 bytes;
    // The text may have at most 255 characters, as its count must fit the first byte and the text
    // the array.
    explicit Pattern(const std::string& text) {
        bytes[0] = uint8_t(text.size());
        std::copy(text.begin(), text.end(), bytes + 1);
    }
};
}  // namespace

TEST(TextBuffer, StartsEmptyAndGrowsInSteps) {
    TextBuffer buffer;
    EXPECT_EQ(buffer.BuffSize(), 32768);
    EXPECT_EQ(buffer.DataSize(), 0);
    EXPECT_EQ(buffer.GetPos(), 0);
    std::string big(40000, 'x');
    // 40,000 bytes pass the first 32,768, and the block grows to 65,536 rather than to the exact
    // size.
    buffer.WriteData(big.data(), int32_t(big.size()));
    EXPECT_EQ(buffer.BuffSize(), 65536);
    EXPECT_EQ(buffer.GetPos(), 40000);
    buffer.SetPos(1);
    buffer.WriteText("ab");  // inserts
    EXPECT_EQ(DataOf(buffer).substr(0, 5), "xabxx");
    EXPECT_EQ(buffer.DataSize(), 40002);
    // Positions outside the data are brought to its nearest end: -5 to 0 and 1000000 to 40002.
    buffer.SetPos(-5);
    EXPECT_EQ(buffer.GetPos(), 0);
    buffer.SetPos(1000000);
    EXPECT_EQ(buffer.GetPos(), 40002);
    buffer.OffsPos(-2);
    EXPECT_EQ(buffer.GetPos(), 40000);
}

TEST(TextBuffer, ReadTextStopsAtSkipCharactersLineEndsAnd254Characters) {
    TextBuffer buffer;
    Str255 word;
    Load(buffer, "abc,def\rghi");
    buffer.ReadText(word);
    EXPECT_EQ(Text(word), "abc");
    EXPECT_EQ(buffer.GetPos(), 3);
    // With 1 the read takes the comma it stands on as its first character and runs to the line
    // end, which it leaves for ReadChar().
    buffer.ReadText(word, 1);
    EXPECT_EQ(Text(word), ",def");
    EXPECT_EQ(buffer.ReadChar(), '\r');
    buffer.ReadText(word);
    EXPECT_EQ(Text(word), "ghi");
    EXPECT_EQ(buffer.ReadChar(), 0);
    EXPECT_EQ(buffer.GetPos(), 11);

    Load(buffer, std::string(300, 'a'));
    buffer.ReadText(word);
    EXPECT_EQ(word[0], 254);

    Load(buffer, "a b");
    // A global switch for one read: it lets ReadText() pass over skip characters and is back at 0
    // afterwards.
    buffPARAMS.throughSkip = 1;
    buffer.ReadText(word);
    EXPECT_EQ(Text(word), "a b");
    EXPECT_EQ(buffPARAMS.throughSkip, 0);
}

TEST(TextBuffer, SkipCharactersCanBeChanged) {
    TextBuffer buffer;
    EXPECT_TRUE(buffer.CheckSkipChar(0xCA));
    buffer.RemoveSkipChar(' ');
    buffer.AddSkipChar('<');
    Load(buffer, "  a b<c");
    // With < now a skip character and the space no longer one, the data counts up to the < at
    // offset 5, and SkipSpace() steps over it to c.
    EXPECT_EQ(buffer.CheckDataSize(), 5);
    buffer.SetPos(5);
    EXPECT_EQ(*buffer.SkipSpace(), 'c');
    buffer.DefaultSkipChars();
    EXPECT_TRUE(buffer.CheckSkipChar(' '));
    EXPECT_FALSE(buffer.CheckSkipChar('<'));
}

TEST(TextBuffer, FindText) {
    // The result is the position after the match, 5 in the first case. With whole words an
    // underscore counts as part of a word, so my_dict does not match; an empty pattern or one
    // longer than the data gives -1, and the position stays at 0.
    const struct {
        const char* data;
        const char* pattern;
        Boolean wholeWord, caseSensitive;
        int32_t result;
    } cases[] = {
        {"<dict>", "dict", 1, 1, 5}, {"dicts", "dict", 1, 1, -1}, {"my_dict", "dict", 1, 1, -1},
        {"my_dict", "dict", 0, 1, 7}, {"xx abc", "ABC", 0, 0, 6}, {"xx abc", "ABC", 0, 1, -1},
        {"ab", "abc", 0, 1, -1},      {"a", "", 0, 1, -1},
    };
    for (const auto& c : cases) {
        TextBuffer buffer;
        Load(buffer, c.data);
        EXPECT_EQ(buffer.FindText(Pattern(c.pattern).bytes, c.wholeWord, 1, c.caseSensitive), c.result)
            << c.data << " / " << c.pattern;
        EXPECT_EQ(buffer.GetPos(), c.result < 0 ? 0 : c.result);
    }
}

TEST(TextBuffer, NumbersAndCharacters) {
    TextBuffer buffer;
    Load(buffer, "x-12y");
    // ReadNum() looks for the first digit and ignores the minus before it, so x-12y gives 12.
    // DeleteNum() below leaves the minus as well, which is why writing -7 there yields two.
    EXPECT_EQ(buffer.ReadNum(), 12);
    EXPECT_EQ(buffer.ReadChar(), 'y');
    EXPECT_EQ(buffer.ReadNum(), 0);
    buffer.SetPos(0);
    EXPECT_EQ(buffer.FindChar('z', 1), -1);
    EXPECT_EQ(buffer.FindChar('1', 1), 3);
    EXPECT_EQ(buffer.GetPos(), 3);
    buffer.SetPos(0);
    buffer.DeleteNum();
    EXPECT_EQ(DataOf(buffer), "x-y");
    EXPECT_EQ(buffer.GetPos(), 2);
    buffer.WriteNum(-7);
    EXPECT_EQ(DataOf(buffer), "x--7y");
    buffer.SetPos(1);
    buffer.DeleteChars(100);
    EXPECT_EQ(DataOf(buffer), "x");
    char bytes[4] = {};
    buffer.SetPos(0);
    EXPECT_EQ(buffer.ReadData(bytes, 4), 1);
    EXPECT_EQ(bytes[0], 'x');
}

TEST(TextBuffer, CipherNeedsThirtyTwoBytes) {
    TextBuffer buffer;
    // One byte short of the least length the cipher takes.
    Load(buffer, std::string(31, 'a'));
    const unsigned char empty[] = {0};
    EXPECT_TRUE(EndsInFatalError([&] { buffer.CryptData(empty); }));
    const unsigned char key[] = "\x03" "key";
    Load(buffer, std::string(40, 'a'));
    buffer.CryptData(key);
    EXPECT_NE(DataOf(buffer), std::string(40, 'a'));
    buffer.CryptData(key);
    EXPECT_EQ(DataOf(buffer), std::string(40, 'a'));
}

using TextBufferFiles = TemporaryHome;

TEST_F(TextBufferFiles, StreamsWithAndWithoutALengthPrefix) {
    std::string path = root + "/stream";
    // The size 18 is given because the text starts with zero bytes: 4 of prefix, high byte first,
    // and 14 of text. A length of -1 reads the prefix and then 5 bytes, 4 reads the next 4, and 0
    // goes back and reads the whole stream.
    WriteFile(path, std::string("\0\0\0\x05" "hello and more", 18));
    FILE* stream = std::fopen(path.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    TextBuffer buffer;
    EXPECT_EQ(buffer.LoadFile(stream, -1), noErr);
    EXPECT_EQ(DataOf(buffer), "hello");
    EXPECT_EQ(buffer.LoadFile(stream, 4), noErr);
    EXPECT_EQ(DataOf(buffer), " and");
    EXPECT_EQ(buffer.LoadFile(stream, 0), noErr);
    EXPECT_EQ(buffer.DataSize(), 18);
    std::fclose(stream);

    // A length prefix larger than the stream is refused, not trusted.
    WriteFile(path, std::string("\x7F\xFF\xFF\xFF" "abc", 7));
    stream = std::fopen(path.c_str(), "rb");
    EXPECT_EQ(buffer.LoadFile(stream, -1), eofErr);
    EXPECT_EQ(DataOf(buffer), "abc");
    std::rewind(stream);
    EXPECT_EQ(buffer.LoadFile(stream, 100), eofErr);
    std::fclose(stream);
    WriteFile(path, "ab");
    stream = std::fopen(path.c_str(), "rb");
    // Two bytes cannot hold the 4-byte prefix, so nothing is loaded.
    EXPECT_EQ(buffer.LoadFile(stream, -1), eofErr);
    EXPECT_EQ(buffer.DataSize(), 0);
    std::fclose(stream);

    stream = std::fopen(path.c_str(), "w+b");
    Load(buffer, "written");
    EXPECT_EQ(buffer.SaveFile(stream), noErr);
    std::fclose(stream);
    EXPECT_EQ(ReadFile(path), "written");
    EXPECT_TRUE(EndsInFatalError([&] { buffer.LoadFile(static_cast<FILE*>(nullptr), 0); }));
}

TEST_F(TextBufferFiles, FilesAreReadWholeAndReplacedWhole) {
    std::string path = root + "/Hero.ru3hero";
    // Longer than its replacement, so a save that did not cut the file would leave a tail.
    WriteFile(path, "old contents, longer than the new");
    FileClass file;
    file.ref.path = path;
    ASSERT_EQ(OpenFile(&file), noErr);
    TextBuffer buffer;
    EXPECT_EQ(buffer.LoadFile(&file), noErr);
    EXPECT_EQ(DataOf(buffer), "old contents, longer than the new");
    Load(buffer, "new");
    EXPECT_EQ(buffer.SaveFile(&file), noErr);
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(buffer.LoadFile(&file), noErr);
    EXPECT_EQ(DataOf(buffer), "new");
    CloseFile(&file);
    std::string text;
    EXPECT_TRUE(EndsInFatalError([&] { buffer.SaveFile(&file); }, &text));
    EXPECT_EQ(text, "Error:  The import text file \"Hero.ru3hero\" is closed.\nTextBuffer::SaveFile()\n");
    EXPECT_TRUE(EndsInFatalError([&] { buffer.LoadFile(static_cast<FileClass*>(nullptr)); }, &text));
    EXPECT_EQ(text, "Error:  The import text file \"\" is nil.\nTextBuffer::LoadFile()\n");
}
