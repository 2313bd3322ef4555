#include "engine/blit/scale_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int32_t> Build(int16_t srcW, int16_t dstW, int16_t visibleLeft, int32_t step, int count,
                           int32_t* vError = nullptr) {
    int32_t table[kScaleTableEntries] = {};
    const Rect src{0, 0, 1, srcW};
    const Rect dst{0, 0, 1, dstW};
    const Rect visible{0, visibleLeft, 1, dstW};
    int32_t error = -1;
    BuildScaleTable(&src, &dst, &visible, 0, step, table, &error);
    if (vError) *vError = error;
    return std::vector<int32_t>(table, table + count);
}

}  // namespace

TEST(BuildScaleTable, MinifyingEntriesAreSourceSteps) {
    EXPECT_EQ(Build(4, 2, 0, 1, 2), (std::vector<int32_t>{3, 2}));
    EXPECT_EQ(Build(4, 2, 0, -7, 2), (std::vector<int32_t>{-21, -14}));
    EXPECT_EQ(Build(5, 2, 0, 1, 2), (std::vector<int32_t>{3, 3}));
}

TEST(BuildScaleTable, MagnifyingEntriesAreRuns) {
    EXPECT_EQ(Build(2, 4, 0, 1, 3), (std::vector<int32_t>{2, 2, 0}));
    EXPECT_EQ(Build(3, 7, 0, 1, 4), (std::vector<int32_t>{2, 3, 2, 0}));
    EXPECT_EQ(Build(5, 5, 0, 1, 6), (std::vector<int32_t>{1, 1, 1, 1, 1, 0}));
    // Clipped on the left, a new run starts at most once per column: the
    // first visible columns of 9 -> 10 lag one source column behind.
    EXPECT_EQ(Build(9, 10, 1, 1, 10), (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0}));
}

TEST(BuildScaleTable, ErrorsContinueTheUnclippedSampling) {
    // Vertical: 25 source lines onto 10 rows, 3 rows clipped away above:
    // (3 x 25) mod 10 + 25 / 2 = 17.
    int32_t table[kScaleTableEntries] = {};
    const Rect src{0, 0, 25, 1};
    const Rect dst{0, 0, 10, 1};
    const Rect visible{3, 0, 10, 1};
    int32_t vError = 0;
    BuildScaleTable(&src, &dst, &visible, 0, 1, table, &vError);
    EXPECT_EQ(vError, 17);
    // Turned once, the source's width runs along the destination's height.
    const Rect wide{0, 0, 1, 25};
    BuildScaleTable(&wide, &dst, &visible, 1, 1, table, &vError);
    EXPECT_EQ(vError, 17);
    // A nil visible rectangle is the whole destination.
    BuildScaleTable(&src, &dst, nullptr, 0, 1, table, &vError);
    EXPECT_EQ(vError, 12);
}

TEST(ScaleTable, StartUpAndDisposal) {
    InitScaleTable();
    ASSERT_NE(scaleTABLE, nullptr);
    scaleTABLE[5] = 9;
    InitScaleTable();
    EXPECT_EQ(scaleTABLE[5], 0);
    DisposeScaleTable();
    EXPECT_EQ(scaleTABLE, nullptr);
    InitScaleTable();
}
