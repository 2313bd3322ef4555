// The black knight's defeat: the victory saved, the flash and the lock, the
// armour's burst and Halvek at Advanced, the laugh below it, the end of a
// replay's fast-forward; then the armour's pieces: their fade-in, easing
// moves, speed-up and wandering targets, the chase of "The End", the drift
// of "The End 2", and the ending's fade to the end of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "black_knight_in_play.h"
#include "engine/gl/gl_fader.h"
#include "engine/text/strings.h"
#include "game/bosses/black_knight/armour.h"
#include "game/bosses/black_knight/behaviour.h"
#include "game/core/replay_skip.h"
#include "game/core/work_pixmaps.h"
#include "game/hero/ending_script.h"
#include "game/hero/halvek.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_roles.h"
#include "game/herofile/hero_file.h"
#include "support/saved_hero_flag.h"

namespace {

// Plays the black knight's last blow and then steps the armour pieces it releases. DefeatAt leaves
// him 5 health and takes it away; the results are read from the hero file, from HALVEK and from
// the BOSSPOW pool, where the pieces live as bkarmor sprites. MoveBlackKnightArmor moves those
// pieces and also watches endGameTIME, to launch the chase in "The End" and later to darken the
// screen. Random draws are logged through an observer, so a test can work out a piece's next
// target itself.
struct Draw {
    uint32_t state;
    std::string text;
};

class KnightDefeat : public BlackKnightInPlay {
protected:
    void SetUp() override {
        BlackKnightInPlay::SetUp();
        // A file of the test's own: ctest runs the tests side by side.
        heroPath = ScratchPath(std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".ru3hero");
        // A file left by an interrupted run could already hold the flags that the tests expect the
        // defeat to write.
        std::remove(heroPath.c_str());
        heroFILE.file.ref.path = heroPath;
        heroFILE.bkDefeated = heroFILE.gotSword = 0;
        HALVEK.Reset();
        HALVEK.base.on = 0;
        bknightDEFEAT = 0;
        endGameTIME = 0;
        armorChase = 0;
        replayFF = 0;
        replaySKIP.Reset();
        // Brightness is shared state that the ending lowers to 0, so it is brought back to full
        // both before and after each test.
        NormBright_GL();
    }
    void TearDown() override {
        // Comes first because the observer holds a pointer to drawLog, which goes away with the
        // fixture.
        SetRandomDrawObserver(nullptr, nullptr);
        std::remove(heroPath.c_str());
        heroFILE.file.ref.path.clear();
        heroFILE.skill = 0;
        HALVEK.Reset();
        HALVEK.base.on = 0;
        bknightDEFEAT = gameOVER = 0;
        endGameTIME = 0;
        armorChase = 0;
        replaySKIP.Reset();
        NormBright_GL();
        // The chase and the placing of the pieces depend on the level's name, so a name set by
        // InLevel must not reach the next test.
        ClearString(levelNAME);
        BlackKnightInPlay::TearDown();
    }
    // The knight on his feet in the middle of the floor takes the last blow.
    void DefeatAt(int8_t skill) {
        heroFILE.skill = skill;
        mainLEVEL.builtIn = 1;  // the throne room is the castle's own: progress there is saved
        // Exactly the amount that the blow below takes away, so this one hit brings him to 0.
        Knight(action::bkwalk, 320).health = 5;
        PutHero(500, kFloorTop - 40);
        BK_Health(-5, 5);
    }
    void InLevel(const char* name) {
        CToPStr(name, levelNAME);
        mainLEVEL.builtIn = 1;
    }
    // Records the generator's state along with the text of each draw. The lambda captures nothing,
    // so it reaches the log through the data pointer.
    void LogDrawStates() {
        drawLog.clear();
        SetRandomDrawObserver(
            [](uint32_t state, const RandomCallSite& site, void* data) {
                static_cast<std::vector<Draw>*>(data)->push_back({state, site.text});
            },
            &drawLog);
    }
    // Pieces take the highest free slots first, so walking the pool from the top down returns them
    // in the order they were made.
    static std::vector<SpriteVT*> Pieces() {
        std::vector<SpriteVT*> pieces;
        for (int i = int(BOSSPOW.Size()) - 1; i >= 0; i--)
            if (BOSSPOW[uint32_t(i)].base.on && BOSSPOW[uint32_t(i)].base.action == action::bkarmor)
                pieces.push_back(&BOSSPOW[uint32_t(i)]);
        return pieces;
    }
    static int Count(int16_t action) {
        int n = 0;
        for (uint32_t i = 0; i < BOSSPOW.Size(); i++) n += BOSSPOW[i].base.on && BOSSPOW[i].base.action == action;
        return n;
    }
    // One piece, on, showing its frame centred on (h, v), its target at
    // (targetH, targetV), in the throne room's area.
    static SpriteVT& Piece(int16_t h, int16_t v, int32_t targetH, int32_t targetV, float speed = 0.25f) {
        SpriteVT& piece = BOSSPOW[0];
        piece.Reset();
        // Starting the action chooses the frame, and only then can the sprite be centred on it.
        StartAction(piece, action::bkarmor, 3);
        CentreOnFrame(piece, h, v);
        piece.SpriteBaseVT::Activate();
        piece.posH = targetH;
        piece.posV = targetV;
        piece.real1 = speed;  // floatA
        // The order is top, left, bottom, right: targets may lie from 64 to 576 across and from
        // 256 to 320 down.
        armorBounds = Rect{256, 64, 320, 576};
        return piece;
    }

