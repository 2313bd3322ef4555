#include "engine/text/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextEncoding, RomanToUtf8AndBack) {
    // "Café" with é (0x8E), the non-breaking space 0xCA, the euro sign 0xDB and 0xF0.
    const std::string roman = "Caf\x8E\xCA\xDB\xF0!";
    const std::string utf8 = ConvertCStrToUnicode(roman.c_str());
    EXPECT_EQ(utf8, "Caf\u00E9\u00A0\u20AC\uF8FF!");
    EXPECT_EQ(ConvertUnicodeToCStr(utf8.c_str()), roman);

    // Every Roman character survives the round trip.
    std::string all;
    for (int c = 1; c < 256; c++) all += char(c);
    EXPECT_EQ(ConvertUnicodeToCStr(ConvertCStrToUnicode(all.c_str()).c_str()), all);
}

TEST(TextEncoding, UnmappableAndInvalidTextBecomesQuestionMarks) {
    // A decomposed e + acute composes to é; a Cyrillic letter, an emoji, a
    // lone combining accent and invalid bytes have no Roman form.
    EXPECT_EQ(ConvertUnicodeToCStr("e\u0301"), "\x8E");
    EXPECT_EQ(ConvertUnicodeToCStr("\u0416\U0001F600x\u0301"), "??x?");
    EXPECT_EQ(ConvertUnicodeToCStr("a\xC3(b\xFF\xE2\x82"), "a?(b???");
    EXPECT_EQ(ConvertUnicodeToCStr("\xC0\xAF"), "??");  // overlong "/"
}

TEST(TextEncoding, FileNamesUseTheDecomposedForm) {
    const unsigned char name[] = "\x05" "\x80" "bc\xE7\xBD";  // Äbc Á Ω
    HFSUniStr255 unicode{};
    ConvertPStrToUnicode(name, &unicode);
    const uint16_t expected[] = {'A', 0x0308, 'b', 'c', 'A', 0x0301, 0x03A9};
    ASSERT_EQ(unicode.length, 7);
    for (int i = 0; i < 7; i++) EXPECT_EQ(unicode.unicode[i], expected[i]) << i;

    Str255 back{};
    ConvertUnicodeToPStr(&unicode, back);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(back), 6), std::string(reinterpret_cast<const char*>(name), 6));

    // 255 accented letters need 510 units: only the first 127 fit.
    Str255 accented{};
    accented[0] = 255;
    for (int i = 1; i <= 255; i++) accented[i] = 0x8E;
    ConvertPStrToUnicode(accented, &unicode);
    EXPECT_EQ(unicode.length, 254);
    ConvertUnicodeToPStr(&unicode, back);
    EXPECT_EQ(back[0], 127);
}
