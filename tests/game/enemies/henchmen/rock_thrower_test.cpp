// Rock throwers and the brewery henchman at their piles: which pile and
// object, the cooldowns, the throw's speeds by object, skill, chance and
// "Lob Boulders", and the load a felled henchman drops.
#include "game/enemies/henchmen/rock_thrower.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/enemies/henchmen/henchman_drivers.h"
#include "game/enemies/henchmen/henchman_roles.h"
#include "game/herofile/hero_file.h"
#include "game/objects/trap_roles.h"
#include "henchman_room_fixture.h"
#include "support/random_draw_log.h"

namespace {

using Throwers = HenchmanRoom;

constexpr int16_t kColumn = 10;  // the thrower's cell, on the floor's row above
// Cells are 32 pixels, so this is 336, the middle of column 10. The piles go in columns 9 and 11
// of row 11, which spans 352 to 383, just above the floor top at 384.
const int16_t kThrowerH = kColumn * 32 + 16;

TEST_F(Throwers, ThePileBesideHimGivesTheObjectAndTheLeftOneWins) {
    struct Case {
        uint16_t left, right;
        short object;
        char side;
    };
    // A piece of 0 stands for no pile, and 1234 is a piece that gives no object. The pair 3348 and
    // 3092 would give a barrel on the left or a boulder on the right; the barrel with side -1
    // shows that the left is taken.
    const Case cases[] = {
        {3092, 0, action::boulder, -1},   {0, 3348, action::barrel, 1},    {1940, 0, action::barrel, -1},
        {0, 3094, action::steelball, 1},  {3606, 0, action::logroll, -1},  {0, 3609, action::logroll, 1},
        {3604, 0, action::drum, -1},      {3348, 3092, action::barrel, -1}, {0, 0, -1, 9},
        {1234, 0, -1, 9},
    };
    Henchman& hench = PutHench(1, kRockHench, action::henchstand, kThrowerH);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " " << c.right);
        // Both neighbours are written for every case, the empty one too, so that no pile is left
        // over from the case before.
        mainLEVEL.SetPiece(4, Cell(kColumn - 1, 11), c.left);
        mainLEVEL.SetPiece(4, Cell(kColumn + 1, 11), c.right);
        // The two results start at values that tell a write from no write: with no pile the object
        // must be set to -1, while the side must keep its 9.
        char side = 9;
        short object = 0;
        HenchCheckThrowType(&hench, &side, &object);
        EXPECT_EQ(object, c.object);
        EXPECT_EQ(side, c.side);
    }
    // A henchman at the level's edge looks outside it: no object there.
    Henchman& edge = PutHench(1, kRockHench, action::henchstand, 8);
    // At h 8 he stands in column 0, so his left neighbour would be column -1.
    char side = 9;
    short object = 0;
    HenchCheckThrowType(&edge, &side, &object);
    EXPECT_EQ(object, -1);
}

TEST_F(Throwers, TheCooldownIsSetWhenHeBendsByKindAndSkill) {
    struct Case {
        int8_t kind, skill;
        int16_t least, most;
        const char* draw;  // none: no draw
    };
    // Cooldowns shorten as the skill rises. A rock thrower's range holds 30 values at each skill,
    // such as 64 to 93 at skill 0. The brewery henchman has a fixed cooldown without a draw at
    // skills 0 and 1, and a range of just 4 values at 2 and 3.
    const Case cases[] = {
        {kBreweryHench, 0, 127, 127, nullptr},
        {kBreweryHench, 1, 97, 97, nullptr},
        {kBreweryHench, 2, 77, 80, "RandomRange( GameSecs( 5.15 ), GameSecs( 5.40 ) )"},
        {kBreweryHench, 3, 60, 63, "RandomRange( GameSecs( 4.0 ), GameSecs( 4.30 ) )"},
        {kRockHench, 0, 64, 93, "RandomRange( GameSecs( 4.30 ), GameSecs( 6.30 ) )"},
        {kRockHench, 1, 49, 78, "RandomRange( GameSecs( 3.30 ), GameSecs( 5.30 ) )"},
        {kRockHench, 2, 36, 65, "RandomRange( GameSecs( 2.45 ), GameSecs( 4.45 ) )"},
        {kRockHench, 3, 30, 59, "RandomRange( GameSecs( 2.0 ), GameSecs( 4.0 ) )"},
    };
    mainLEVEL.SetPiece(4, Cell(kColumn - 1, 11), 3092);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " at skill " << int(c.skill));
        heroFILE.skill = c.skill;
        Henchman& hench = PutHench(1, c.kind, action::henchstand, kThrowerH);
        // A cooldown of 1 is enough to hold him on frame 0. The test then clears it by hand, and
        // the next call both bends him and sets the new cooldown.
        henchman::CountJ(hench) = 1;
        AnimateHenchmen_Throwing();
        EXPECT_EQ(hench.base.step, 0) << "cooling down";
        henchman::CountJ(hench) = 0;
        // The log starts after the cooling call, so it holds the draws of the bend alone.
        RandomDrawLog log;
        AnimateHenchmen_Throwing();
        EXPECT_EQ(hench.base.step, 1);
        EXPECT_EQ(hench.facing, -1) << "the pile's side";
        EXPECT_EQ(hench.base.flipH, 1);
        EXPECT_GE(henchman::CountJ(hench), c.least);
        EXPECT_LE(henchman::CountJ(hench), c.most);
        ASSERT_EQ(log.size(), c.draw ? 1u : 0u);
        if (c.draw) {
            // The log keeps the wording of the draw and the function it was made in, so rewriting
            // the range's expression fails this check even if the numbers stay the same.
            EXPECT_EQ(log.draws()[0].text, c.draw);
            EXPECT_EQ(log.draws()[0].function, "AnimateHenchmen_Throwing");
        }
    }
}

