// The laboratory's labels: the custom level set of each slot named beside
// the slot's piece in the slot's green, following the piece as the view
// scrolls, mirrored in place for a mirrored view, and left out of replays.
// Set up by hand in "Ante Room ll": the laboratory flag, the slot's piece,
// the hero's set name and the label's brightness.
#include <gtest/gtest.h>

#include <vector>

#include "engine/sprites/level_view.h"
#include "engine/text/strings.h"
#include "game/herofile/hero_file.h"
#include "game/view/clock_drawing.h"
#include "platform/toolkit/rects.h"
#include "scenarios/build_pixels.h"
#include "scenarios/ante_room_frame.h"

namespace {

class LaboratoryLabels : public AnteRoomFrame {
protected:
    void SetUp() override {
        // Far enough right that the view has scrolled from the level's origin.
        if (!OpenRoom(60, kStepRight)) GTEST_SKIP() << "no display: run under xvfb-run";
        view = CurrentViewPlacement();
        cell = CellNear(200, 150);
        oldPiece = mainLEVEL.GetPiece(3, cell);
        mainLEVEL.SetPiece(3, cell, 15564);  // slot 2
        levelEXTRA.laboratory = 1;
        levelEXTRA.labelBright[2] = 0xFFFF;
        CToPStr("dark tower", heroFILE.customLevels[2]);
        frame = BuildPixels();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        mainLEVEL.SetPiece(3, cell, oldPiece);
        levelEXTRA.laboratory = 0;
        heroFILE.customLevels[2][0] = 0;
        heroFILE.replayActive = 0;
        heroFILE.videoFlipH = 0;
    }

    // The cell whose piece lies under the view pixel.
    int32_t CellNear(int16_t h, int16_t v) const {
        for (int32_t c = 0; c < mainLEVEL.NumPieces(); c++) {
            Rect r = mainLEVEL.GetPieceRect(c);
            OffsetRect(&r, view.ToScreenH(), view.ToScreenV());
            if (h >= r.left && h < r.right && v >= r.top && v < r.bottom) return c;
        }
        return 0;
    }
    // Where the label of the cell is drawn on the screen.
    Rect LabelBox() const {
        Rect r = mainLEVEL.GetPieceRect(cell);
        OffsetRect(&r, view.ToScreenH(), view.ToScreenV());
        const int16_t left = int16_t(r.right + 4), top = int16_t(r.top - 25);
        return Rect{top, left, int16_t(top + 32), int16_t(left + 56)};
    }
    // The label drawn over the frame; the pixels it changed, each inside
    // the box.
    std::vector<uint16_t> DrawnLabel(int* changed) {
        PutBuildPixels(frame);
        DrawTowerClock();
        const std::vector<uint16_t> after = BuildPixels();
        const Rect box = LabelBox();
        *changed = 0;
        for (int v = 0; v < 480; v++)
            for (int h = 0; h < 640; h++) {
                if (after[size_t(v) * 640 + h] == frame[size_t(v) * 640 + h]) continue;
                (*changed)++;
                EXPECT_TRUE(h >= box.left && h < box.right && v >= box.top && v < box.bottom)
                    << "changed outside the label at " << h << ", " << v;
            }
        return after;
    }

    ViewPlacement view{};
    int32_t cell = 0;
    uint16_t oldPiece = 0;
    std::vector<uint16_t> frame;
};

TEST_F(LaboratoryLabels, TheSetsNameIsDrawnBesideItsPieceWhereverTheViewIs) {
    ASSERT_NE(view.ToScreenH(), 0) << "the view has scrolled";
    int changed = 0;
    const std::vector<uint16_t> lit = DrawnLabel(&changed);
    EXPECT_GT(changed, 20);
    // Green letters: somewhere the letter's green is near full and its red
    // and blue are no more than the frame's.
    bool green = false;
    for (size_t i = 0; i < lit.size(); i++)
        if (lit[i] != frame[i] && ((lit[i] >> 5) & 31) >= 24 && ((lit[i] >> 10) & 31) <= ((frame[i] >> 10) & 31))
            green = true;
    EXPECT_TRUE(green);

    levelEXTRA.labelBright[2] = 0;
    const std::vector<uint16_t> dark = DrawnLabel(&changed);
    EXPECT_GT(changed, 20);
    for (size_t i = 0; i < dark.size(); i++) {
        if (dark[i] == frame[i]) continue;
        ASSERT_LE((dark[i] >> 5) & 31, (frame[i] >> 5) & 31) << "a brightness of 0 is black";
    }
}

TEST_F(LaboratoryLabels, AMirroredViewGetsTheLabelMirroredInPlace) {
    int changed = 0;
    const std::vector<uint16_t> plain = DrawnLabel(&changed);
    heroFILE.videoFlipH = 1;
    const std::vector<uint16_t> mirrored = DrawnLabel(&changed);
    const Rect box = LabelBox();
    for (int v = box.top; v < box.bottom; v++)
        for (int h = box.left; h < box.right; h++)
            ASSERT_EQ(mirrored[size_t(v) * 640 + h], plain[size_t(v) * 640 + (box.right - 1 - (h - box.left))])
                << h << ", " << v;
}

TEST_F(LaboratoryLabels, NoLabelInAReplayOrOutsideTheLaboratory) {
    int changed = 0;
    heroFILE.replayActive = 1;
    DrawnLabel(&changed);
    EXPECT_EQ(changed, 0);
    heroFILE.replayActive = 0;
    levelEXTRA.laboratory = 0;
    DrawnLabel(&changed);
    EXPECT_EQ(changed, 0);
}

}  // namespace
