// Pest and item markers becoming their objects: single pests and
// generators, nests, stalactite overlaps, bats, books, pods and bottles;
// items by chance, by timing and as notes.
#include <gtest/gtest.h>

#include "engine/data/plist_tag.h"
#include "engine/text/strings.h"
#include "game/core/level_extra.h"
#include "game/enemies/pests/pest_activation.h"
#include "game/herofile/hero_file.h"
#include "game/objects/item_activation.h"
#include "game/objects/marker_room_fixture.h"
#include "game/objects/view_activation.h"
#include "support/random_draw_log.h"

namespace {

// Markers stamped on layer 8 are turned into live pests, crows, stalactites, generators or items,
// and the tests compare the new object with the cell it came from. Most tests call one activator
// with the cell and marker; others let ActivateViewSprites find the markers around the view. An
// activator that makes its object clears the marker, while a refused one can leave it for a later
// try. Skill, cell parameters, random seed and pools are shared globals, so loops over cases empty
// the pools before each round.
class MarkerActivation : public MarkerRoom {
protected:
    // Creates the "Generator" group and the skill's dictionary when they are missing, so the
    // caller can add keys at once, and a later lookup with 0 finds the same group.
    PlistTag* GeneratorSkill(int32_t cell, const char* skill) {
        return CellParams(cell)->FindDictionary("Generator", 1)->FindDictionary(skill, 1);
    }
    // Pests take the highest free slot first, so this is the first one made since the pools were
    // emptied. A second one lies in the slot below.
    static SpriteVT& TopPest() { return PEST[PEST.Size() - 1]; }
};

TEST_F(MarkerActivation, ARatWithoutParametersStandsOnANearFloorAndTakesItsCell) {
    struct Case {
        int16_t row;
        bool dropped;
    } cases[] = {{11, true}, {10, false}};  // the floor 0 and 32 pixels below the cell
    for (const Case& c : cases) {
        EmptyPools();
        Stamp(5, c.row, 257);
        // The last argument comes back as the pest's byteJ, which tells the kinds of pest apart in
        // the shared pool.
        ActivateRat(CellRect(5, c.row), Cell(5, c.row), 257, 2);
        ASSERT_EQ(OnCount(PEST), 1) << c.row;
        const SpriteVT& rat = TopPest();
        EXPECT_EQ(rat.byteJ, 2);
        EXPECT_EQ(rat.long2, Cell(5, c.row));
        EXPECT_EQ(rat.long3, 257);
        EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(5, c.row)), 0);
        // For row 10 this is 320 + 16 + 5 = 341, so that rat stays 43 pixels above the floor's top
        // at 384 instead of being dropped onto it.
        const int16_t centreV = int16_t(c.row * 32 + 16 + 5);
        if (c.dropped) {
            EXPECT_EQ(rat.base.rect.bottom, 384) << c.row;
        } else {
            EXPECT_EQ(rat.base.rect.bottom, centreV) << c.row << ": standing on the point";
        }
    }
}

