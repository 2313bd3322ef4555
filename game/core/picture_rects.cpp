/*
 * Fills global tables of fixed pixel boxes: cut-outs of the sprite sheets, boxes on the screens,
 * the fireplace's strips and the status bar's regions. SetupPictureRects runs six helpers that
 * write separate groups, and none reads what another wrote, so their order is free. Drawing code
 * picks array entries by index, so the index formulas in the loops must stay in step with it.
 * SetRect takes left, top, right, bottom, while a braced Rect lists top, left, bottom, right.
 */
#include "game/core/picture_rects.h"

#include "game/core/game_records.h"
#include "game/core/globals.h"
#include "game/screens/status_bar.h"
#include "platform/toolkit/rects.h"

Rect facePICT;
Rect headPICT[5];
Rect headturnPICT[6];
Rect headlookPICT[3];
Rect headrollPICT;
Rect headupPICT;
Rect starsPICT[3];
Rect eggPICT;
Rect propfastPICT[8];
Rect propslowPICT[8];
Rect itemPICT[9];
Rect skillPICT[4];
Rect scorePICT;
Rect sunmoonPICT;
Rect ampmPICT[2];
Rect lifePICT;
Rect pausedPICT;
Rect doormaskUpPICT;
Rect doormaskPICT;
Rect hullMaskPICT[2];
Rect starPICT[3];
Rect logoPICT;
Rect configKeyRECT[9];
Rect heroColorRECT[4];

