// What a room replays and puts back when it is entered or restarted: the
// switches of emptied orb holders and the pending switch slots, the doors
// that stand open, the level's animated pieces stepping through their
// chains while the laboratory labels flicker, and the frames a room entered
// starts its pieces on.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/call_trace.h"
#include "engine/levels/piece_set.h"
#include "game/core/globals.h"
#include "game/level_in_play.h"
#include "game/levels/door_closing.h"
#include "game/levels/piece_animation.h"
#include "game/levels/switch_replay.h"
#include "support/random_draw_log.h"

namespace {

class RoomRestart : public MainLevelInPlay {
protected:
    void SetUp() override {
        MainLevelInPlay::SetUp();
        MakeLevel(20, 15);
        levelEXTRA.Reset();
    }
    void TearDown() override {
        SetCallTraceOn(false);
        levelEXTRA.Reset();
        MainLevelInPlay::TearDown();
    }
    int32_t Cell(int16_t column, int16_t row) const { return int32_t(row) * mainLEVEL.sizeX + column; }
    void Put(int16_t column, int16_t row, int8_t layer, uint16_t piece) {
        mainLEVEL.SetPiece(layer, Cell(column, row), piece);
    }
    uint16_t At(int32_t cell, int8_t layer) const { return mainLEVEL.GetPiece(layer, cell); }

    // A set of four pieces in one row from 0x0200, none animated yet.
    static void FourPieceSet(PieceSet* set) {
        set->basePiece = 0x0200;
        set->piecesH = 4;
        set->piecesV = 1;
        set->numPieces = 4;
        set->piece.Resize(PieceSet::kMinPieceRecords, 0);
    }

