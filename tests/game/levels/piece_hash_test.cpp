// The stair builder's piece-combination rules answer a pair in either order.
#include "game/levels/piece_hash.h"

#include <gtest/gtest.h>

namespace {

TEST(PieceHash, EachRuleAnswersBothOrdersAndOtherPairsNothing) {
    SetupPieceHash();
    SetupPieceHash();  // a second start-up adds nothing twice
    EXPECT_EQ(pieceHASH.count, 14u);
    EXPECT_EQ(pieceHASH.Length(), 257u);
    const struct {
        uint16_t a, b, combined;
    } kCases[] = {
        {635, 124, 126},   {124, 635, 126}, {635, 125, 634}, {379, 125, 127}, {2936, 380, 2945},
        {123, 1044, 1912}, {124, 636, 0},   {0, 0, 0},       {126, 635, 0},
    };
    for (const auto& c : kCases) EXPECT_EQ(CombinedPiece(c.a, c.b), c.combined) << c.a << ", " << c.b;
    HashLink x, y;
    x.first = 124, x.second = 635, y.first = 635, y.second = 124;
    EXPECT_EQ(HashProc(&x, nullptr), HashProc(&y, nullptr));
    EXPECT_EQ(HashProc(&x, nullptr), 759u * 1234577u);
}

}  // namespace