TEST_F(Throwers, AWholeThrowLiftsTheObjectOfHisKindAndHurlsItAwayFromThePile) {
    struct Case {
        int8_t kind;
        uint16_t pile;
        int16_t object;
    };
    // Piece 3348 is a barrel pile, yet the rock thrower lifts a boulder from it: his kind
    // overrules the pile. The brewery henchman takes what the pile gives, a barrel from 3348 and a
    // boulder from 3092.
    const Case cases[] = {
        {kRockHench, 3348, action::boulder},
        {kBreweryHench, 3348, action::barrel},
        {kBreweryHench, 3092, action::boulder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " by " << c.pile);
        // The objects thrown in earlier cases are cleared away, so each throw starts with an empty
        // pool.
        for (uint32_t i = 0; i < BOULD.Size(); i++) BOULD[i].Reset(), BOULD[i].base.on = 0;
        mainLEVEL.SetPiece(4, Cell(kColumn + 1, 11), c.pile);
        Henchman& hench = PutHench(1, c.kind, action::henchstand, kThrowerH);
        SpriteVT* carried = nullptr;
        std::vector<int> actions;
        // The loop ends once something has been carried and let go. Releasing clears `attached`,
        // so the object is remembered in `carried` while he holds it; the 40 ticks keep a throw
        // that never finishes from hanging the test.
        for (int tick = 0; tick < 40 && !(carried && !hench.attached); tick++) {
            AnimateHenchmen();
            if (hench.attached) carried = hench.attached;
            if (actions.empty() || actions.back() != hench.base.action) actions.push_back(hench.base.action);
        }
        ASSERT_NE(carried, nullptr);
        EXPECT_EQ(carried->base.action, c.object);
        EXPECT_EQ(hench.attached, nullptr) << "released";
        EXPECT_EQ(carried->facing, -1) << "thrown away from the pile on his right";
        EXPECT_LT(carried->speedH, 0);
        // The list takes an action just when it changes. It already ends in henchstand when the
        // loop stops, so the release and the return to henchstand fall on the same tick.
        EXPECT_EQ(actions, (std::vector<int>{action::henchstand, action::henchthrow, action::henchstand}));
        EXPECT_EQ(hench.animDir, -1) << "recovering";
    }
}

