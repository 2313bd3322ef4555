/*
 * Checks the reading, writing and comparing of versions packed into a NumVersion, whose minor and
 * patch numbers share one byte, a hex digit each. ParseVersionText accepts stage suffixes and even
 * an empty text, while VersionOfString ends the program on a text outside its strict format. The
 * helpers Text and Parse convert between C++ and Pascal strings.
 */
#include "engine/app/versions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/strings.h"
#include "support/fatal_error.h"

namespace {
std::string Text(NumVersion v, bool longForm) {
    Str255 text;
    GetVersionString(v, text, longForm);
    // A Pascal string keeps its length in byte 0 and its characters from byte 1, so the length is
    // passed explicitly.
    return std::string(reinterpret_cast<char*>(text + 1), text[0]);
}

NumVersion Parse(const char* text) {
    Str255 p;
    CToPStr(text, p);
    return ParseVersionText(p);
}

TEST(Versions, TextsReadAndWriteTheStage) {
    struct Case {
        const char* text;
        // 1.0.2 packs its last two numbers as 0x02 and 8.6 as 0x60. A final candidate shares
        // kFinalStage with a release and differs only by a nonzero nonRelease. That number is
        // plain, so d12 gives 12, not 0x12.
        uint8_t major, minorAndPatch, stage, nonRelease;
        const char* longText;
        const char* shortText;
    } cases[] = {
        {"8.6", 8, 0x60, kFinalStage, 0, "8.6", "8.6"},
        {"1.0.2b3", 1, 0x02, kBetaStage, 3, "1.0.2 - Beta 3", "1.0.2b3"},
        {"2.0fc1", 2, 0x00, kFinalStage, 1, "2.0 - Final Candidate 1", "2.0fc1"},
        {"1.2.0", 1, 0x20, kFinalStage, 0, "1.2", "1.2"},
        {"3.1d12", 3, 0x10, kDevelopStage, 12, "3.1 - Developer 12", "3.1d12"},
        {"", 0, 0, kFinalStage, 0, "0.0", "0.0"},
    };
    for (const Case& c : cases) {
        NumVersion v = Parse(c.text);
        EXPECT_EQ(v.majorRev, c.major) << c.text;
        EXPECT_EQ(v.minorAndBugRev, c.minorAndPatch) << c.text;
        EXPECT_EQ(v.stage, c.stage) << c.text;
        EXPECT_EQ(v.nonRelRev, c.nonRelease) << c.text;
        EXPECT_EQ(Text(v, true), c.longText);
        EXPECT_EQ(Text(v, false), c.shortText);
    }
}

TEST(Versions, ComparisonIgnoresTheStage) {
    EXPECT_EQ(CompareVersion(VersionValue(1, 0, 2, kBetaStage), VersionValue(1, 0, 2, kFinalStage)), 0);
    // The packed byte is compared whole: 0x10 for 1.1.0 exceeds 0x09 for 1.0.9.
    EXPECT_EQ(CompareVersion(VersionValue(1, 1, 0, 0), VersionValue(1, 0, 9, 0)), 1);
    EXPECT_EQ(CompareVersion(VersionValue(1, 0, 2, 0), VersionValue(2, 0, 0, 0)), -1);
    EXPECT_TRUE(OSXMode());
    // The major number is binary-coded decimal, so 0x10 stands for ten.
    EXPECT_GE(SystemVersion().majorRev, 0x10);
}

TEST(Versions, VersionOfStringAcceptsOnlyOneCharacterFields) {
    Str255 text;
    CToPStr("1.2.3", text);
    NumVersion v = VersionOfString(text);
    EXPECT_EQ(v.majorRev, 1);
    EXPECT_EQ(v.minorAndBugRev, 0x23);
    CToPStr("4", text);
    EXPECT_EQ(VersionOfString(text).majorRev, 4);
    // In turn: a two-character field, a dot with nothing after it, a wrong separator and an empty
    // text.
    for (const char* bad : {"10", "1.2.", "1-2", ""}) {
        CToPStr(bad, text);
        std::string message;
        EXPECT_TRUE(EndsInFatalError([&] { VersionOfString(text); }, &message)) << bad;
        EXPECT_EQ(message, "Error:  Version string must be in the format \"X\" or \"X.X\" or \"X.X.X\"\n");
    }
}
}  // namespace

namespace {
TEST(Versions, TheApplicationsVersionComesFromTheBuildsInformationList) {
    NumVersion version{};
    Str255 text;
    GetApplicationVersion(&version, text, 1);
    EXPECT_GE(version.majorRev, 1);  // the build writes the project's version there
    EXPECT_EQ(version.stage, kFinalStage);
    // The third argument, 1, asks for the long form, so the text must equal what GetVersionString
    // writes for the same version.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), Text(version, true));
}
}  // namespace
