/*
 * Checks the text form of property lists: what saving writes, byte for byte, what loading accepts
 * or refuses, and the same through files and streams, plain or enciphered. A tree goes through
 * SaveBuffer() into a TextBuffer, whose bytes are compared with a fixed text, and a text goes
 * through LoadBuffer() back into a tree. Loading drops what the tree held, and a refused text
 * leaves it empty with -1 as the result. The enciphered form is the written text passed through
 * CryptData(), and the same call with the same key turns it back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/data/plist_tag.h"
#include "engine/data/text_buffer.h"
#include "engine/files/file_finding.h"
#include "platform/result_codes.h"
#include "support/fatal_error.h"
#include "support/temporary_home.h"

namespace {
struct Tree : PlistTag {
    ~Tree() { DeleteChildren(); }
};

std::string TextOf(const PlistTag& tree) {
    TextBuffer buffer;
    tree.SaveBuffer(&buffer);
    return std::string(reinterpret_cast<const char*>(buffer.Start()), size_t(buffer.DataSize()));
}

// LoadData() takes the size apart from the text, so no closing zero is needed. The result is
// LoadBuffer()'s own: 0 for a text that was read, -1 for one refused.
int16_t Load(PlistTag& tree, const std::string& text) {
    TextBuffer buffer;
    buffer.LoadData(text.data(), int32_t(text.size()));
    return tree.LoadBuffer(&buffer);
}

std::string Hex(const std::string& bytes) {
    std::string hex;
    char digits[3];
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", c);
        hex += digits;
    }
    return hex;
}

std::string ValueAt(PlistTag& tree, uint16_t index) {
    Str255 value;
    tree.GetChild(index)->GetValue(value);
    return std::string(reinterpret_cast<const char*>(value + 1), value[0]);
}

// The first byte, 9, counts the characters after it. SetData() and GetData() take the same key as
// a plain C string instead.
const unsigned char kTestKey[] = "\x09" "Test Key!";

// The engine's preferences as the game writes them.
void FillPreferences(PlistTag& root) {
    // Children are written in the order they were made, so these calls must stay in the order of
    // kPreferencesText.
    root.SetNumber("Monitor Mode", 1);
    root.SetBoolean("Full Screen", 1);
    PlistTag* size = root.NewDictionary("Window Size");
    size->SetShort("H", 640);
    size->SetShort("V", 480);
    root.SetNumber("Graphics 2D Mode", 1);
}

// Lines end in a carriage return alone, nesting adds a tab, and there is no line end after the
// last tag.
const char kPreferencesText[] =
    "<dict>\r"
    "\t<key>Monitor Mode</key>\r\t<integer>1</integer>\r"
    "\t<key>Full Screen</key>\r\t<true/>\r"
    "\t<key>Window Size</key>\r\t<dict>\r"
    "\t\t<key>H</key>\r\t\t<integer>640</integer>\r"
    "\t\t<key>V</key>\r\t\t<integer>480</integer>\r"
    "\t</dict>\r"
    "\t<key>Graphics 2D Mode</key>\r\t<integer>1</integer>\r"
    "</dict>";

// A string and a data item compressed and enciphered with kTestKey.
void FillHero(PlistTag& root) {
    root.NewString("Name", "Hero");
    std::string bytes;
    // Forty bytes counting up from 0 and twenty equal ones make 60, the length the reader gets
    // back. The zero at the front shows that the data is handled by its length and not as a C
    // string.
    for (int i = 0; i < 40; i++) bytes += char(i);
    bytes += std::string(20, 'A');
    root.SetData("Blob", bytes.data(), int32_t(bytes.size()), 1, "Test Key!");
}

const char kHeroText[] =
    "<dict>\r\t<key>Name</key>\r\t<string>Hero</string>\r\t<key>Blob</key>\r"
    "\t<data>ckXzKh+W4SYKkeVO3rjM9+scOT2zWCcLaoViJiQMpQM9iqmJYqoTU8hDvnM+1D4=</data>\r</dict>";
// Fixed bytes rather than a round trip: a change made to both directions of the cipher would still
// read its own output but would fail here.
const char kHeroEnciphered[] =
    "4E219A754CA8ED2D35FE8531E7FEA490852C1B58D931081470AD0444417DD27E18DED1E512B61D029F15F23B7E07724706CE"
    "5A34550DB15985B541859779CBE2FAC9A3481DABFE29D26C158E0D87EDF107E186019FC9690E2838E0A54C5517E030EC80"
    "ABC667FC3E92EFDF98591E5A54BE7188066FAEB8A8A155836DB5A516C060C56EBFE8FAD9418D2D8FCF4C940DAFBA72683EFC33";
}  // namespace

TEST(PlistText, PreferencesAreWrittenByteForByte) {
    Tree root;
    FillPreferences(root);
    EXPECT_EQ(TextOf(root), kPreferencesText);
    EXPECT_EQ(TextOf(root), TextOf(root));
    Tree reread;
    ASSERT_EQ(Load(reread, kPreferencesText), 0);
    EXPECT_EQ(TextOf(reread), kPreferencesText);
}

TEST(PlistText, DataItemsAndTheEncipheredTextAreWrittenByteForByte) {
    Tree root;
    FillHero(root);
    std::string text = TextOf(root);
    EXPECT_EQ(text, kHeroText);
    TextBuffer buffer;
    root.SaveBuffer(&buffer);
    buffer.CryptData(kTestKey);
    EXPECT_EQ(Hex(std::string(reinterpret_cast<const char*>(buffer.Start()), size_t(buffer.DataSize()))),
              kHeroEnciphered);
    // The second pass deciphers in place, as the cipher undoes itself under the same key.
    buffer.CryptData(kTestKey);
    Tree reread;
    ASSERT_EQ(reread.LoadBuffer(&buffer), 0);
    ByteBlock bytes;
    int32_t length = 0;
    ASSERT_EQ(reread.GetData("Blob", &bytes, &length, 1, "Test Key!"), 0);
    ASSERT_EQ(length, 60);
    EXPECT_EQ(bytes.data()[39], 39);
    EXPECT_EQ(bytes.data()[59], 'A');
}

TEST(PlistText, ArraysIndentTheirElements) {
    Tree root;
    PlistTag* list = root.NewArray("Levels");
    list->NewString("", "One");
    list->NewElement()->NewLong("Size", 2);
    EXPECT_EQ(TextOf(root),
              "<dict>\r\t<key>Levels</key>\r\t<array>\r\t\t<string>One</string>\r\t\t<dict>\r"
              "\t\t\t<key>Size</key>\r\t\t\t<integer>2</integer>\r\t\t</dict>\r\t</array>\r</dict>");
    Tree empty;
    EXPECT_EQ(TextOf(empty), "<dict>\r</dict>");
    // 6 + 1 + 7 characters make 14, fewer than the 32 the cipher needs, so enciphering an empty
    // list ends the program.
    EXPECT_EQ(TextOf(empty).size(), 14u);
    TextBuffer buffer;
    empty.SaveBuffer(&buffer);
    EXPECT_TRUE(EndsInFatalError([&] { buffer.CryptData(kTestKey); }));
    Tree unnamed;
    // An array without a key cannot be written into a dictionary, though a dictionary without one
    // can, as a later test shows.
    unnamed.NewArray("");
    EXPECT_TRUE(EndsInFatalError([&] { TextOf(unnamed); }));
}

TEST(PlistText, MarkupCharactersAreEscapedAndReadBack) {
    Tree root;
    root.NewString("A&B&C", "x");
    // The value already ends in an escaped ampersand. Its & must be escaped once more, or reading
    // back would shorten it to a bare one.
    root.SetString255("Formula", "a<b && c>d &amp;");
    std::string text = TextOf(root);
    EXPECT_NE(text.find("<key>A&amp;B&amp;C</key>"), std::string::npos);
    EXPECT_NE(text.find("<string>a&lt;b &amp;&amp; c&gt;d &amp;amp;</string>"), std::string::npos);
    Tree reread;
    ASSERT_EQ(Load(reread, text), 0);
    std::string formula;
    reread.GetString("Formula", &formula, 0);
    EXPECT_EQ(formula, "a<b && c>d &amp;");
    EXPECT_NE(reread.FindString("A&B&C", 0), nullptr);
    // A file whose key escapes only its first "&" reads the same.
    ASSERT_EQ(Load(reread, "<dict><key>A&amp;B&C</key><string>x</string></dict>"), 0);
    EXPECT_NE(reread.FindString("A&B&C", 0), nullptr);
}

TEST(PlistText, AnUnkeyedChildOfADictionaryKeepsItsEmptyKey) {
    Tree root;
    root.NewString("A", "x");
    root.NewElement()->NewLong("N", 1);
    std::string text = TextOf(root);
    EXPECT_EQ(text,
              "<dict>\r\t<key>A</key>\r\t<string>x</string>\r\t<key></key>\r\t<dict>\r"
              "\t\t<key>N</key>\r\t\t<integer>1</integer>\r\t</dict>\r</dict>");
    Tree reread;
    ASSERT_EQ(Load(reread, text), 0);
    EXPECT_NE(reread.FindDictionary("", 0), nullptr);
    EXPECT_EQ(TextOf(reread), text);
}

TEST(PlistText, ABooleanMadeByASearchIsWrittenSoThatItReadsBack) {
    Tree root;
    root.FindBoolean("Sound On", 1);
    EXPECT_EQ(TextOf(root), "<dict>\r\t<key>Sound On</key>\r\t<false/>\r</dict>");
    Tree reread;
    ASSERT_EQ(Load(reread, TextOf(root)), 0);
    uint8_t flag = 1;
    ASSERT_NE(reread.GetBoolean("Sound On", &flag, 0), nullptr);
    EXPECT_EQ(flag, 0);
}

TEST(PlistText, ReadingFollowsTheFormatsRules) {
    const char* heading =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n";
    Tree root;
    // The XML heading and the plist element around the root are passed over; saving does not write
    // them back, so the result equals the bare list.
    ASSERT_EQ(Load(root, std::string(heading) + kPreferencesText + "\n</plist>\n"), 0);
    EXPECT_EQ(TextOf(root), kPreferencesText);

    // The second string has no key of its own and falls under X again, where it replaces the
    // first: five children, not six. A tag of an unfamiliar type such as date is kept under that
    // type. A tab ends a string, so "a\tb" gives "a", while leading spaces stay.
    ASSERT_EQ(Load(root,
                   "<dict>\r\t<key>X</key>\r\t<string>first</string>\r\t<string>second</string>\r"
                   "\t<key>Count</key>\r\t<integer>12</integer>\r\t<key>When</key>\r\t<date>2008</date>\r"
                   "\t<key>Tabbed</key>\r\t<string>a\tb</string>\r\t<key>Spaced</key>\r\t<string>  lead</string>\r"
                   "</dict>"),
              0);
    ASSERT_EQ(root.NumChildren(), 5);
    EXPECT_EQ(ValueAt(root, 0), "second");
    int32_t count = 0;
    root.GetNumber("Count", &count, 0);
    EXPECT_EQ(count, 12);
    ASSERT_NE(root.FindTag("date", "When", 0), nullptr);
    EXPECT_EQ(ValueAt(root, 2), "2008");
    EXPECT_EQ(ValueAt(root, 3), "a");
    EXPECT_EQ(ValueAt(root, 4), "  lead");

    // One read takes at most 254 characters, so a value of 255, which a tag can hold, comes back
    // one shorter.
    ASSERT_EQ(Load(root, "<dict><key>S</key><string>" + std::string(255, 'v') + "</string></dict>"), 0);
    EXPECT_EQ(ValueAt(root, 0), std::string(254, 'v'));
}

TEST(PlistText, TextsOutsideTheFormatAreRefusedAndLeaveTheTreeEmpty) {
    // In order: no root dictionary, a text cut off, a missing closing tag, an array directly in an
    // array, an array with no key, an element name and then a key over 31 characters, and a
    // boolean spelled as an element with a value.
    const char* refused[] = {
        "no root here",
        "<dict>\r\t<key>A</key>\r\t<string>cut short",
        "<dict><key>A</key><dict><key>B</key><integer>1</integer></dict>",
        "<dict><key>L</key><array><array></array></array></dict>",
        "<dict><array></array></dict>",
        "<dict><key>A</key><averyveryveryverylongelementname32>x</averyveryveryverylongelementname32></dict>",
        "<dict><key>a key that is longer than thirty-one</key><string>x</string></dict>",
        "<dict><key>B</key><boolean>yes</boolean></dict>",
    };
    for (const char* text : refused) {
        Tree root;
        root.NewString("Old", "x");
        EXPECT_FALSE(EndsInFatalError([&] { EXPECT_EQ(Load(root, text), -1) << text; })) << text;
        EXPECT_EQ(root.NumChildren(), 0) << text;
    }
    std::string deep = "<dict>";
    for (int i = 0; i < 300; i++) deep += "<key>k</key><dict>";
    for (int i = 0; i <= 300; i++) deep += "</dict>";
    Tree root;
    EXPECT_EQ(Load(root, deep), -1);
    // Cuts the refused 300 levels down to 200: the root's opening tag has 6 characters and each
    // level 18, and 201 closing tags of 7 match the root and its levels.
    EXPECT_EQ(Load(root, deep.substr(0, 6 + 200 * 18) + deep.substr(deep.size() - 201 * 7)), 0);
    std::string many = "<dict><key>L</key><array>";
    // 32,768 is one more than the 32,767 children a tag may hold.
    for (int i = 0; i < 32768; i++) many += "<true/>";
    EXPECT_EQ(Load(root, many + "</array></dict>"), -1);
}

TEST(PlistText, OddButReadableTexts) {
    Tree root;
    // Markup in a key that a careless writer left unescaped, a key line
    // inside an array and an unknown self-closing element.
    ASSERT_EQ(Load(root, "<dict><key>a>b</key><string>x</string><key>L</key><array><key>k</key>"
                         "<string>e</string></array><null/></dict>"),
              0);
    EXPECT_NE(root.FindString("a>b", 0), nullptr);
    PlistTag* list = root.FindArray("L", 0);
    ASSERT_NE(list, nullptr);
    // The key line in the array makes no child, so the string is the one element. The null element
    // after it still falls under L, not under the k read inside the array.
    ASSERT_EQ(list->NumChildren(), 1);
    EXPECT_NE(root.FindTag("null/", "L", 0), nullptr);
}

TEST(PlistText, DataItems) {
    Tree root;
    const uint8_t ten[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_EQ(root.SetData("Ten", ten, 10, 0, ""), 0);
    EXPECT_EQ(TextOf(root), "<dict>\r\t<key>Ten</key>\r\t<data>AAECAwQFBgcICQ==</data>\r</dict>");
    // Ten bytes are too few to encipher, and asking for it ends the program; a negative length
    // below is merely refused with -1.
    EXPECT_TRUE(EndsInFatalError([&] { root.SetData("Ten", ten, 10, 0, "key"); }));
    ByteBlock bytes;
    int32_t length = -1;
    EXPECT_EQ(root.GetData("Missing", &bytes, &length, 0, ""), -1);
    EXPECT_EQ(length, -1);
    ASSERT_EQ(root.GetData("Ten", &bytes, &length, 0, ""), 0);
    EXPECT_EQ(length, 10);
    EXPECT_EQ(root.SetData("Bad", ten, -1, 0, ""), -1);

    // Items that do not decode with the reader's options are refused.
    EXPECT_EQ(root.GetData("Ten", &bytes, &length, 0, "key"), -2);
    EXPECT_EQ(root.GetData("Ten", &bytes, &length, 1, ""), -2);
    EXPECT_EQ(length, 10);

    Array<int16_t> shorts(2);
    shorts[0] = 1;
    shorts[1] = -2;
    root.SaveArray("Shorts", shorts, 0, "");
    ASSERT_EQ(root.GetData("Shorts", &bytes, &length, 0, ""), 0);
    // Shorts are stored high byte first, so 1 and -2 become 00 01 and FF FE; LoadArray() turns
    // them back into the machine's order.
    EXPECT_EQ(Hex(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size())), "0001FFFE");
    Array<int16_t> back;
    root.LoadArray("Shorts", &back, 0, "");
    ASSERT_EQ(back.Size(), 2u);
    EXPECT_EQ(back[1], -2);
    // Starts with three elements to show that a missing item empties the array.
    Array<unsigned char> missing(3);
    root.LoadArray("Missing", &missing, 0, "");
    EXPECT_EQ(missing.Size(), 0u);
}

using PlistFiles = TemporaryHome;

TEST_F(PlistFiles, FilesAndStreamsPlainAndEnciphered) {
    Tree hero;
    FillHero(hero);
    FileClass file;
    file.ref.path = root + "/Hero.ru3hero";
    WriteFile(file.ref.path, "");
    ASSERT_EQ(OpenFile(&file), noErr);
    // One open file is saved, loaded, saved and loaded with no repositioning in between, so these
    // calls must start at the beginning by themselves, and a save must replace the whole contents.
    ASSERT_EQ(hero.SaveEncryptedFile(&file, kTestKey), noErr);
    EXPECT_EQ(Hex(ReadFile(file.ref.path)), kHeroEnciphered);
    Tree reread;
    ASSERT_EQ(reread.LoadEncryptedFile(&file, kTestKey), 0);
    EXPECT_EQ(TextOf(reread), kHeroText);
    ASSERT_EQ(hero.SaveFile(&file), noErr);
    EXPECT_EQ(ReadFile(file.ref.path), kHeroText);
    ASSERT_EQ(reread.LoadFile(&file), 0);
    CloseFile(&file);

    std::string path = root + "/RU3 Prefs.plist";
    FILE* stream = std::fopen(path.c_str(), "w+b");
    Tree prefs;
    FillPreferences(prefs);
    ASSERT_EQ(prefs.SaveFile(stream), noErr);
    std::fclose(stream);
    EXPECT_EQ(ReadFile(path), kPreferencesText);
    stream = std::fopen(path.c_str(), "rb");
    ASSERT_EQ(reread.LoadFile(stream), 0);
    EXPECT_EQ(TextOf(reread), kPreferencesText);
    std::fclose(stream);

    // Too short to be enciphered: refused, not fatal.
    WriteFile(path, "<dict></dict>");
    stream = std::fopen(path.c_str(), "rb");
    EXPECT_FALSE(EndsInFatalError([&] { EXPECT_EQ(reread.LoadEncryptedFile(stream, kTestKey), -1); }));
    std::fclose(stream);
}

TEST_F(PlistFiles, ExportAndImportOnTheDesktop) {
    // desktopFOLD is global. It is emptied here and at the end so that no folder found for one
    // temporary home is used in another.
    desktopFOLD = FileClass();
    Tree prefs;
    FillPreferences(prefs);
    prefs.ExportFile("version");
    EXPECT_EQ(ReadFile(desktop + "/version.plist"), kPreferencesText);
    prefs.NewString("More", "x");
    prefs.ExportFile("version");  // replaces the older export
    Tree imported;
    // ImportFile() takes no name; it reads version.plist, the name exported above, and without
    // that file it reports a message and returns.
    imported.ImportFile();
    EXPECT_NE(imported.FindString("More", 0), nullptr);
    unlink((desktop + "/version.plist").c_str());
    std::string text;
    EXPECT_FALSE(EndsInFatalError([&] { imported.ImportFile(); }, &text));
    EXPECT_EQ(text, "Couldn't find the specified plist file.\n");
    desktopFOLD = FileClass();
}

// A list written with many more keys than the game's lists hold reads in
// linear time: 32,767 keys in one dictionary, the most a tag may hold, load
// and keep their order.
TEST(PlistText, AWideDictionaryLoadsAndKeepsItsOrder) {
    std::string text = "<dict>\r";
    for (int i = 0; i < 32767; i++)
        text += "\t<key>Key " + std::to_string(i) + "</key>\r\t<integer>" + std::to_string(i) + "</integer>\r";
    text += "</dict>";
    Tree root;
    ASSERT_EQ(Load(root, text), 0);
    ASSERT_EQ(root.NumChildren(), 32767);
    EXPECT_EQ(ValueAt(root, 0), "0");
    EXPECT_EQ(ValueAt(root, 32766), "32766");
    int32_t number = -1;
    ASSERT_NE(root.GetNumber("Key 20000", &number, 0), nullptr);
    EXPECT_EQ(number, 20000);
    EXPECT_EQ(TextOf(root), text);
}

// The tags a text makes are bounded by its size: a text of bare elements,
// each a few bytes standing for a tag of hundreds, is refused, however it
// spreads them over arrays to stay under the children a tag may hold.
TEST(PlistText, TextsOfMoreTagsThanTheirSizeAllowsAreRefused) {
    // Twenty arrays of 30,000 keep under the 32,767 children of a tag, so the total of 600,000
    // tags at 3 bytes apiece must be what is refused.
    std::string bare = "<dict>";
    for (int list = 0; list < 20; list++) {
        bare += "<key>L" + std::to_string(list) + "</key><array>";
        for (int i = 0; i < 30000; i++) bare += "<a>";
        bare += "</array>";
    }
    bare += "</dict>";
    Tree root;
    root.NewString("Old", "x");
    EXPECT_FALSE(EndsInFatalError([&] { EXPECT_EQ(Load(root, bare), -1); }));
    EXPECT_EQ(root.NumChildren(), 0);

    // The shortest elements the writer writes, without their indentation or
    // line ends, are still read.
    std::string compact = "<dict><key>L</key><array>";
    // At 7 bytes a tag this stays within the bound that the 3-byte elements exceed.
    for (int i = 0; i < 30000; i++) compact += "<true/>";
    compact += "</array></dict>";
    ASSERT_EQ(Load(root, compact), 0);
    EXPECT_EQ(root.FindArray("L", 0)->NumChildren(), 30000);
}

TEST_F(PlistFiles, SavingToAStreamCutsTheOldTail) {
    std::string path = root + "/Short.plist";
    FILE* stream = std::fopen(path.c_str(), "w+b");
    ASSERT_NE(stream, nullptr);
    Tree longer;
    // The longer text goes first on the same stream; if the next save did not cut the file, the
    // rest of it would follow the new closing tag.
    FillPreferences(longer);
    ASSERT_EQ(longer.SaveFile(stream), noErr);
    Tree shorter;
    shorter.NewString("A", "b");
    ASSERT_EQ(shorter.SaveFile(stream), noErr);
    std::fclose(stream);
    EXPECT_EQ(ReadFile(path), "<dict>\r\t<key>A</key>\r\t<string>b</string>\r</dict>");
}

// A FIFO named where a property list is expected is refused at once: its
// open does not wait for a writer, and a stream open on one is not read.
TEST_F(PlistFiles, AFifoIsRefusedWithoutWaiting) {
    std::string path = root + "/Pipe.plist";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    FileClass file;
    file.ref.path = path;
    EXPECT_NE(OpenFile(&file), noErr);
    EXPECT_FALSE(file.isOpen);

    // Opened for reading and writing, the open itself does not wait; the
    // list must still not be read from it.
    FILE* stream = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(stream, nullptr);
    Tree tree;
    tree.NewString("Old", "x");
    // This process holds the writing end too, so a read would wait without end instead of meeting
    // an end of file; the refusal has to come before any read.
    EXPECT_EQ(tree.LoadFile(stream), -1);
    EXPECT_EQ(tree.NumChildren(), 0);
    EXPECT_EQ(tree.LoadEncryptedFile(stream, kTestKey), -1);
    std::fclose(stream);
}
