/*
 * Checks the string value classes that hold up to 255 characters, either zero-terminated or with a
 * length byte in front, and the helpers that build, join and compare them. Temporaries are passed
 * straight to functions taking one kind or the other, which exercises the implicit conversions.
 * The two join helpers differ when space runs out: one cuts the piece, the other leaves it out and
 * goes on.
 */
#include "engine/text/string_classes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "support/pstring_text.h"

namespace {

// Stand-ins for engine interfaces that take one kind of string or the other.
std::string TakesC(const char* s) { return s; }
std::string TakesP(ConstStringPtr s) { return PText(s); }

}  // namespace

TEST(StringClasses, EmptyStrIsAnEmptyStringOfEitherKind) {
    EXPECT_EQ(TakesC(kEmptyStr), "");
    EXPECT_EQ(TakesP(kEmptyStr), "");
    // A single zero byte reads as a terminator and as a length of 0, so both conversions can give
    // the same address.
    EXPECT_EQ(static_cast<const void*>(static_cast<const char*>(kEmptyStr)),
              static_cast<const void*>(static_cast<ConstStringPtr>(kEmptyStr)));
}

TEST(StringClasses, StrCopiesEitherKindAndCutsAt255) {
    EXPECT_EQ(TakesC(Str()), "");
    EXPECT_EQ(TakesC(Str("Great Hall")), "Great Hall");
    EXPECT_EQ(Str(std::string(300, 'x').c_str()).len(), 255);
    EXPECT_EQ(TakesC(Str(PStr("Ante Room"))), "Ante Room");
    // The cast selects the C string constructor, since Str also accepts the length-prefixed kind.
    EXPECT_EQ(TakesC(Str(static_cast<const char*>(nullptr))), "");

    Str s;
    s = "first";
    EXPECT_STREQ(s.text, "first");
    s = PStr("second");
    EXPECT_STREQ(s.text, "second");
    Str other("third");
    s = other;
    EXPECT_STREQ(s.text, "third");
    s = s.text;  // its own text: nothing changes
    EXPECT_STREQ(s.text, "third");
    EXPECT_STREQ(s.set("fourth"), "fourth");
}

TEST(StringClasses, StrFormats) {
    EXPECT_STREQ(Str("Level %d", 12).text, "Level 12");
    EXPECT_STREQ(Str("%c%c", 'o', (unsigned char)'k').text, "ok");
    EXPECT_STREQ(Str("%u/%d", 4000000000u, -3).text, "4000000000/-3");
    EXPECT_STREQ(Str("%.2f", 2.5).text, "2.50");
    // A Str can be given directly for %s, without naming its text member.
    EXPECT_STREQ(Str("%s and %s", "this", Str("that")).text, "this and that");
    EXPECT_EQ(Str("%s", std::string(400, 'y').c_str()).len(), 255);

    // With no further arguments the text is copied as it stands, so "%d" survives here.
    Str s("%d apples");
    s.set(s.text, 3);  // a format that is its own text is not applied
    EXPECT_STREQ(s.text, "%d apples");
    Str t("tail");
    EXPECT_STREQ(t.set("%s-%s", t.text, t.text), "tail-tail");  // an argument may be its own text
}

TEST(StringClasses, PStrAndStrDoub) {
    EXPECT_EQ(TakesP(PStr("Great Hall")), "Great Hall");
    EXPECT_EQ(TakesP(PStr(std::string(300, 'p').c_str())), std::string(255, 'p'));
    EXPECT_EQ(TakesP(PStr(nullptr)), "");
    EXPECT_EQ(TakesP(StrDoub(3.14159, 2)), "3.14");
    // NaN becomes an empty string, not the word "nan".
    EXPECT_EQ(TakesP(StrDoub(NAN, 2)), "");
}

TEST(StringClasses, JoinCStrs2CutsAt255) {
    EXPECT_STREQ(JoinCStrs2("a", "b", nullptr).text, "ab");
    // The first null ends the list, so a null in the middle hides what follows. A final null is
    // needed to stop the reading of arguments.
    EXPECT_STREQ(JoinCStrs2("a", nullptr, "ignored", nullptr).text, "a");
    EXPECT_STREQ(JoinCStrs2(Str("x"), "/", PlatformStr("y"), nullptr).text, "x/y");
    const std::string hundred(100, 'h'), twoHundred(200, 't');
    // The second piece is cut to the space left: 255 - 100 = 155 characters.
    EXPECT_EQ(std::string(JoinCStrs2(hundred.c_str(), twoHundred.c_str(), nullptr).text),
              hundred + std::string(155, 't'));
}

TEST(StringClasses, JoinPStrs2SkipsPiecesThatDoNotFit) {
    EXPECT_EQ(TakesP(JoinPStrs2(PStr("Ante"), PStr(" "), PStr("Room"), nullptr)), "Ante Room");
    const std::string big(200, 'b'), toobig(100, 't');
    Str31 tail = {4, 't', 'a', 'i', 'l'};
    // 200 + 100 would pass 255, so the middle piece is dropped whole. The four characters of the
    // tail still fit and give 204.
    EXPECT_EQ(TakesP(JoinPStrs2(PStr(big.c_str()), PStr(toobig.c_str()), tail, nullptr)), big + "tail");
    EXPECT_EQ(TakesP(JoinPStrs2(PStr("a"), nullptr, PStr("b"), nullptr)), "a");
}

TEST(StringClasses, Comparison) {
    struct Case {
        const char* c;
        const char* p;
        bool equal;
    };
    // Unequal lengths are tried in both directions, so a comparison that stopped at the end of the
    // shorter text would fail. Letter case counts.
    const Case cases[] = {{"ab", "abc", false},
                          {"abc", "abc", true},
                          {"abc", "ab", false},
                          {"", "", true},
                          {"Ab", "ab", false}};
    for (const Case& k : cases) {
        EXPECT_EQ(Str(k.c) == PStr(k.p), k.equal) << k.c << " / " << k.p;
        EXPECT_EQ(PStr(k.p) == Str(k.c), k.equal) << k.c << " / " << k.p;
        EXPECT_EQ(Str(k.c) == Str(k.p), k.equal) << k.c << " / " << k.p;
        EXPECT_EQ(PStr(k.c) == PStr(k.p), k.equal) << k.c << " / " << k.p;
    }
}

TEST(StringClasses, ChrAndPlatformStr) {
    EXPECT_STREQ(Chr('q').text, "q");
    EXPECT_STREQ(PlatformStr("Levels:Castle\\Hall/1").text, "Levels/Castle/Hall/1");
    // A null path gives the separator alone, not an empty string.
    EXPECT_STREQ(PlatformStr(nullptr).text, "/");
    EXPECT_EQ(std::strlen(PlatformStr(std::string(300, 'p').c_str()).text), 255u);
}
