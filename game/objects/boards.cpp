/*
 * Replaces a boarded gap in layer 3 with its opening, throws wood and records the opening in the
 * hero's file. Either half of the boards may be given.
 */
#include "engine/levels/level.h"
#include "engine/levels/piece_updates.h"
#include "game/core/action_numbers.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/herofile/hero_file.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/breakables.h"
#include "game/objects/shatter.h"
#include "platform/toolkit/rects.h"

namespace {
constexpr int8_t kBoardsLayer = 3;
constexpr uint16_t kOpeningTop = 1099, kOpeningBottom = 1355;
constexpr int16_t kCell = 32;
}  // namespace

void BreakBoards(int32_t cell, uint16_t piece) {
    // Everything below counts from the left half, so a hit on the right half steps one cell back.
    const int32_t c = piece == rule_piece::kBoardedGapRight ? cell - 1 : cell;
    Rect r = mainLEVEL.GetPieceRect(c);
    // Writes two rows of three cells: 1099 to 1101 above and 1355 to 1357 in the cell's own row.
    for (int16_t i = 0; i < 3; i++) {
        SetUpdatePiece(kBoardsLayer, c - mainLEVEL.sizeX + i, uint16_t(kOpeningTop + i));
        SetUpdatePiece(kBoardsLayer, c + i, uint16_t(kOpeningBottom + i));
    }
    PlayLevelSound_RU3(&boardsSND, NextChanRU3(), &r, 255, 60);
    // Four small bursts cover a block two cells wide and two high.
    static constexpr Point kQuarters[4] = {{0, 0}, {0, kCell}, {-kCell, 0}, {-kCell, kCell}};
    for (const Point& q : kQuarters) {
        Rect at = r;
        OffsetRect(&at, q.h, q.v);
        DoShatter(&at, action::wood, 4, 0, 0, 1);
    }
    heroFILE.vtShieldOpen = 1;  // saved as "VT Shield Open"
    gameSAVE = 1;
}