TEST_F(MarkerActivation, RatGeneratorsFollowTheSkillDictionaryAndNestsTheirOwnRules) {
    const int32_t cell = Cell(5, 11);
    PlistTag* intermediate = GeneratorSkill(cell, "Intermediate");
    intermediate->NewLong("Count", 3);
    // Nine seconds are 9 * 15 = 135 steps. The nest 521 takes that as its minimum delay, while the
    // plain marker 257 keeps 30 with the very same dictionary.
    intermediate->NewLong("Min Delay", 9);
    // The direction lies in the group itself, beside the skill dictionaries. That is why the nest
    // on Novice still gets 1 although no dictionary fits its skill.
    CellParams(cell)->FindDictionary("Generator", 0)->NewLong("Direction", 1);
    struct Case {
        int8_t skill;
        uint16_t marker;
        bool generator;
        int8_t maximum;
        int16_t minDelay, maxDelay;
        int8_t direction;
    } cases[] = {
        {2, 257, true, 3, 30, 45, 0},   // the plain marker ignores the delays and direction
        {1, 257, false, 0, 0, 0, 0},    // no "Beginner": a single rat
        {0, 265, true, 0, 75, 105, 1},  // a nest on Novice: no dictionary needed
        {2, 521, true, 3, 135, 52, 1},  // a nest reads the group
    };
    for (const Case& c : cases) {
        EmptyPools();
        heroFILE.skill = c.skill;
        Stamp(5, 11, c.marker);
        ActivateRat(CellRect(5, 11), cell, c.marker, 2);
        const Generator* gen = OnlyGenerator();
        // OnlyGenerator also returns null when several are active, so an expected generator means
        // exactly one.
        ASSERT_EQ(gen != nullptr, c.generator) << c.marker << " on " << int(c.skill);
        EXPECT_EQ(mainLEVEL.GetPiece(8, cell), 0);
        if (!gen) continue;
        EXPECT_EQ(gen->kind, 109);
        EXPECT_EQ(gen->maximum, c.maximum);
        EXPECT_EQ(gen->delay2, c.minDelay);
        EXPECT_EQ(gen->delay3, c.maxDelay);
        EXPECT_EQ(gen->param, c.direction);
        EXPECT_EQ(gen->genByte1, c.marker == 257 ? 0 : 1) << "quick respawn";
        EXPECT_EQ(gen->genLong3, cell);
        // The marker is already gone from the map at this point, so the generator has to carry the
        // cell and the marker itself.
        EXPECT_EQ(gen->genLong4, c.marker);
        // A plain generator waits at least its minimum delay before the first rat. A nest's first
        // wait lies below its minimum, so it can start sooner.
        if (c.marker == 257) {
            EXPECT_GE(gen->timer, 30);
            EXPECT_LT(gen->timer, 45);
        } else {
            EXPECT_LT(gen->timer, c.minDelay);
        }
        EXPECT_EQ(gen->spawnV, 384) << "on the floor";
    }
}

TEST_F(MarkerActivation, CountZeroMakesNothingAndABuriedRatIsLiftedOutOfTheFloor) {
    const int32_t cell = Cell(5, 11);
    // Novice and Beginner both read this dictionary, so the test relies on the skill being one of
    // those two.
    GeneratorSkill(cell, "Beginner")->NewLong("Count", 0);
    Stamp(5, 11, 257);
    ActivateRat(CellRect(5, 11), cell, 257, 2);
    EXPECT_EQ(OnCount(PEST), 0);
    // A count of zero leaves the marker on the map, unlike a rat or generator that was made.
    EXPECT_EQ(mainLEVEL.GetPiece(8, cell), 257);
    Stamp(5, 12, 257);  // in the floor itself
    // This cell has no parameters, so the zero count of the cell above does not apply and a single
    // rat is made.
    ActivateRat(CellRect(5, 12), Cell(5, 12), 257, 2);
    ASSERT_EQ(OnCount(PEST), 1);
    EXPECT_EQ(TopPest().base.rect.bottom, 384);
}

TEST_F(MarkerActivation, OverlappingStalactitesKeepTheHigherSlotAboveNovice) {
    Paint(5, 3, 3, kFloor, 0, 10);  // a ceiling over both
    Paint(6, 3, 3, kFloor, 0, 10);
    heroFILE.skill = 2;
    Stamp(5, 4, 1025);
    Stamp(6, 4, 1281);
    mainLEVEL.SetXY(0, 200);                              // the ceiling's row in the band above the view
    // Neighbouring cells have centres 32 pixels apart, so frames 48 wide overlap by 16.
    frameLIST[action::stalac][0].setFrame(0, 0, 48, 16);  // wide enough to overlap the next cell's
    ActivateViewSprites(0);
    // Both markers are in reach, but the stalactite made second, in the lower slot, gives way to
    // the first.
    EXPECT_EQ(OnCount(STALAC), 1);
    EXPECT_TRUE(STALAC[STALAC.Size() - 1].base.on) << "the higher slot stays";
    EmptyPools();
    // The stalactite kept from the first half would otherwise be counted again below.
    for (uint32_t i = 0; i < STALAC.Size(); i++) STALAC[i].base.on = 0;
    heroFILE.skill = 0;
    Stamp(5, 4, 1025);
    Stamp(6, 4, 1281);
    ActivateViewSprites(0);
    // Again there is one stalactite, but for another reason: on Novice the marker 1281 is not
    // activated at all and stays on the map, so there is no overlap to settle.
    EXPECT_EQ(OnCount(STALAC), 1);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(6, 4)), 1281) << "not on Novice";
}