namespace {

void SetupHeroPictures() {
    constexpr int16_t kFaceSize = 26;
    SetRect(&facePICT, 243, 335, 243 + kFaceSize, 335 + kFaceSize);
    SetRect(&headPICT[0], 284, 0, 296, 12);
    SetRect(&headPICT[1], 284, 12, 296, 24);
    SetRect(&headPICT[2], 284, 24, 296, 36);
    SetRect(&headPICT[3], 260, 36, 272, 48);
    SetRect(&headPICT[4], 300, 92, 312, 104);
    // Cells are 12 pixels square, counted across and then down from (248, 0). Picture 3 is row 1,
    // column 1: left 260, top 12, right 272, bottom 24.
    for (int16_t row = 0; row < 3; row++) {
        for (int16_t column = 0; column < 2; column++) {
            SetRect(&headturnPICT[column + 2 * row], int16_t(248 + 12 * column), int16_t(12 * row),
                    int16_t(260 + 12 * column), int16_t(12 * row + 12));
        }
    }
    for (int16_t k = 0; k < 3; k++) {
        SetRect(&headlookPICT[k], 272, int16_t(12 * k), 284, int16_t(12 * k + 12));
        // The three stars are 16 pixels wide and end at 300, where headPICT[4] starts in the same
        // row.
        SetRect(&starsPICT[k], int16_t(252 + 16 * k), 92, int16_t(268 + 16 * k), 104);
    }
    SetRect(&headrollPICT, 248, 36, 260, 48);
    SetRect(&headupPICT, 56, 84, 68, 96);
    SetRect(&eggPICT, 284, 36, 296, 48);
}

void SetupChopperPictures() {
    // Each column stacks four steps of 28 x 8, the slow set 32 pixels below the fast one. Index 5
    // is column 1, step 1: propfastPICT[5] has its corner at left 292, top 72, and propslowPICT[5]
    // at left 292, top 104.
    for (int16_t column = 0; column < 2; column++) {
        for (int16_t step = 0; step < 4; step++) {
            const int16_t left = int16_t(264 + 28 * column), right = int16_t(292 + 28 * column);
            SetRect(&propfastPICT[4 * column + step], left, int16_t(64 + 8 * step), right,
                    int16_t(72 + 8 * step));
            SetRect(&propslowPICT[4 * column + step], left, int16_t(96 + 8 * step), right,
                    int16_t(104 + 8 * step));
        }
    }
}

void SetupOtherStuffPictures() {
    for (int16_t k = 0; k < 9; k++)
        SetRect(&itemPICT[k], int16_t(496 + 16 * k), 464, int16_t(512 + 16 * k), 480);
    // The four skill pictures, 48 pixels wide, fill 304 to 496 and so end where the item pictures
    // begin in the same row.
    for (int16_t k = 0; k < 4; k++)
        SetRect(&skillPICT[k], int16_t(304 + 48 * k), 464, int16_t(352 + 48 * k), 480);
    SetRect(&scorePICT, 320, 424, 344, 448);
    SetRect(&sunmoonPICT, 304, 432, 320, 448);
    SetRect(&ampmPICT[0], 332, 448, 344, 456);
    SetRect(&ampmPICT[1], 332, 456, 344, 464);
    SetRect(&lifePICT, 292, 448, 308, 464);
    SetRect(&pausedPICT, 112, 376, 242, 412);
    SetRect(&doormaskUpPICT, 596, 46, 630, 134);
    SetRect(&doormaskPICT, 596, 134, 630, 222);
    SetRect(&hullMaskPICT[0], 340, 328, 596, 404);
    SetRect(&hullMaskPICT[1], 340, 404, 596, 480);
}

void SetupScreenBoxes() {
    for (int16_t k = 0; k < 3; k++) SetRect(&starPICT[k], 256, int16_t(12 * k), 268, int16_t(12 * k + 12));
    SetRect(&logoPICT, 0, 64, 274, 178);
    // The braces put top first: {200, 196, 232, 292} is 96 wide and 32 high. Read in SetRect's
    // order it would stand on its side.
    const Rect keys[9] = {{148, 112, 180, 144}, {148, 176, 180, 208}, {116, 144, 148, 176},
                          {148, 144, 180, 176}, {96, 92, 128, 124},   {96, 196, 128, 228},
                          {200, 196, 232, 292}, {148, 288, 180, 352}, {200, 60, 232, 124}};
    for (int k = 0; k < 9; k++) configKeyRECT[k] = keys[k];
    const Rect colours[4] = {{32, 296, 48, 312}, {32, 320, 48, 336}, {32, 344, 48, 360}, {32, 272, 48, 288}};
    for (int k = 0; k < 4; k++) heroColorRECT[k] = colours[k];
}

// The fireplace picture's strips, in the 320 x 208 work pixel map.
void SetupFireplaceStrips() {
    // Mask, source and ripple are equal strips of 56 x 144 lying side by side, so the same spot in
    // each is 56 pixels further right. The back strip lies below all three, from row 144.
    SetRect(&FPLACE.sourceRect, 56, 0, 112, 144);
    SetRect(&FPLACE.maskRect, 0, 0, 56, 144);
    SetRect(&FPLACE.rippleRect, 112, 0, 168, 144);
    SetRect(&FPLACE.backRect, 0, 144, 160, 208);
}

void SetupStatusRegions() {
    StatusBar& bar = statusBAR;
    SetRect(&bar.nameRect, 0, 0, 120, 40);
    // Same size as a skillPICT picture, 48 x 16.
    SetRect(&bar.skillRect, 120, 4, 168, 20);
    SetRect(&bar.rocksRect, 188, 20, 224, 36);
    SetRect(&bar.healthRect, 220, 4, 316, 20);
    SetRect(&bar.scoreRect, 124, 20, 168, 36);
    SetRect(&bar.livesRect, 180, 4, 216, 20);
    SetRect(&bar.elixirsRect, 228, 20, 264, 36);
    SetRect(&bar.warpsRect, 304, 20, 336, 36);
    SetRect(&bar.keysRect, 268, 20, 300, 36);
    SetRect(&bar.bombsRect, 360, 4, 396, 20);
    SetRect(&bar.gasRect, 320, 4, 356, 20);
    SetRect(&bar.timeRect, 340, 20, 400, 36);
    for (int16_t k = 0; k < 4; k++)
        SetRect(&bar.powerRect[k], int16_t(540 + 24 * k), 4, int16_t(564 + 24 * k), 36);
    SetRect(&bar.weaponRect, 518, 4, 538, 36);
    // The last armour slot is 25 pixels wide.
    SetRect(&bar.armorRect[0], 408, 4, 432, 40);
    // The slots are 24, 28, 24 and 25 pixels wide, so no formula in the index can replace these
    // four calls.
    SetRect(&bar.armorRect[1], 432, 4, 460, 40);
    SetRect(&bar.armorRect[2], 460, 4, 484, 40);
    SetRect(&bar.armorRect[3], 484, 4, 509, 40);
}

}  // namespace

void SetupPictureRects() {
    SetupHeroPictures();
    SetupChopperPictures();
    SetupOtherStuffPictures();
    SetupScreenBoxes();
    SetupFireplaceStrips();
    SetupStatusRegions();
}
