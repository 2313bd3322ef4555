// The warthog's charge between a wall and a ledge and its return to its
// stamp; fire jets burning on their period, roaring only upward; the big
// bird's wait and arrival; the witch's spell on the hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bosses_in_play.h"
#include "engine/app/audio_prefs.h"
#include "engine/pixels/main_window.h"
#include "engine/sound/al_sources.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_loading.h"
#include "game/core/sound_objects.h"
#include "game/bosses/boss_kinds.h"
#include "game/core/view_rects.h"
#include "support/build_folder.h"

namespace {

// Calls one boss's step function at a time and records the step numbers or values at which
// something changes, so that whole timelines can be compared. The warthog tests paint their own
// floor out of 32-pixel cells and let the hog run on it. The jet, bird and witch tests use the
// shared fixture directly and set the counters themselves, so each expected step follows from the
// starting numbers.
class Warthog : public BossesInPlay {
protected:
    // A floor along row 10 (y 320) from column 2 to 19, a wall in column 20.
    void Run() {
        // Columns 2 to 19 span x 64 to 640, so the left end is an open ledge at 64 and the wall's
        // face stands at 640.
        for (int16_t c = 2; c < 20; c++) Paint(c, 10, 3, 255);
        for (int16_t r = 0; r < 11; r++) Paint(20, r, 3, 255);
    }
    Boss& Hog(int16_t h, int8_t facing) {
        Boss& hog = PutBoss(2, action::hogrun);
        StandOnFrame(hog, h, 320);
        hog.facing = facing;
        hog.speedH = 8;
        hog.byteP = 1;  // alive
        return hog;
    }
};

TEST_F(Warthog, ItTurnsAtTheWallAndAtTheLedgeAndStaysBetweenThem) {
    Run();
    // At 600 and facing right the hog is 40 pixels from the wall, so the wall has to cause the
    // first turn.
    Boss& hog = Hog(600, 1);
    std::vector<int8_t> turns;
    int16_t lowest = 600, highest = 600;
    // At speed 8, 150 steps allow up to 1200 pixels, enough on a floor 576 wide for the wall, the
    // ledge and the wall again.
    for (int step = 0; step < 150; step++) {
        const int8_t facing = hog.facing;
        MoveWarthog();
        if (hog.facing != facing) turns.push_back(hog.facing);
        lowest = std::min(lowest, CentreH(hog.base.rect));
        highest = std::max(highest, CentreH(hog.base.rect));
    }
    // This must stop the test on failure, because the next lines read turns[0] and turns[1].
    ASSERT_GE(turns.size(), 3u);
    EXPECT_EQ(turns[0], -1) << "at the wall first";
    EXPECT_EQ(turns[1], 1) << "then at the ledge";
    // 24 is the reach counted from the hog's centre, and one step of 8 pixels is allowed beyond
    // the wall's face at 640.
    EXPECT_LT(highest + 24, 640 + 8) << "never into the wall";
    EXPECT_GT(lowest - 24, 64 - 8 - 1) << "never off the ledge";
    EXPECT_EQ(hog.base.flipH, hog.facing == -1);
    EXPECT_TRUE(hog.base.on);
}

TEST_F(Warthog, OnALedgeWithNoFloorEitherSideItTurnsEveryStepInPlace) {
    // Column 15 covers x 480 to 512, so the hog starts on its centre, 496, with no floor on either
    // side.
    Paint(15, 10, 3, 255);  // one cell of floor
    Boss& hog = Hog(496, 1);
    for (int step = 0; step < 6; step++) {
        const int8_t facing = hog.facing;
        MoveWarthog();
        EXPECT_EQ(hog.facing, -facing) << step;
        EXPECT_NEAR(CentreH(hog.base.rect), 496, 8) << step;
    }
}

TEST_F(Warthog, LeavingTheBoundsItsStampReturnsOnlyWhileAlive) {
    for (const int8_t alive : {1, 0}) {
        EmptyBosses();
        // The cell is emptied first, so a 1033 found there afterwards can only have been put back
        // by the move.
        mainLEVEL.SetPiece(8, 40, 0);
        Boss& hog = Hog(900, 1);
        hog.long2 = 40;    // originCell
        hog.long3 = 1033;  // originPiece
        hog.byteP = alive;
        MoveWarthog();
        EXPECT_FALSE(hog.base.on);
        EXPECT_EQ(mainLEVEL.GetPiece(8, 40), alive ? 1033 : 0) << int(alive);
    }
}

TEST_F(BossesInPlay, AFireJetBurnsSixStepsOfEveryPeriod) {
    Boss& jet = PutBoss(2, -3);
    jet.base.rect = Rect{320, 320, 352, 352};
    jet.shortC = jet.shortB = 15;  // the period
    jet.dirV = -1;
    std::vector<int> burning;
    for (int step = 1; step <= 30; step++) {
        // Done before every step, because the count read below has to be that of this step alone:
        // 4 fires, not a growing sum.
        SetCallTraceOn(true);
        bossNum = 2;
        MoveFireJet();
        const int fires = Calls("DoDragonFire");
        if (fires) {
            EXPECT_EQ(fires, 4);
            burning.push_back(step);
        }
    }
    // The burning steps are the last six of each period of 15: 10 to 15, then the same 15 steps
    // later.
    EXPECT_EQ(burning, (std::vector<int>{10, 11, 12, 13, 14, 15, 25, 26, 27, 28, 29, 30}));
}

// The audio of a program started earlier in the process stays open after.
TEST_F(BossesInPlay, OnlyAnUpwardJetRoarsOncePerPeriodAtItsFirstBurningStep) {
    const bool audioWasOpen = AudioIsOpen();
    InitAudio();
    ASSERT_TRUE(AudioIsOpen());
    audioPREFS.soundOn = 1;
    SetupSound2DRect(&mainRECT);
    InitSoundChannels();
    audioFILE.ref.path = BuildFolder() + "/RU3 Audio.ru3data";
    ASSERT_EQ(LoadSoundRU3(&firejetSND, "Objects/Fire Jet", 0, -1), 0);
    // Asks for a source 32 times and looks for the jet's own buffer, so it does not matter which
    // source the roar was given.
    const auto roaring = [] {
        for (int n = 0; n < 32; n++)
            if (ALSourceBuffer(NextALSource(0)) == firejetSND.Buffer(0)) return true;
        return false;
    };
    for (const int8_t direction : {-1, 1}) {
        Boss& jet = PutBoss(2, -3);
        jet.base.rect = Rect{320, 320, 352, 352};
        jet.shortC = jet.shortB = 12;
        jet.dirV = direction;
        std::vector<int> roars;
        for (int step = 1; step <= 24; step++) {
            // Quieting the sources before the step keeps a roar from an earlier step from being
            // counted again.
            QuietAllALSources();
            bossNum = 2;
            MoveFireJet();
            if (roaring()) roars.push_back(step);
        }
        // With a period of 12 the six burning steps begin at 7, and again at 7 + 12 = 19; a
        // downward jet burns without a roar.
        const std::vector<int> expected = direction == -1 ? std::vector<int>{7, 19} : std::vector<int>{};
        EXPECT_EQ(roars, expected) << int(direction);
    }
    firejetSND.Dispose(-1);
    if (!audioWasOpen) CloseAudio();
}

TEST_F(BossesInPlay, TheBigBirdWaitsForTheHeroInItsZoneThenCriesThriceAndComes) {
    Boss& bird = PutBoss(2, -2);
    bird.facing = 1;
    bird.shortB = 3;
    levelEXTRA.bigBirdCountdown = 2;
    levelEXTRA.swarmZone = mainLEVEL.levelRect;  // no zone stamps: the whole room
    // The hero is first put wholly outside the zone, to show that the countdown needs him inside;
    // his own rectangle is given back below.
    HERO.realRect = Rect{-200, -200, -180, -180};  // outside the room
    EXPECT_TRUE(MoveWaitingBigBird());
    EXPECT_EQ(levelEXTRA.bigBirdCountdown, 2) << "stands still while the hero is away";
    HERO.realRect = HERO.base.rect;
    std::vector<int> cries;
    for (int step = 1; step < 70 && bird.base.action == -2; step++) {
        const int16_t before = bird.shortB;
        EXPECT_TRUE(MoveWaitingBigBird());
        // Each cry changes shortB, which starts at 3, so watching it gives the steps of the three
        // cries without listening for a sound.
        if (bird.shortB != before) cries.push_back(step);
    }
    // The countdown of 2 runs out first, so the first cry comes at step 3; the others follow 21
    // steps apart.
    EXPECT_EQ(cries, (std::vector<int>{3, 24, 45}));
    EXPECT_EQ(bird.base.action, action::bigbird);
    // Half a view of 320 and a margin of 8 to the left of 320 give -8; posH holds the same place
    // in 256ths of a pixel, -2048.
    EXPECT_EQ(CentreH(bird.base.rect), 320 - (8 + 320)) << "just outside the view on its side";
    EXPECT_EQ(CentreV(bird.base.rect), 32);
    EXPECT_EQ(bird.posH, CentreH(bird.base.rect) * 256);
    EXPECT_EQ(bird.byteM, 16);
    EXPECT_EQ(bird.byteP, 1);
}

TEST_F(BossesInPlay, TheFallenBigBirdStepsForwardOnceOnReachingItsLastFrame) {
    Boss& bird = PutBoss(2, action::bbirddead, 500, 200);
    bird.facing = -1;
    AnimateFallenBigBird();
    EXPECT_EQ(bird.base.step, 1);
    EXPECT_EQ(CentreH(bird.base.rect), 500);
    AnimateFallenBigBird();
    EXPECT_EQ(bird.base.step, 2);
    // The move is 8 pixels in the facing direction, 500 - 8 = 492, and belongs to the change to
    // frame 2, so a further call does not repeat it.
    EXPECT_EQ(CentreH(bird.base.rect), 492);
    AnimateFallenBigBird();
    EXPECT_EQ(CentreH(bird.base.rect), 492) << "frame 2 stays";
}

TEST_F(BossesInPlay, TheWitchsCastFadesTheHeroWithSparklesThenZapsHim) {
    Boss& witch = PutBoss(2, action::witchcast);
    witch.base.step = 3;
    HERO.shortD = 1;  // the delay before the fade
    HERO.color.alpha = 9;
    std::vector<int> alphas;
    for (int step = 0; step < 3; step++) {
        WitchSpell();
        alphas.push_back(HERO.color.alpha);
    }
    // The first call only uses up the delay of 1; the fade then takes 1 from the alpha at each
    // call.
    EXPECT_EQ(alphas, (std::vector<int>{9, 8, 7}));
    int sparkles = 0;
    for (uint32_t i = 0; i < SPEC.Size(); i++) sparkles += SPEC[i].base.on && SPEC[i].base.action == action::orbshine;
    // After the three calls the alpha was 9, 8 and 7, and two of these are above 7.
    EXPECT_EQ(sparkles, 2) << "while the alpha stays above 7";
    HERO.color.alpha = 0;
    for (int step = 0; step < 2; step++) {
        // The zap takes the hero out of play, so he is put back before each call to show that the
        // second call zaps him too.
        HERO.base.on = 1;
        WitchSpell();
        EXPECT_EQ(HERO.shortA, 358);
        EXPECT_EQ(HERO.deathDelay, 30);
        EXPECT_FALSE(HERO.base.on) << "the zap comes again every step she holds the frame";
    }
    witch.attached = &BOSS[1];  // a witch with a master casts nothing
    // The 358 left by the zaps is cleared, or the check below could not tell whether she cast
    // again.
    HERO.shortA = 0;
    WitchSpell();
    EXPECT_EQ(HERO.shortA, 0);
}

}  // namespace