TEST_F(MarkerActivation, ABatWithAFullPoolSaysSoAndKeepsItsMarker) {
    for (uint32_t i = 0; i < PEST.Size(); i++) PEST[i].base.on = 1;
    Stamp(5, 8, 256);
    // The false result and the kept marker belong together: once a slot is free, the same call
    // succeeds.
    EXPECT_FALSE(ActivateBat(Cell(5, 8), 256));
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(5, 8)), 256);
    PEST[0].base.on = 0;
    EXPECT_TRUE(ActivateBat(Cell(5, 8), 256));
    EXPECT_EQ(PEST[0].byteJ, 1);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(5, 8)), 0);
}

TEST_F(MarkerActivation, BooksBottlesAndPodsEachMakeOneObjectFromTheirCell) {
    mainLEVEL.SetXY(0, 200);
    Stamp(21, 10, 271);  // a book right of the view, in the band
    // Repeated passes must still leave a single book, since its marker is used up once the book
    // exists.
    for (int step = 0; step < 3; step++) ActivateViewSprites(0);
    ASSERT_EQ(OnCount(PEST), 1);
    EXPECT_EQ(TopPest().byteJ, 7);
    EXPECT_EQ(TopPest().long3, 271) << "the marker read from the cell";
    EXPECT_GE(TopPest().rect1.bottom, 384) << "its range reaches down to the floor";
    EXPECT_LT(TopPest().rect1.bottom, 392);
    heroFILE.skill = 3;
    Stamp(21, 11, 1296);
    ActivateViewSprites(0);
    const Generator* bottles = OnlyGenerator();
    ASSERT_NE(bottles, nullptr);
    EXPECT_EQ(bottles->kind, 139);
    EXPECT_EQ(bottles->delay1, 200);
    EXPECT_EQ(bottles->delay2, 30);
    EXPECT_EQ(bottles->delay3, 45);
    EXPECT_EQ(bottles->timer, 0);
    Stamp(21, 9, 272);  // no plant under it: stays
    ActivateViewSprites(0);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(21, 9)), 272);
    // The pod depends on the piece on layer 4 of its own cell. The waiting marker is taken on the
    // next pass, without a new stamp.
    mainLEVEL.SetPiece(4, Cell(21, 9), 9775);
    ActivateViewSprites(0);
    ASSERT_EQ(OnCount(PEST), 2);
    // The book still holds the top slot, so the pod is one below it.
    const SpriteVT& pod = PEST[PEST.Size() - 2];
    EXPECT_EQ(CentreH(pod.base.rect), 21 * 32 + 16 - 10);
    EXPECT_EQ(CentreV(pod.base.rect), 9 * 32 + 16 - 11);
    EXPECT_EQ(pod.base.flipH, 1);
}

