/*
 * Checks routines that pick names apart: counting and extracting words, splitting off an
 * extension, and reading array sizes written in brackets. Most work in place on a length-prefixed
 * string or append to one, so the tests build a fresh string for each case. Destinations start
 * with known text, which shows whether a call replaced, extended or left them.
 */
#include "engine/text/string_names.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/string_classes.h"
#include "support/pstring_text.h"

TEST(StringNames, Words) {
    EXPECT_EQ(CountWords(PStr("  one two  ")), 2);
    EXPECT_EQ(CountWords("  one two  "), 2);
    EXPECT_EQ(CountWords(PStr("")), 0);
    EXPECT_EQ(CountWords("one\xCAtwo"), 1);  // only 0x20 separates words
    std::string many;
    for (int i = 0; i < 200; i++) many += "w ";
    // The count stops at 127, the largest int8_t, although the text has 200 words.
    EXPECT_EQ(CountWords(many.c_str()), 127);

    struct Case {
        int8_t n;
        const char* src;
        const char* result;
    };
    // Words are numbered from 1 and a run of spaces separates like a single one. A number with no
    // word behind it appends nothing, so the "> " prefix stays alone.
    const Case cases[] = {{1, "  red green  blue", "> red"},
                          {3, "  red green  blue", "> blue"},
                          {4, "  red green  blue", "> "},
                          {0, "red", "> "},
                          {-1, "red", "> "}};
    for (const Case& c : cases) {
        PStr dst("> ");
        AddStringWord(c.n, PStr(c.src), dst);
        EXPECT_EQ(PText(dst), c.result) << int(c.n) << " of " << c.src;
    }
    PStr nearlyFull(std::string(253, 'x').c_str());
    AddStringWord(1, PStr("word"), nearlyFull);
    // The word is cut to the two characters left: 253 + 2 = 255.
    EXPECT_EQ(PText(nearlyFull), std::string(253, 'x').append("wo"));
}

TEST(StringNames, Extensions) {
    struct Case {
        const char* name;
        const char* stripped;
        const char* extension;
    };
    // The last separator decides, so "a.b.c" splits into "a.b" and "c". With no separator the stem
    // is the whole name, and so is the extension.
    const Case cases[] = {
        {"Level 3.plist", "Level 3", "plist"},
        {"README", "README", "README"},
        {"a.b.c", "a.b", "c"},
        {".hidden", "", "hidden"},
        {"trailing.", "trailing", ""},
    };
    for (const Case& c : cases) {
        PStr stripped(c.name);
        StripStringExtension(stripped, '.');
        EXPECT_EQ(PText(stripped), c.stripped) << c.name;
        std::string standard = c.name;
        StripStringExtension(standard, '.');
        EXPECT_EQ(standard, c.stripped) << c.name;
        Str31 extension = {3, 'o', 'l', 'd'};
        GetStringExtension(PStr(c.name), extension, '.');
        EXPECT_EQ(PText(extension), c.extension) << c.name;
    }

    // What would remain, or the extension, must fit a Str31.
    const std::string longStem(40, 's');
    PStr longName((longStem + ".png").c_str());
    StripStringExtension(longName, '.');
    // The stem of 40 characters exceeds 31, so the length-prefixed version changes nothing. The
    // std::string version below has no such limit.
    EXPECT_EQ(PText(longName), longStem + ".png");
    std::string standard = longStem + ".png";
    StripStringExtension(standard, '.');
    EXPECT_EQ(standard, longStem);
    Str31 extension = {3, 'o', 'l', 'd'};
    // Without a dot the whole name counts as the extension; its 40 characters do not fit, so the
    // old text stays.
    GetStringExtension(PStr(longStem.c_str()), extension, '.');
    EXPECT_EQ(PText(extension), "old");
}

TEST(StringNames, ArrayNames) {
    PStr name("frames[12][3]");
    EXPECT_EQ(GetStringArrayDimensions(name), 2);
    EXPECT_EQ(GetStringArraySize(name, 0), 12);
    EXPECT_EQ(GetStringArraySize(name, 1), 3);
    // Negative results tell the failures apart: -3 for an index outside the dimensions, -2 for an
    // unclosed bracket and -1 for a null name. A name without brackets gives 0 for index 0.
    EXPECT_EQ(GetStringArraySize(name, 2), -3);
    EXPECT_EQ(GetStringArraySize(name, -1), -3);
    StripStringArray(name);
    EXPECT_EQ(PText(name), "frames");

    EXPECT_EQ(GetStringArraySize(PStr("frames"), 0), 0);
    EXPECT_EQ(GetStringArraySize(PStr("frames[2"), 0), -2);
    // One bracket of each kind makes one dimension, even in the wrong order.
    EXPECT_EQ(GetStringArrayDimensions(PStr("a]b[")), 1);
    EXPECT_EQ(GetStringArraySize(PStr("a]b[7"), 0), 7);  // no "]" after the "[": the digits run to the end
    EXPECT_EQ(GetStringArraySize(nullptr, 0), -1);
    EXPECT_EQ(GetStringArrayDimensions(nullptr), -1);
}
