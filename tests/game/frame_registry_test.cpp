/*
 * Checks the constant table of frame arrays, then checks that SetupFrames turns it into frameLIST,
 * where the index is the action number. The first test only reads the table: its totals, its
 * unique names and a sample of its rows. The second wipes names and sizes from the frames
 * themselves, runs the setup twice and compares each list entry with its table row.
 */
#include "game/core/frame_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/text/string_classes.h"
#include "support/kept_frames.h"
#include "support/kept_status_bar.h"

namespace {

// A Str31 holds its length in byte 0 and its characters from byte 1, so the text is built from
// pointer and length and not from a terminator.
std::string ArrayNameOf(const Frame* frame) {
    Str31 name;
    frame->GetArrayName(name);
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

TEST(FrameRegistry, TheListHoldsThe360ArraysWith1319FramesInActionOrder) {
    int32_t total = 0;
    // Equal names collapse in a set, so its size matches the row count only if no name occurs
    // twice.
    std::set<std::string> names;
    for (const FrameArrayEntry& entry : kFrameArrays) {
        total += entry.count;
        names.insert(entry.name);
        EXPECT_GE(entry.count, 1) << entry.name;
        EXPECT_LE(entry.count, 17) << entry.name;
    }
    EXPECT_EQ(total, kFrameCount);
    EXPECT_EQ(names.size(), size_t(kFrameArrayCount));

    // A row's position is its action number, so one row too many or too few shifts the rows after
    // it; the samples run up to the last action, 359.
    struct Spot {
        int16_t action;
        const char* name;
        int16_t count;
    };
    const Spot spots[] = {
        {0, "noactionFRAME", 1},     {3, "bkfingersFRAME", 6},    {30, "bkthroneTopFRAME", 1},
        {32, "b_henchgrabFRAME", 4}, {80, "broomFRAME", 12},      {91, "eyelookFRAME", 9},
        {154, "guardarm_sFRAME", 5}, {156, "standFRAME", 1},      {184, "armaimFRAME", 16},
        {213, "rolloffFRAME", 2},    {227, "rolloff_FRAME", 2},   {234, "stanceFRAME", 10},
        {253, "puffFRAME", 8},       {301, "lightCloudFRAME", 3}, {322, "maceFRAME", 17},
        {359, "wizmagicFRAME", 4}};
    for (const Spot& spot : spots) {
        EXPECT_STREQ(kFrameArrays[spot.action].name, spot.name);
        EXPECT_EQ(kFrameArrays[spot.action].count, spot.count) << spot.name;
    }
    // Two-dimensional arrays are stored row after row.
    EXPECT_EQ(kFrameArrays[80].rows, 3);
    // 12 broom frames in 3 rows make 4 to a row, so the fifth frame overall opens the second row.
    EXPECT_EQ(kFrameArrays[80].first + 4, &broomFRAME[1][0]);
    EXPECT_EQ(kFrameArrays[234].first + 5, &stanceFRAME[1][0]);
    EXPECT_EQ(kFrameArrays[156].first, standFRAME);
}

TEST(FrameRegistry, SetupFramesRegistersEveryArrayOnceEvenWhenCalledAgain) {
    // The frames as before start-up: no array named or sized by a layout.
    KeptFrames kept;
    KeptStatusBar keptBar;
    for (const FrameArrayEntry& entry : kFrameArrays)
        for (int s = 0; s < entry.count; s++) {
            // Names and sizes left by an earlier setup would otherwise let the checks below pass
            // without SetupFrames doing anything.
            entry.first[s].SetArrayName(kEmptyStr);
            entry.first[s].SetArraySize(0);
        }
    for (int run = 0; run < 2; run++) {
        SetupFrames();
        // The second run must end at the same count and not go on from where the first stopped.
        ASSERT_EQ(curFrame, kFrameArrayCount);
        std::set<const Frame*> firsts;
        for (int16_t action = 0; action < kFrameArrayCount; action++) {
            ASSERT_NE(frameLIST[action], nullptr) << action;
            firsts.insert(frameLIST[action]);
            EXPECT_EQ(ArrayNameOf(frameLIST[action]), kFrameArrays[action].name);
            EXPECT_EQ(frameLIST[action]->ArraySize(), kFrameArrays[action].count);
        }
        EXPECT_EQ(firsts.size(), size_t(kFrameArrayCount));
    }
    EXPECT_EQ(ArrayNameOf(frameLIST[156]), "standFRAME");
    EXPECT_EQ(frameLIST[322]->ArraySize(), 17);
    // Only the first frame of an array carries the name.
    EXPECT_EQ(ArrayNameOf(frameLIST[3] + 1), "");
    EXPECT_EQ((frameLIST[3] + 1)->ArraySize(), 0);
}

}  // namespace