TEST_F(MarkerActivation, CrowsSitOnANearFloorButTheFacingCrowStaysWhereItIs) {
    struct Case {
        int16_t row;
        uint16_t marker;
        int16_t action;
        bool sits;
    } cases[] = {
        {11, 259, action::crowsit, true},    // the floor just below the cell
        {10, 259, action::crowfly, false},   // 32 below: not near enough
        {11, 1547, action::crowface, false}, // facing the viewer: never dropped
    };
    for (const Case& c : cases) {
        for (uint32_t i = 0; i < CROW.Size(); i++) CROW[i].base.on = 0;
        Stamp(5, c.row, c.marker);
        ActivateCrow(CellRect(5, c.row), Cell(5, c.row), c.marker);
        const SpriteVT& crow = CROW[CROW.Size() - 1];
        ASSERT_TRUE(crow.base.on) << c.marker << " row " << c.row;
        EXPECT_EQ(crow.base.action, c.action) << c.marker << " row " << c.row;
        if (c.sits) {
            EXPECT_EQ(crow.base.rect.bottom, 384);
        } else {
            // Row 11 gives 373 for the facing crow, which keeps this height even though the floor
            // begins right under its cell.
            EXPECT_EQ(CentreV(crow.base.rect), c.row * 32 + 16 + 5) << c.marker;
        }
        EXPECT_EQ(crow.byteB, c.marker == 1547 ? 1 : 0) << "state";
        EXPECT_EQ(crow.long2, Cell(5, c.row));
        EXPECT_EQ(crow.long3, c.marker);
        EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(5, c.row)), 0);
    }
}

TEST_F(MarkerActivation, BatsAndStalactitesHangFromTheCeilingAndWaitTheirTiming) {
    for (int16_t c = 4; c < 7; c++) Paint(c, 3, 3, kFloor);  // a ceiling whose lowest row is 127
    // Only the cell in row 4 gets a delay, 2 seconds or 30 steps. The bat in row 3 has no group
    // and its countdown stays 0.
    CellParams(Cell(5, 4))->FindDictionary("Timing", 1)->FindDictionary("Beginner", 1)->NewLong("Delay", 2);
    struct Case {
        int16_t row;
        int16_t countdown;
    } cases[] = {{4, 30}, {3, 0}};  // under the ceiling with a "Timing"; in the rock itself, without
    for (const Case& c : cases) {
        EmptyPools();
        Stamp(5, c.row, 256);
        ASSERT_TRUE(ActivateBat(Cell(5, c.row), 256));
        const SpriteVT& bat = TopPest();
        // The hanging sprite overlaps the rock's lowest pixel row by one. From row 4 it moves up
        // from below, and from row 3 it is brought down out of the rock to the same height.
        EXPECT_EQ(bat.base.rect.top, 127) << "row " << c.row << ": hanging from the ceiling";
        EXPECT_EQ(CentreH(bat.base.rect), 176);
        EXPECT_EQ(bat.shortB, c.countdown) << "row " << c.row;
        EXPECT_EQ(bat.base.action, action::bathang);
        EXPECT_EQ(bat.byteP, 1);
        EXPECT_EQ(bat.long3, 256);
    }
    // The log starts after the bats, so it holds only the stalactite's draws.
    RandomDrawLog log;
    Stamp(5, 4, 1026);
    ActivateStalactite(Cell(5, 4), CellRect(5, 4), 1026);
    const SpriteVT& stalactite = STALAC[STALAC.Size() - 1];
    EXPECT_EQ(stalactite.base.step, 1);
    EXPECT_EQ(stalactite.base.rect.top, 127);
    EXPECT_EQ(stalactite.shortB, 30) << "the cell's timing replaces the drawn wait";
    // The wait is drawn even though the cell's timing then replaces it, so timed and untimed
    // stalactites use up the same number of random values.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log.draws()[0].text, "RandomRange( GameSecs(5), GameSecs(30) )");
    EXPECT_EQ(stalactite.color.red, 24) << "darker";
    EXPECT_EQ(stalactite.byteJ, 0);
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(5, 4)), 0);
}

