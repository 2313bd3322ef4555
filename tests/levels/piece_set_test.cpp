#include "engine/levels/piece_set.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"

TEST(PieceSet, PiecePropertyComesFromTheGameWithMinusOneAsZero) {
    PieceSet pieceSet;
    EXPECT_EQ(pieceSet.CalcPieceProp(3), 0);  // no hook

    APPL.hooks.CalcCustomPieceProp = [](PieceSet*, uint16_t piece) -> int16_t {
        return piece == 1 ? int16_t(-1) : int16_t(piece * 2);
    };
    EXPECT_EQ(pieceSet.CalcPieceProp(1), 0);
    EXPECT_EQ(pieceSet.CalcPieceProp(21), 42);
    APPL.hooks.CalcCustomPieceProp = nullptr;
}