    // The switch channels applied by AutoSwitchActions, in order.
    static std::vector<std::string> SwitchesFired() {
        SetCallTraceOn(true);
        AutoSwitchActions();
        std::vector<std::string> fired;
        for (const std::string& call : CallTraceLog())
            if (call.rfind("DoSwitchAction", 0) == 0) fired.push_back(call);
        SetCallTraceOn(false);
        return fired;
    }
};

TEST_F(RoomRestart, EmptiedHoldersFireTheirSwitchesInCellOrderThenThePendingSlots) {
    Put(2, 3, 4, 8353);  // holder under switch stamp 1805: channel 3
    Put(2, 2, 8, 1805);
    Put(5, 1, 4, 8357);  // holder with switch stamp 1802 on its own cell: channel 0
    Put(5, 1, 8, 1802);
    Put(7, 4, 4, 8352);  // the any-switch stamp fires nothing
    Put(7, 3, 8, 1810);
    Put(8, 0, 4, 8354);  // first row: nothing above to look at
    Put(1, 5, 4, 8351);  // a full holder is no emptied one
    Put(1, 4, 8, 1803);
    levelEXTRA.startSwitch[5] = 1;
    levelEXTRA.startSwitch[2] = 1;
    EXPECT_EQ(SwitchesFired(), (std::vector<std::string>{"DoSwitchAction 0", "DoSwitchAction 3", "DoSwitchAction 2",
                                                         "DoSwitchAction 5"}));
    EXPECT_EQ(levelEXTRA.startSwitch[2], 1) << "the slots stay set";
}

TEST_F(RoomRestart, OpenDoorsCloseWithTheirLocksAndWritesOutsideTheLevelAreDropped) {
    // An opened locked door: its closed pieces gone, its open mark one row
    // up and one column left of its top-left cell.
    Put(3, 1, 4, 2949);
    Put(3, 2, 4, 77);  // the open door's picture
    Put(4, 4, 4, 78);
    // A second open door in the last rows: only its writes inside the level.
    Put(17, 13, 4, 2949);
    CloseDoors();
    struct Expect {
        int32_t cell;
        int8_t layer;
        uint16_t piece;
    } kExpected[] = {
        {Cell(4, 2), 3, 3142}, {Cell(5, 2), 3, 3143}, {Cell(4, 3), 3, 3398}, {Cell(5, 3), 3, 3399},
        {Cell(4, 4), 3, 3654}, {Cell(5, 4), 3, 3655}, {Cell(4, 2), 8, 2886}, {Cell(3, 1), 4, 0},
        {Cell(3, 2), 4, 0},    {Cell(4, 4), 4, 0},    {Cell(18, 14), 3, 3142}, {Cell(19, 14), 3, 3143},
        {Cell(18, 14), 8, 2886}, {Cell(17, 13), 4, 0},
    };
    for (const Expect& e : kExpected) EXPECT_EQ(At(e.cell, e.layer), e.piece) << "cell " << e.cell << " layer " << int(e.layer);
}

TEST_F(RoomRestart, AnimatedPiecesHoldEachFrameItsDelayPlusOneStepsAndFourDrawsAStep) {
    PieceSet set;
    FourPieceSet(&set);
    const uint16_t a = set.GlobalPiece(0), b = set.GlobalPiece(1);
    set.piece[0] = Piece{0, 1, 4, b, 3, 0};  // A -> B, shown 4 steps
    set.piece[1] = Piece{0, 1, 4, a, 0, 0};  // B -> A, shown 1 step
    mainLEVEL.pset[0] = &set;
    mainLEVEL.animTable[a] = a;
    mainLEVEL.animTable[b] = b;
    std::vector<uint16_t> shown;
    RandomDrawLog draws;
    for (int step = 0; step < 11; step++) {
        AnimateLevelPieces();
        shown.push_back(mainLEVEL.animTable[a]);
    }
    mainLEVEL.pset[0] = nullptr;
    EXPECT_EQ(shown, (std::vector<uint16_t>{b, a, a, a, a, b, a, a, a, a, b}));
    ASSERT_EQ(draws.size(), 44u) << "four label draws every step";
    EXPECT_EQ(draws.draws()[0].text, "RandomOf( 10000 )");
    for (uint32_t bright : levelEXTRA.labelBright) {
        EXPECT_GE(bright, 40000u);
        EXPECT_LT(bright, 50000u);
    }
}

// Animated pieces anywhere among many that are not, at the ends of the set
// and beside each other, each step on; a record past the set's pieces and
// those that do not animate are left as they are.
TEST_F(RoomRestart, EveryAnimatedPieceOfALargeSetStepsWhereverItLies) {
    PieceSet set;
    FourPieceSet(&set);
    set.piecesH = 29;
    set.numPieces = 29;
    const std::vector<uint16_t> animated{0, 1, 9, 17, 18, 28, 29};
    for (uint16_t j = 0; j < 30; j++) {
        const bool animates = std::find(animated.begin(), animated.end(), j) != animated.end();
        set.piece[j] = Piece{0, 1, 4, uint16_t(animates ? set.GlobalPiece(j) : 0), 0, 3};
    }
    mainLEVEL.pset[0] = &set;
    AnimateLevelPieces();
    mainLEVEL.pset[0] = nullptr;
    for (uint16_t j = 0; j < 30; j++) {
        const bool steps = set.piece[j].anim != 0 && j < 29;
        EXPECT_EQ(set.piece[j].animCount, steps ? 2 : 3) << "record " << j;
    }
}

// Frames left in the table by the room before: a piece that does not
// animate here, or shows a frame its set does not hold, shows itself again;
// a piece animating in a set the rooms share keeps its frame; pieces of
// sets the room does not load are left alone.
TEST_F(RoomRestart, ARoomEnteredShowsItsPiecesAsThemselvesUnlessTheyAnimateInTheirOwnSet) {
    PieceSet set;
    FourPieceSet(&set);
    const uint16_t still = set.GlobalPiece(0), a = set.GlobalPiece(1), b = set.GlobalPiece(2),
                   lost = set.GlobalPiece(3);
    set.piece[1] = Piece{0, 1, 4, b, 3, 0};     // A -> B
    set.piece[2] = Piece{0, 1, 4, a, 0, 0};     // B -> A
    set.piece[3] = Piece{0, 1, 4, lost, 0, 0};  // animating on its own
    mainLEVEL.pset[0] = &set;
    const uint16_t elsewhere = 0x0900, otherRoomsPiece = 0x0A00;
    struct Case {
        const char* what;
        uint16_t piece, leftShowing, shown;
    } kCases[] = {
        {"not animated here", still, a, still},
        {"a frame of its own set, carried on", a, b, b},
        {"a frame its set does not hold", lost, elsewhere, lost},
        {"a piece of no set of the room", otherRoomsPiece, elsewhere, elsewhere},
    };
    for (const Case& c : kCases) mainLEVEL.animTable[c.piece] = c.leftShowing;
    SettleAnimFramesForEntry();
    for (const Case& c : kCases) EXPECT_EQ(mainLEVEL.animTable[c.piece], c.shown) << c.what;
    for (const Case& c : kCases) mainLEVEL.animTable[c.piece] = c.piece;
    mainLEVEL.pset[0] = nullptr;
}

}  // namespace