TEST_F(MarkerActivation, ABookOnItsSecondFrameDrawsItsTurnAndSitsTwoPixelsLower) {
    for (bool secondFrame : {false, true}) {
        EmptyPools();
        SeedForDraw(2, 1, !secondFrame);
        Stamp(5, 8, 271);
        RandomDrawLog log;
        ActivateBook(Cell(5, 8));
        const SpriteVT& book = TopPest();
        EXPECT_EQ(book.base.step, secondFrame ? 1 : 0);
        // The first draw picks the frame, and only the second frame costs another draw for the
        // turn. The book centres on 264, or on 266 with the second frame.
        ASSERT_EQ(log.size(), secondFrame ? 2u : 1u);
        EXPECT_EQ(CentreV(book.base.rect), 8 * 32 + 16 - 8 + (secondFrame ? 2 : 0));
        // The test on secondFrame must come first, because with the first frame the log has no
        // entry 1 to read. An even state in the second draw flips the book.
        EXPECT_EQ(book.base.flipH, secondFrame && log.draws()[1].state % 2 == 0 ? 1 : 0);
    }
}

TEST_F(MarkerActivation, MosquitoesFaceTheHeroWithTheFacingBytesSpeed) {
    // The hero's centre is at 110 across. The mosquito of column 10 starts right of it at 336 and
    // faces left, the one of column 1 starts left of it at 48 and faces right.
    HERO.base.rect = Rect{300, 100, 340, 120};
    ActivateMosquito(CellRect(10, 5), Cell(10, 5), 260);
    EXPECT_EQ(TopPest().facing, -1);
    // The facing of -1 is taken over as an unsigned byte, which reads 255; facing right gives
    // plain 1.
    EXPECT_EQ(TopPest().speedH, 255);
    EXPECT_EQ(TopPest().base.flipH, 1);
    ActivateMosquito(CellRect(1, 5), Cell(1, 5), 260);
    EXPECT_EQ(PEST[PEST.Size() - 2].speedH, 1);
}

// Starts each item test with an empty level name, a Pascal string of length 0, because the name
// takes part in what an item marker does: "Breakout" skips the draw, and read hints are stored
// under it.
class ItemActivation : public MarkerActivation {
protected:
    void SetUp() override {
        MarkerActivation::SetUp();
        levelNAME[0] = 0;
    }
};

TEST_F(ItemActivation, CommonItemsTakeOneDrawAndTheRestNone) {
    struct Case {
        uint16_t kind;
        uint8_t training;
        size_t draws;
        const char* level = "";
    } cases[] = {{1, 0, 1}, {2, 0, 1}, {3, 0, 0}, {4, 0, 1},           {5, 0, 0},
                 {6, 0, 1}, {7, 0, 0}, {6, 0, 0, "Breakout"}, {2, 1, 0}};
    for (const Case& c : cases) {
        EmptyPools();
        helpSYST.active = c.training;
        CToPStr(c.level, levelNAME);
        mainLEVEL.builtIn = 1;
        Stamp(5, 11, c.kind);
        RandomDrawLog log;
        ActivateItem(CellRect(5, 11), Cell(5, 11), c.kind);
        EXPECT_EQ(log.size(), c.draws) << c.kind << " in " << c.level;
        EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(5, 11)), 0) << "made or left out, the marker goes";
    }
    // The last case above leaves training switched on, and the next check needs that. Changing the
    // order of the cases would break it.
    levelNAME[0] = 0;
    mainLEVEL.builtIn = 0;
    EmptyPools();
    // The same seed is used with and without training. It leads to a draw that leaves the item
    // out, so the item made here shows that training skips the draw.
    SeedForDraw(3, 1, true);
    Stamp(5, 11, 2);
    ActivateItem(CellRect(5, 11), Cell(5, 11), 2);
    EXPECT_EQ(OnCount(ITEM), 1) << "training";
    helpSYST.active = 0;
    EmptyPools();
    SeedForDraw(3, 1, true);
    // There is no new stamp: the activator works from the marker passed to it, not from the one on
    // the map.
    ActivateItem(CellRect(5, 11), Cell(5, 11), 2);
    EXPECT_EQ(OnCount(ITEM), 0) << "left out on a draw of 0";
}