    std::string heroPath;
    std::vector<Draw> drawLog;
};

TEST_F(KnightDefeat, AtAdvancedTheVictoryIsSavedTheArmourBurstsAndHalvekStandsDizzyInHisPlace) {
    // Cleared first, so that the 32 found later is the flash of this defeat.
    whiteFade = 0;
    // Logging starts before the blow, so the full list of draws can be compared: any other draw
    // during the defeat would fail the test.
    LogDraws();
    DefeatAt(3);
    const SpriteVT& k = BKNIGHT;

    EXPECT_EQ(heroFILE.bkDefeated, 1);
    EXPECT_EQ(heroFILE.gotSword, 1);
    // Read back from the file on disk, because the flags in heroFILE alone do not show that
    // anything was saved.
    EXPECT_EQ(SavedHeroFlag(heroPath, "Advanced", "BK Defeated"), 1) << "the victory written to disk";
    EXPECT_EQ(SavedHeroFlag(heroPath, "Advanced", "Got Sword"), 1);
    EXPECT_EQ(whiteFade, 32);
    EXPECT_EQ(inputsLOCK, 1);
    EXPECT_EQ(HERO.pushH, 1);
    EXPECT_EQ(bknightDEFEAT, 1);
    EXPECT_EQ(armorChase, 0);
    EXPECT_FALSE(k.base.on);
    EXPECT_NE(k.base.action, action::bklaugh);

    EXPECT_TRUE(HALVEK.base.on);
    EXPECT_EQ(HALVEK.base.action, act::dizzy);
    EXPECT_EQ(hero::Visible(HALVEK), 1);
    EXPECT_EQ(HALVEK.health, 100);
    EXPECT_EQ(HALVEK.base.rect.bottom, kFloorTop) << "where the knight stood";
    EXPECT_EQ(HERO.base.rect.bottom, HALVEK.base.rect.bottom) << "the hero on Halvek's floor";

    EXPECT_EQ(armorBounds, (Rect{256, 64, 320, 576}));
    const std::vector<SpriteVT*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 12u);
    for (int i = 0; i < 12; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[uint32_t(i)], &BOSSPOW[uint32_t(99 - i)]) << "the highest free slots, in order";
        EXPECT_EQ(pieces[uint32_t(i)]->base.step, i);
        EXPECT_EQ(CentreOf(pieces[uint32_t(i)]->base.rect), CentreOf(k.realRect));
        EXPECT_FLOAT_EQ(pieces[uint32_t(i)]->real1, 0.25f);
    }
    // Each piece draws its target across and then down, so twelve pieces make 24 draws in strict
    // turn. Swapping the two would change the targets in replays.
    std::vector<std::string> targets;
    for (int i = 0; i < 12; i++) targets.insert(targets.end(), {"RandomOf( 640 )", "RandomOf( 480 )"});
    EXPECT_EQ(draws, targets);

    ASSERT_EQ(Count(action::bkexplode), 1);
    EXPECT_EQ(Count(action::bkglow), 0);
    // The twelve pieces fill slots 99 down to 88, which leaves 87 as the next free one.
    const SpriteVT& burst = BOSSPOW[87];
    EXPECT_EQ(burst.base.action, action::bkexplode) << "the next free slot after the pieces";
    // Full size; the half-size pieces of "The End 2" have 0x8000.
    EXPECT_EQ(burst.scale, 0x10000);
    EXPECT_EQ(burst.base.sheet, halvekPMAP);
}

