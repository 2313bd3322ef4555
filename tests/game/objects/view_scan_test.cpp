// The view scan's walk finds the cells that act, in order, exactly as a test
// of every cell read one at a time finds them: for views and action
// rectangles in the level and hanging off it, cells of other sizes, levels
// without some layers, and levels changed by the cells that act.
#include "game/objects/view_scan.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "engine/sprites/level_view.h"
#include "game/core/globals.h"
#include "game/level_in_play.h"

namespace {

using namespace view_pieces;

// One acting cell as a walk reports it. The tests compare whole vectors of these, so a cell left
// out, found twice or found in another order fails as surely as a wrong rectangle.
struct Visit {
    int32_t index;
    Rect rect;
    bool inView;
    bool operator==(const Visit& o) const {
        return index == o.index && inView == o.inView && rect.top == o.rect.top && rect.left == o.rect.left &&
               rect.bottom == o.rect.bottom && rect.right == o.rect.right;
    }
};
// gtest finds this printer by argument-dependent lookup, so it has to stay in the namespace of
// Visit; without it a failed comparison would print raw bytes.
std::ostream& operator<<(std::ostream& out, const Visit& v) {
    return out << "cell " << v.index << (v.inView ? " in view" : " outside") << " (" << v.rect.left << ","
               << v.rect.top << ")";
}

using Act = std::function<void(const Visit&, int visitNumber)>;

// Whether the cell acts, every piece read through GetPiece.
bool CellActs(int32_t index, bool inView, bool includeView) {
    // Limits only the marker and lit picture test at the end. Gates and roots act in view or out
    // of it, and a glint acts only in view, whatever includeView says.
    const bool activates = includeView || !inView;
    const uint16_t marker = mainLEVEL.GetPiece(kMarkerLayer, index);
    if (IsGate(mainLEVEL.GetPiece(kGateLayer, index))) return true;
    if (levelEXTRA.hasWater && inView && IsGlint(mainLEVEL.GetPiece(kWaterLayer, index))) return true;
    if (levelEXTRA.hasRoots && IsRoots(marker)) return true;
    return activates && (marker != 0 || IsLitPicture(mainLEVEL.GetPiece(kPictureLayer, index)));
}

// The scan as every cell of the action rectangle tested one at a time.
std::vector<Visit> EveryCell(uint8_t includeView, const Act& act) {
    // The action rectangle is copied once, whereas the view rectangle, the pieces and the water
    // and roots flags are read again at each cell, so a change made by act counts from the next
    // cell on.
    const Rect area = mainLEVEL.actionRect;
    // Steps are 32 pixels whatever the piece size, and a start off that grid adds one. From 256 to
    // 824 is 568 / 32 = 17 cells; from 266 to 834 is 17 + 1 = 18.
    const auto cellsOver = [](int16_t start, int16_t end) { return (end - start) / 32 + (start % 32 != 0); };
    // Division truncates toward zero: a left of -90 gives column -2 and a top of -70 gives row -2,
    // so a rectangle hanging off the level starts at negative cells.
    const int32_t firstColumn = area.left / 32, firstRow = area.top / 32;
    std::vector<Visit> visits;
    for (int32_t row = firstRow; row < firstRow + cellsOver(area.top, area.bottom); row++)
        for (int32_t column = firstColumn; column < firstColumn + cellsOver(area.left, area.right); column++) {
            // The column is not held inside its row. In a level 20 wide, column 20 of row 0 has
            // index 20, the same as column 0 of row 1, so one cell can be visited twice.
            const int32_t index = column + row * mainLEVEL.sizeX;
            const Rect rect = mainLEVEL.GetPieceRect(index);
            const bool inView = RectsOverlap(rect, mainLEVEL.viewRect);
            if (!CellActs(index, inView, includeView != 0)) continue;
            visits.push_back(Visit{index, rect, inView});
            act(visits.back(), int(visits.size()));
        }
    return visits;
}

std::vector<Visit> Walked(uint8_t includeView, const Act& act) {
    std::vector<Visit> visits;
    ViewScan scan(includeView);
    while (scan.Next()) {
        // Recorded before act runs, so what is compared is the scan's answer on arrival, not one
        // taken after act has moved the view.
        visits.push_back(Visit{scan.Index(), scan.CellRect(), scan.InView()});
        act(visits.back(), int(visits.size()));
        // Comes after act, which may have changed the pieces, the view or the layers that the rest
        // of the walk depends on.
        scan.Refresh();
    }
    return visits;
}

class ViewScanTest : public MainLevelInPlay {
protected:
    void TearDown() override {
        levelEXTRA.Reset();
        MainLevelInPlay::TearDown();
    }