TEST_F(ItemActivation, TimedCellsMakeGeneratorsOnlyWithAUsableDelay) {
    struct Case {
        uint16_t kind;
        bool withDelay;
        bool generator;
    } cases[] = {{2, true, true}, {8, true, false}, {5, false, false}};
    for (const Case& c : cases) {
        EmptyPools();
        const int32_t cell = Cell(6, 11);
        // Each case uses the same cell, so the delay of an earlier one would still be found
        // without this.
        if (mainLEVEL.pieceParams) mainLEVEL.pieceParams->DeleteChildren();
        PlistTag* timing = CellParams(cell)->FindDictionary("Timing", 1);
        if (c.withDelay) timing->FindDictionary("Beginner", 1)->NewLong("Delay", 10);
        // Kind 8 is a note and makes no item without a text. With one, it becomes a plain item
        // even though the cell has a delay.
        CellParams(cell)->SetString("Note", "Mind the rats");
        Stamp(6, 11, c.kind);
        ActivateItem(CellRect(6, 11), cell, c.kind);
        const Generator* gen = OnlyGenerator();
        ASSERT_EQ(gen != nullptr, c.generator) << c.kind;
        EXPECT_EQ(mainLEVEL.GetPiece(8, cell), 0);
        if (gen) {
            EXPECT_EQ(gen->kind, c.kind);
            // Ten seconds are 150 steps, used for the first wait and as both ends of the later
            // range, so the item returns at a fixed pace.
            EXPECT_EQ(gen->timer, 150);
            EXPECT_EQ(gen->delay2, 150);
            EXPECT_EQ(gen->delay3, 150);
            EXPECT_EQ(gen->spawnH, 6 * 32 + 16);
        } else {
            EXPECT_EQ(OnCount(ITEM), 1) << c.kind;
        }
    }
}

TEST_F(ItemActivation, ANoteWithoutTextIsSwitchedOffAndItsMarkerStays) {
    Stamp(6, 11, 8);
    ActivateItem(CellRect(6, 11), Cell(6, 11), 8);
    EXPECT_EQ(OnCount(ITEM), 0);
    // The marker stays, so the same call can make the note as soon as the cell has a text.
    EXPECT_EQ(mainLEVEL.GetPiece(8, Cell(6, 11)), 8);
    CellParams(Cell(6, 11))->SetString("Note", "Mind the rats");
    ActivateItem(CellRect(6, 11), Cell(6, 11), 8);
    ASSERT_EQ(OnCount(ITEM), 1);
    // itemNum holds the slot of the item just made.
    const ItemVT& note = ITEM[uint32_t(itemNum)];
    EXPECT_EQ(note.longA, Cell(6, 11));
    // The text is a Pascal string, so its first byte is the length: "Mind the rats" has 13
    // characters.
    EXPECT_EQ(note.noteText[0], 13);
    EXPECT_EQ(note.base.rect.bottom, 384);
}

TEST_F(ItemActivation, ANoteWhoseHintWasReadMakesNothingVisitAfterVisit) {
    CToPStr("Armoury", levelNAME);
    const int32_t cell = Cell(6, 11);
    CellParams(cell)->SetString("Note", "Mind the rats");
    // The hint is stored by level name, cell and text, so all three have to match what the
    // activator finds for this note.
    heroFILE.SaveHint(levelNAME, cell, PStr("Mind the rats"));
    Stamp(6, 11, 8);
    for (int visit = 0; visit < 2; visit++) {
        ActivateItem(CellRect(6, 11), cell, 8);
        EXPECT_EQ(OnCount(ITEM), 0) << "visit " << visit;
        EXPECT_EQ(mainLEVEL.GetPiece(8, cell), 8);
    }
    // Drops the saved hint, which would otherwise silence the same note in later tests.
    heroFILE = HeroFile();
}

}  // namespace