TEST_F(Throwers, TheThrowsSpeedsGoByObjectSkillChanceAndLob) {
    struct Case {
        const char* what;
        int16_t object;
        int8_t skill;
        uint8_t lob;
        int8_t facing;
        // Each pair seeds one draw with its bound and the value it gives. The number of pairs is
        // also the number of draws the throw has to make, so a branch that draws once more or less
        // fails.
        std::vector<std::pair<uint32_t, uint32_t>> draws;
        int32_t speedH, speedV;
        float gravity, bounce;
    };
    // The speed across takes the sign of the facing, and a negative speedV sends the object up.
    // With draws of 1 and 1 a barrel at skill 0 flies at 2611; lobbing takes off 1280, which
    // leaves 1331, and raises gravity from 170 to 200 and bounce from 0.65 to 0.74.
    const Case cases[] = {
        {"lobbed boulder, even first draw", action::boulder, 0, 1, 1, {{2, 0}}, 1152, -512, 200.0f, 0.74f},
        {"boulder, no chance taken", action::boulder, 0, 0, 1, {{2, 1}, {3, 0}, {3, 0}}, 2560, -512, 200.0f, 0.65f},
        {"boulder at skill 2", action::boulder, 2, 0, -1, {{2, 1}, {3, 0}}, -2112, -512, 200.0f, 0.62f},
        {"boulder at skill 3", action::boulder, 3, 0, 1, {{2, 1}, {3, 1}, {3, 0}}, 2816, -256, 200.0f, 0.62f},
        {"log like a boulder", action::logroll, 0, 0, 1, {{2, 0}}, 2432, -512, 200.0f, 0.65f},
        {"barrel", action::barrel, 0, 0, -1, {{3, 1}, {3, 1}}, -2611, -1024, 170.0f, 0.65f},
        {"drum at skill 2", action::drum, 2, 0, 1, {{3, 0}, {3, 1}}, 3123, -1024, 170.0f, 0.65f},
        {"barrel at skill 3", action::barrel, 3, 0, 1, {{3, 1}, {3, 0}}, 2355, -1024, 155.0f, 0.57f},
        {"lobbed barrel", action::barrel, 0, 1, 1, {{3, 1}, {3, 1}}, 2611 - 1280, -1024, 200.0f, 0.74f},
        {"lobbed steel ball", action::steelball, 0, 1, 1, {{3, 1}, {3, 1}}, 1280, -2048, 256.0f, 0.8f},
        {"steel ball at skill 2", action::steelball, 2, 0, 1, {{3, 0}}, 1036, -2048, 256.0f, 0.8f},
        {"steel ball at skill 3", action::steelball, 3, 1, -1, {{3, 1}, {3, 0}}, -1536, -2048, 256.0f, 0.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heroFILE.skill = c.skill;
        Henchman& hench = PutHench(1, kRockHench, action::henchthrow, kThrowerH);
        hench.facing = c.facing;
        hench.extraFlagA = c.lob;
        hench.extraFlagB = 1;
        SpriteVT& o = BOULD[0];
        o.Reset();
        StartAction(o, c.object);
        CentreOnFrame(o, 100, 200);
        // The object is attached by hand, so the throw is tested without running the animation
        // that lifts it.
        hench.attached = &o;
        SeedDraws(c.draws);
        RandomDrawLog log;
        HenchThrowBoulder(&hench);
        EXPECT_EQ(log.size(), c.draws.size());
        if (!log.draws().empty()) {
            EXPECT_EQ(log.draws()[0].function, "HenchThrowBoulder");
        }
        EXPECT_EQ(o.speedH, c.speedH);
        EXPECT_EQ(o.speedV, c.speedV);
        EXPECT_FLOAT_EQ(trap::FallAccel(o), c.gravity);
        EXPECT_FLOAT_EQ(trap::BounceFactor(o), c.bounce);
        EXPECT_EQ(o.facing, c.facing);
        EXPECT_EQ(trap::Option(o), 1) << "passes floors";
        // The object was centred at (100, 200), and the throw stores its position in 256ths of a
        // pixel, here 25600 and 51200.
        EXPECT_EQ(o.posH, 100 * 256);
        EXPECT_EQ(o.posV, 200 * 256);
        EXPECT_EQ(hench.attached, nullptr);
    }
}

TEST_F(Throwers, AFelledHenchmanDropsHisLoadSlowlyButKeepsASteelBall) {
    for (const int16_t object : {int16_t(action::boulder), int16_t(action::steelball)}) {
        SCOPED_TRACE(object);
        Henchman& hench = PutHench(1, kRockHench, action::henchthrow, kThrowerH);
        hench.facing = -1;
        SpriteVT& o = BOULD[0];
        o.Reset();
        StartAction(o, object);
        hench.attached = &o;
        RandomDrawLog log;
        HenchDropBoulder(&hench);
        if (object == action::boulder) {
            // The draws are not seeded here, so the speed cannot depend on them: it is 1024
            // towards his facing, below the slowest boulder in the throw's table, 1152.
            EXPECT_EQ(o.speedH, -1024);
            EXPECT_EQ(o.facing, -1);
            EXPECT_GE(log.size(), 1u) << "the throw's draws";
            EXPECT_EQ(hench.attached, nullptr);
        } else {
            // A steel ball stays in his hands: no speed, no draw, and `attached` still points at
            // it.
            EXPECT_EQ(o.speedH, 0);
            EXPECT_EQ(log.size(), 0u);
            EXPECT_EQ(hench.attached, &o);
        }
    }
}

}  // namespace