    // Scattered pieces, each layer the scan reads: those that act and their
    // neighbours by number, which do not.
    void Scatter(uint32_t seed) {
        const uint16_t gates[] = {kShutGate, kOpenGate, kShutGate + 1, kShutGate + 2, kOpenGate - 1};
        const uint16_t water[] = {kFirstGlint, kLastGlint, 15940, kFirstGlint - 1, kLastGlint + 1};
        // Any nonzero marker acts outside the view, or everywhere once the view is included; the
        // neighbours of kRoots differ from it only for a cell in view that is not included.
        const uint16_t markers[] = {kRoots, kRoots + 1, kRoots - 1, kRoots + 2, 13360, 0xFFFF};
        const uint16_t pictures[] = {kHolidayCandle, kCandle, kSlaves,         kOrbHolder, kOrbHolder + 1,
                                     kOrbHolder - 1, kCandle + 1, kOrbHolder + 2, 77};
        // The same seed gives the same pieces in a level of the same shape, which the second test
        // relies on when it scatters twice.
        std::mt19937 draws(seed);
        const auto place = [&](int8_t layer, const uint16_t* choices, size_t count, uint32_t oneIn) {
            if (layer >= mainLEVEL.numLayers) return;
            // Cells that draw nothing are set to 0, which clears the pieces of the previous seed.
            // At one in 40, a level of 60 x 40 gets about 60 gate layer pieces.
            for (int32_t cell = 0; cell < mainLEVEL.numCells; cell++)
                mainLEVEL.SetPiece(layer, cell, draws() % oneIn == 0 ? choices[draws() % count] : 0);
        };
        place(kGateLayer, gates, std::size(gates), 40);
        place(kWaterLayer, water, std::size(water), 8);
        place(kMarkerLayer, markers, std::size(markers), 30);
        place(kPictureLayer, pictures, std::size(pictures), 25);
    }
};

struct Case {
    const char* what;
    int16_t columns, rows;
    int8_t layers;
    int16_t pieceWidth, pieceHeight;
    // Both are written top, left, bottom, right: {320, 320, 760, 960} is 640 wide and 440 high,
    // and {256, 256, 824, 1024} reaches 64 pixels beyond it on each side.
    Rect view, action;
    uint8_t includeView;
    bool water, roots;
};

// With cells 1111 wide, column 30 starts at 30 * 1111 = 33330, above the 32767 that a signed
// 16-bit coordinate can hold.
const Case kCases[] = {
    {"the band around the view", 60, 40, 9, 32, 32, {320, 320, 760, 960}, {256, 256, 824, 1024}, 0, false, false},
    {"water and roots", 60, 40, 9, 32, 32, {320, 320, 760, 960}, {256, 256, 824, 1024}, 0, true, true},
    {"the view included", 60, 40, 9, 32, 32, {320, 320, 760, 960}, {256, 256, 824, 1024}, 1, true, false},
    {"the view included after an orb", 60, 40, 9, 32, 32, {320, 320, 760, 960}, {256, 256, 824, 1024}, 2, false,
     true},
    {"off the cell edges", 60, 40, 9, 32, 32, {330, 328, 770, 968}, {266, 264, 834, 1032}, 0, true, true},
    {"hanging off every side", 20, 14, 9, 32, 32, {0, 0, 440, 640}, {-70, -90, 500, 700}, 0, true, true},
    {"hanging off, the view included", 20, 14, 9, 32, 32, {0, 0, 440, 640}, {-70, -90, 500, 700}, 1, true, false},
    {"cells of 48 by 24", 40, 40, 9, 48, 24, {200, 300, 640, 940}, {136, 236, 704, 1004}, 0, true, true},
    {"cells of 16", 80, 60, 9, 16, 16, {300, 200, 740, 840}, {236, 136, 804, 904}, 0, true, true},
    {"no marker layer", 60, 40, 7, 32, 32, {320, 320, 760, 960}, {256, 256, 824, 1024}, 0, true, true},
    {"no water layer", 60, 40, 5, 32, 32, {320, 320, 760, 960}, {256, 256, 824, 1024}, 1, true, false},
    {"cells so wide their places wrap", 60, 14, 9, 1111, 32, {0, 0, 128, 640}, {0, 0, 128, 1920}, 0, true, true},
    {"no cell in view", 60, 40, 9, 32, 32, {2000, 2000, 2100, 2100}, {256, 256, 824, 1024}, 0, true, true},
};

TEST_F(ViewScanTest, TheWalkFindsTheCellsThatActAsTestingEveryCellDoes) {
    const Act nothing = [](const Visit&, int) {};
    for (const Case& c : kCases) {
        mainLEVEL.Init(c.columns, c.rows, c.layers, 0);
        PutInPlay();
        mainLEVEL.pieceWidth = c.pieceWidth;
        mainLEVEL.pieceHeight = c.pieceHeight;
        mainLEVEL.viewRect = c.view;
        mainLEVEL.actionRect = c.action;
        levelEXTRA.hasWater = c.water;
        levelEXTRA.hasRoots = c.roots;
        for (uint32_t seed = 1; seed <= 4; seed++) {
            Scatter(seed);
            const std::vector<Visit> expected = EveryCell(c.includeView, nothing);
            // Two empty lists would compare equal, so each case must have at least one acting cell
            // for the comparison to mean something.
            EXPECT_FALSE(expected.empty()) << c.what;
            EXPECT_EQ(Walked(c.includeView, nothing), expected) << c.what << ", seed " << seed;
        }
    }
}

// What a cell that acts may do to the level: take its marker, put pieces
// that act ahead of the scan and behind it, move the view, let water in,
// lose the marker layer.
TEST_F(ViewScanTest, WhatACellThatActsChangesIsSeenByTheRestOfTheWalk) {
    MakeLevel(60, 40);
    const Act change = [&](const Visit& v, int n) {
        mainLEVEL.SetPiece(kMarkerLayer, v.index, 0);
        if (n == 1) {
            mainLEVEL.SetPiece(kMarkerLayer, v.index + 2, 13360);     // ahead in its row
            mainLEVEL.SetPiece(kGateLayer, v.index + 60 + 20, kShutGate);  // in view, a row down
            mainLEVEL.SetPiece(kMarkerLayer, v.index - 1, 13360);    // behind: not scanned again
        }
        // Moves the view 64 down and 96 right while the action rectangle stays, so columns 10 to
        // 12 fall out of view partway through the walk.
        if (n == 3) mainLEVEL.viewRect = Rect{384, 416, 824, 1056};
        if (n == 4) levelEXTRA.hasWater = 1;
        if (n == 6) levelEXTRA.hasRoots = 1;
        if (n == 8) mainLEVEL.numLayers = kMarkerLayer;
    };
    for (uint8_t includeView : {uint8_t(0), uint8_t(1)}) {
        for (uint32_t seed = 1; seed <= 4; seed++) {
            const auto start = [&] {
                // Has to precede Scatter, which skips layers at or above numLayers; after a run
                // that dropped the marker layer, its old pieces would otherwise remain.
                mainLEVEL.numLayers = 9;
                Scatter(seed);
                mainLEVEL.viewRect = Rect{320, 320, 760, 960};
                mainLEVEL.actionRect = Rect{256, 256, 824, 1024};
                levelEXTRA.hasWater = 0;
                levelEXTRA.hasRoots = 0;
            };
            start();
            const std::vector<Visit> expected = EveryCell(includeView, change);
            // More than eight visits ensure that the change at visit 8 happens and that at least
            // one cell is found after it.
            ASSERT_GT(expected.size(), 8u);
            // The first walk altered the level, so the second needs the same starting state
            // rebuilt.
            start();
            EXPECT_EQ(Walked(includeView, change), expected) << "seed " << seed << " with " << int(includeView);
            mainLEVEL.numLayers = 9;
        }
    }
}

}  // namespace
