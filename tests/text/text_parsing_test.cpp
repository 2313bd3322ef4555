/*
 * Checks two parsers that hand out C strings for parts of a text: one splits a URL in a single
 * call, the other walks through tags call by call. FindTags keeps its place between calls, so its
 * checks must run in order, with the text passed first and null afterwards.
 */
#include "engine/text/text_parsing.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Shows a missing part apart from an empty one, and avoids building a std::string from null.
std::string Text(const char* part) { return part ? part : "(nil)"; }
}  // namespace

TEST(ParseUrl, SplitsAllEightParts) {
    struct Case {
        const char* url;
        const char* parts;  // scheme host port user password path query fragment
    };
    // The path comes without its leading slash. "host/" therefore has an empty path, seen as two
    // spaces in a row, while "example.org" has none at all.
    const Case cases[] = {
        {"http://joe:pw@example.org:8080/docs/a.html?x=1#top",
         "http example.org 8080 joe pw docs/a.html x=1 top"},
        {"example.org", "(nil) example.org (nil) (nil) (nil) (nil) (nil) (nil)"},
        {"ftp://anon@host/", "ftp host (nil) anon (nil)  (nil) (nil)"},
    };
    for (const Case& c : cases) {
        std::string url = c.url;
        char* parts[8];
        EXPECT_EQ(ParseUrl(url.data(), &parts[0], &parts[1], &parts[2], &parts[3], &parts[4], &parts[5],
                           &parts[6], &parts[7]),
                  1);
        std::string joined;
        for (char* part : parts) joined += (joined.empty() ? "" : " ") + Text(part);
        EXPECT_EQ(joined, c.parts) << c.url;
    }
    std::string url = "http://host";
    // Callers may pass null for parts they do not want.
    EXPECT_EQ(ParseUrl(url.data(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}

TEST(FindTags, WalksOpeningTagsOnly) {
    std::string text = "<plist><dict></dict><key>Name</key>broken<";
    char* rest = nullptr;
    // The second pointer receives the text between this tag and the next "<", which is empty here
    // and "Name" after the key tag.
    EXPECT_EQ(Text(FindTags(text.data(), &rest)), "plist");
    EXPECT_EQ(Text(rest), "");
    EXPECT_EQ(Text(FindTags(nullptr, &rest)), "dict");
    EXPECT_EQ(Text(FindTags(nullptr, &rest)), "key");
    EXPECT_EQ(Text(rest), "Name");
    // The last "<" has no name or ">" after it, so the walk ends.
    EXPECT_EQ(FindTags(nullptr, &rest), nullptr);
}