TEST_F(KnightDefeat, BelowAdvancedHeLaughsWithAGlowNoArmourAndTheClosingStoryFollows) {
    const char* const skillNames[] = {"Novice", "Beginner", "Intermediate"};
    for (int8_t skill : {0, 1, 2}) {
        SCOPED_TRACE(int(skill));
        EmptyBosses();
        HALVEK.base.on = 0;
        // Removed for each skill, so that the flag read back was written by this defeat and not by
        // the one before.
        std::remove(heroPath.c_str());
        DefeatAt(skill);
        EXPECT_EQ(heroFILE.bkDefeated, 1);
        EXPECT_EQ(SavedHeroFlag(heroPath, skillNames[skill], "BK Defeated"), 1) << "the victory written to disk";
        EXPECT_EQ(BKNIGHT.base.action, action::bklaugh);
        EXPECT_EQ(bknightDEFEAT, 0);
        EXPECT_FALSE(HALVEK.base.on);
        EXPECT_EQ(Pieces().size(), 0u);
        EXPECT_EQ(Count(action::bkglow), 1);
        EXPECT_EQ(Count(action::bkexplode), 0);
        EXPECT_EQ(whiteFade, 32);
        EXPECT_EQ(inputsLOCK, 1);
        EXPECT_EQ(knight::TimerB(BKNIGHT), 30) << "the closing story 30 steps later";
    }
}

TEST_F(KnightDefeat, AReplayFastForwardingIntoTheDefeatPlaysOnAtNormalSpeedAndCannotSkipAgain) {
    // Sets up a replay in the middle of a skip, with the screen dark. The defeat has to bring back
    // the brightness as well as end the skip, or the ending would play unseen.
    replayFF = 1;
    replaySKIP.skipping = 1;
    replaySKIP.targetStage = 4;
    MinBright_GL();
    DefeatAt(3);
    EXPECT_EQ(replayFF, 0);
    EXPECT_EQ(Brightness_GL(), 255);
    EXPECT_EQ(replaySKIP.skipping, 0);
    EXPECT_EQ(replaySKIP.targetStage, 0);
    EXPECT_EQ(replaySKIP.allowFastForward, 0);
}

TEST_F(KnightDefeat, WithTheEffectsPoolFullNoPieceOrBurstIsMadeButTheRestRuns) {
    // Marks each slot as taken without giving it an action. With no free slot, new effects are
    // left out and the rest of the defeat must still run to its end.
    for (uint32_t i = 0; i < BOSSPOW.Size(); i++) BOSSPOW[i].base.on = 1;
    DefeatAt(3);
    EXPECT_EQ(Pieces().size(), 0u);
    EXPECT_EQ(Count(action::bkexplode), 0);
    EXPECT_TRUE(HALVEK.base.on);
    EXPECT_EQ(bknightDEFEAT, 1);
    EXPECT_EQ(whiteFade, 32);
    EXPECT_EQ(heroFILE.bkDefeated, 1);
}

