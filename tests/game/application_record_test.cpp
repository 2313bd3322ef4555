/*
 * Fills the global APPL record once and compares it with the game's expected names, flags and
 * depths.
 */
#include "game/application_record.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/application.h"

TEST(ApplicationRecord, GameFillsNamesCodeFlagsAndDepths) {
    SetupApplicationRecord();
    auto text = [](const unsigned char* p) { return std::string(reinterpret_cast<const char*>(p + 1), p[0]); };
    EXPECT_EQ(text(APPL.name), "Duravu to Vantrel");
    EXPECT_EQ(text(APPL.shortName), "RU3");
    EXPECT_EQ(text(APPL.scoresName), "RU3 Scores");
    // Holds the same four bytes as creatorText: 0x56 is V, 0x54 is T, 0x33 is 3, then 0xC6.
    EXPECT_EQ(APPL.creatorCode, 0x5654'33C6u);
    EXPECT_EQ(text(APPL.creatorText), "VT3\xC6");
    EXPECT_EQ(APPL.bundleApp, 1);
    EXPECT_EQ(APPL.gameWindow, 1);
    EXPECT_EQ(APPL.gamePrefs, 1);
    EXPECT_EQ(APPL.buildDepth, 16);
    EXPECT_EQ(APPL.windowDepth, 16);
    EXPECT_EQ(APPL.spareDepth, 16);
}