TEST_F(KnightDefeat, APieceWaitsFadesInThenEasesTowardItsWanderingTarget) {
    SpriteVT& piece = Piece(200, 288, 400, 288);
    piece.shortB = 2;  // timerB
    piece.color.alpha = 0;
    LogDrawStates();
    // Two steps of waiting, then 32 steps in which alpha grows by 1, from 0 to 32.
    for (int step = 0; step < 2 + 32; step++) MoveBlackKnightArmor();
    EXPECT_EQ(piece.color.alpha, 32);
    EXPECT_EQ(CentreOf(piece.base.rect), (Point{288, 200})) << "no move while waiting and fading in";
    EXPECT_TRUE(drawLog.empty());

    for (int step = 0; step < 40; step++) {
        // Position, factor and target are taken before the step, because the step moves the piece
        // by the old factor and then changes both the factor and the target.
        const Point before = CentreOf(piece.base.rect);
        const float factor = piece.real1;
        const int32_t targetH = piece.posH, targetV = piece.posV;
        drawLog.clear();
        MoveBlackKnightArmor();
        const Point after = CentreOf(piece.base.rect);
        // The move is the factor times the speed, cut to a whole number toward zero, so a small
        // remaining distance can give no move at all.
        EXPECT_EQ(after.h - before.h, int(factor * float(int16_t(piece.speedH)))) << step;
        EXPECT_EQ(after.v - before.v, int(factor * float(int16_t(piece.speedV)))) << step;
        ASSERT_EQ(drawLog.size(), 2u);
        EXPECT_EQ(drawLog[0].text, "RandomOf( 65 )") << "x first";
        // The draw shifts the target by -32 to 32. With the target at 400 and a remainder of 10 it
        // becomes 400 - 10 + 32 = 422; the clamp then keeps it inside armorBounds.
        const int32_t walkH = targetH - int32_t(drawLog[0].state % 65) + 32;
        const int32_t walkV = targetV - int32_t(drawLog[1].state % 65) + 32;
        EXPECT_EQ(piece.posH, std::clamp<int32_t>(walkH, 64, 576)) << step;
        EXPECT_EQ(piece.posV, std::clamp<int32_t>(walkV, 256, 320)) << step;
    }
    EXPECT_GT(CentreOf(piece.base.rect).h, 220) << "it has gone a good way toward x 400";
}

TEST_F(KnightDefeat, AFullSizePieceSpeedsUpByAFortiethAStepToTwiceItsSpeed) {
    SpriteVT& piece = Piece(300, 288, 300, 288);
    float expected = 0.25f;
    // From 0.25 to 2.0 takes 1.75 / 0.025 = 70 steps, so the last ten show that the speed stays at
    // its limit.
    for (int step = 1; step <= 80; step++) {
        MoveBlackKnightArmor();
        expected = std::min(expected + 0.025f, 2.0f);
        ASSERT_FLOAT_EQ(piece.real1, expected) << step;
    }
    EXPECT_FLOAT_EQ(piece.real1, 2.0f);
    EXPECT_EQ(piece.base.rect.right - piece.base.rect.left, 32) << "full size";
}

TEST_F(KnightDefeat, ATargetAtTheAreasLeftEdgeKeepsWanderingAlongIt) {
    SpriteVT& piece = Piece(64, 288, 64, 288);
    int clamped = 0;
    for (int step = 0; step < 30; step++) {
        // Put back on the edge each time, so that each step starts a new walk from 64. Remainders
        // of 32 or more would lead to 64 or beyond and end up at 64 exactly.
        piece.posH = 64;
        MoveBlackKnightArmor();
        EXPECT_GE(piece.posH, 64) << step;
        EXPECT_LE(piece.posH, 64 + 32) << step;
        clamped += piece.posH == 64;
    }
    EXPECT_GT(clamped, 5) << "about half of the walks lead out of the area and are clamped back";
}

TEST_F(KnightDefeat, TheChaseOfTheEndLaunchesOnceAtSecond38WithPiecesAppearing45StepsApart) {
    InLevel("The End");
    bknightDEFEAT = 1;
    heroSTART.base.rect = Rect{400, 440, 448, 464};  // centre (452, 424)
    // There are 15 steps to a second, so 569 is the last step of second 37 and 570 the first of
    // second 38.
    endGameTIME = 38 * 15 - 1;
    MoveBlackKnightArmor();
    EXPECT_EQ(Pieces().size(), 0u) << "second 37";
    endGameTIME = 38 * 15;
    MoveBlackKnightArmor();
    EXPECT_EQ(armorChase, 1);
    const std::vector<SpriteVT*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 12u);
    EXPECT_EQ(armorBounds, (Rect{128, 304, 192, 576}));
    for (int i = 0; i < 12; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(CentreOf(pieces[uint32_t(i)]->base.rect), (Point{416, 452})) << "8 above the hero's start";
        // Piece i waits 45 * i steps, and the launching call already moves the pieces once: piece
        // 1 has 44 left and piece 11 has 494. Piece 0 has no wait, so it has begun to fade in with
        // alpha 1.
        EXPECT_EQ(pieces[uint32_t(i)]->shortB, i == 0 ? 0 : 45 * i - 1) << "the launch step counts too";
        EXPECT_EQ(pieces[uint32_t(i)]->color.alpha, i == 0 ? 1 : 0);
        EXPECT_EQ(pieces[uint32_t(i)]->posH, 0) << "the targets start at the corner";
    }
    // Step 584 still belongs to second 38, so the time alone would launch again. armorChase, now
    // 1, prevents it.
    endGameTIME = 38 * 15 + 14;
    MoveBlackKnightArmor();
    EXPECT_EQ(Pieces().size(), 12u) << "once";

    // Empties the pool and clears armorChase, so that the missing defeat is the one condition left
    // that can hold back the launch.
    EmptyBosses();
    armorChase = 0;
    bknightDEFEAT = 0;
    endGameTIME = 38 * 15;
    MoveBlackKnightArmor();
    EXPECT_EQ(Pieces().size(), 0u) << "not without the defeat";
}

TEST_F(KnightDefeat, From1260StepsTheEndingDarkensBy4AStepAndAtBlackTheGameIsOver) {
    bknightDEFEAT = 1;
    endGameTIME = 1259;
    MoveBlackKnightArmor();
    EXPECT_EQ(Brightness_GL(), 255);
    endGameTIME = 1260;
    int steps = 0;
    // The limit of 100 ends the loop even if the game never reaches its end. After 63 steps the
    // brightness is 255 - 252 = 3, and step 64 takes it to 0 and ends the game.
    while (!gameOVER && steps < 100) {
        MoveBlackKnightArmor();
        steps++;
        if (steps == 1) {
            EXPECT_EQ(Brightness_GL(), 251);
        }
    }
    EXPECT_EQ(gameOVER, 1);
    EXPECT_EQ(Brightness_GL(), 0);
    EXPECT_EQ(steps, 64) << "255 in steps of 4";
}

TEST_F(KnightDefeat, InTheEnd2TwelveHalfSizePiecesDriftSlowlyInsideTheirAreaAndNeverGrow) {
    // Called before the level has its name, when it must place nothing.
    PlaceBlackKnightArmor();
    EXPECT_EQ(Pieces().size(), 0u) << "only in \"The End 2\"";
    InLevel("The End 2");
    LogDraws();
    PlaceBlackKnightArmor();
    ASSERT_EQ(draws.size(), 24u);
    // The logged text is the argument as written in the source, so rewording that expression
    // changes the log too. Here the height is drawn before the width, the reverse of the wandering
    // targets.
    EXPECT_EQ(draws[0], "RandomOf( ( (armorBounds).bottom-(armorBounds).top ) )") << "the height first";
    EXPECT_EQ(draws[1], "RandomOf( ( (armorBounds).right-(armorBounds).left ) )");
    // Stopped before the 200 steps, whose own draws would only swell the log.
    SetRandomDrawObserver(nullptr, nullptr);
    const std::vector<SpriteVT*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 12u);
    // Enough steps for a full-size piece to reach its top speed; these must still have a factor of
    // 0.5 and half their size.
    for (int step = 0; step < 200; step++) MoveBlackKnightArmor();
    for (const SpriteVT* piece : pieces) {
        EXPECT_EQ(piece->scale, 0x8000);
        EXPECT_FLOAT_EQ(piece->real1, 0.5f);
        EXPECT_EQ(piece->base.rect.right - piece->base.rect.left, 16);
        EXPECT_EQ(piece->base.rect.bottom - piece->base.rect.top, 32);
        EXPECT_GE(piece->posH, 16);
        EXPECT_LE(piece->posH, 268);
        EXPECT_GE(piece->posV, 48);
        EXPECT_LE(piece->posV, 112);
    }
}

}  // namespace
