// The boss drivers: the routine each action runs, the fixed order of the
// passes and their draws, the frame hold, and the wizard's and witch's chant
// trigger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses_in_play.h"

namespace {

using Drivers = BossesInPlay;

// Checks how the boss passes choose and order their work. The first test asks the lookup tables
// directly, where a routine's name is empty exactly when its function pointer is null. The others
// fill boss slots by hand, run MoveBosses or AnimateBosses, and read the call trace or the random
// draws to see what ran and in which order. Because bosses draw from a shared random sequence, a
// changed pass order would change the game even if the same routines ran.
TEST(BossTables, EachActionReachesItsRoutineAndAnUnknownOneNothing) {
    struct Case {
        int16_t action;
        std::string move, animate;
    };
    const Case cases[] = {
        {-1, "MoveGargoyle", ""},
        {action::gargflap, "MoveGargoyle", ""},
        {action::gargflame, "MoveGargoyle", "AnimateBurningGargoyle"},
        {action::banshee, "MoveBanshee", ""},
        {action::skulljaw, "MoveSkullJaw", ""},
        {action::bigbird, "MoveBigBird", ""},
        {action::bbirddead, "MoveBigBird", "AnimateFallenBigBird"},
        {action::dragon, "MoveDragon", "AnimateDragon"},
        {action::dragsleep, "MoveDragon", ""},
        {action::tentacle, "MoveTentacle", "AnimateTentacle"},
        {action::hogrun, "MoveWarthog", ""},
        {-3, "MoveFireJet", ""},
        {-2, "MoveWaitingBigBird", ""},
        {action::splash, "", "AnimateSprite_Splash"},
        {action::witchstir, "", "AnimateWitch"},
        {action::witchcast, "WitchSpell", "AnimateWitch"},
        {action::witchspoon, "", "AnimateWitch"},
        {action::wizchant, "", "AnimateWizard"},
        {action::wizcast, "", "AnimateWizard"},
        {0, "", ""},
        {-4, "", ""},
        {action::stand, "", ""},
    };
    for (const Case& c : cases) {
        const BossRoutine move = BossMoveFor(c.action), animate = BossAnimateFor(c.action);
        EXPECT_EQ(move.name, c.move) << c.action;
        EXPECT_EQ(move.run != nullptr, !c.move.empty()) << c.action;
        EXPECT_EQ(animate.name, c.animate) << c.action;
        EXPECT_EQ(animate.run != nullptr, !c.animate.empty()) << c.action;
    }
}

TEST_F(Drivers, TheMovePassRunsKnightHalvekSlotsTwoToZeroArmourThenEffectsWithTheirDraws) {
    MoveBosses();
    EXPECT_EQ(CallTraceLog(), (std::vector<std::string>{"MoveBlackKnight", "MoveHalvek", "MoveBlackKnightArmor"}))
        << "no boss: the knight's, Halvek's and the armour's routines only";

    // The slots hold three different kinds, so the trace shows the walk from slot 2 down to 0,
    // between Halvek's routine and the armour's.
    PutBoss(2, action::banshee);
    PutBoss(1, action::skulljaw);
    PutBoss(0, action::bigbird);
    // Switching the trace on again starts an empty log; otherwise the first pass's three calls
    // would stand before these.
    SetCallTraceOn(true);
    MoveBosses();
    EXPECT_EQ(CallTraceLog(), (std::vector<std::string>{"MoveBlackKnight", "MoveHalvek", "MoveBanshee",
                                                        "MoveSkullJaw", "MoveBigBird", "MoveBlackKnightArmor"}));

    EmptyBosses();
    // Action -1 also belongs to the gargoyle's move routine, so this slot is handled although the
    // number names no drawn action.
    Boss& gargoyle = PutBoss(2, -1);
    gargoyle.shortB = 1;  // one cry left: it comes with two draws
    gargoyle.facing = 1;
    Boss& tentacle = PutBoss(0, action::tentacle);
    tentacle.shortB = 9;  // waiting under water, at the frame that ripples
    tentacle.base.step = 3;
    tentacle.rect2 = Rect{100, 400, 200, 600};
    // Two side sprites make the effects' pass draw twice, after the bosses. Both draws carry the
    // same function name, so the log fixes their place in the pass but not which of the two slots
    // went first.
    for (int slot : {99, 5}) {
        SpriteVT& side = BOSSPOW[uint32_t(slot)];
        StartAction(side, action::shipside);
        side.SpriteBaseVT::Activate();
    }
    std::vector<std::string> draws;
    SetRandomDrawObserver(
        [](uint32_t, const RandomCallSite& site, void* data) {
            // The function's name is logged here and not the call's text, since the question is
            // which routine draws in which turn.
            static_cast<std::vector<std::string>*>(data)->push_back(site.function);
        },
        &draws);
    MoveBosses();
    // The observer holds a pointer to the local vector, so it is removed before that vector goes
    // away.
    SetRandomDrawObserver(nullptr, nullptr);
    EXPECT_EQ(draws, (std::vector<std::string>{"Come", "Come", "Ripple", "MoveShipSide", "MoveShipSide"}));
    // Both slot numbers are left at -1 after the pass, so code outside it finds no current boss or
    // effect.
    EXPECT_EQ(bossNum, -1);
    EXPECT_EQ(bossPowNum, -1);
}

TEST_F(Drivers, AHeldFrameWaitsWhileTheDragonsBreathAndTheChantStillRun) {
    Boss& dragon = PutBoss(2, action::dragon);
    dragon.facing = 1;
    dragon.base.step = 2;
    dragon.base.actionCount = 5;
    Boss& wizard = PutBoss(1, action::wizread);
    wizard.byteJ = 12;  // kind: the wizard
    // With the hero's own rectangle as the wizard's second one, the chant's place test is met on
    // the first tick.
    wizard.rect2 = HERO.base.rect;
    wizard.base.actionCount = 5;
    // Five held calls take the count from 5 to 0. The breath runs four times in each of them while
    // the frame and its direction stay put, and the sixth call, after the loop, makes the frame
    // step.
    for (int tick = 1; tick <= 5; tick++) {
        // Restarting the trace on each tick makes the counts below belong to that tick alone.
        SetCallTraceOn(true);
        AnimateBosses();
        EXPECT_EQ(Calls("DoDragonFire"), 4) << tick;
        EXPECT_EQ(Calls("WizardChant"), tick == 1 ? 1 : 0) << "the held wizard chants; the hero is held after";
        EXPECT_EQ(dragon.animDir, 1) << "no frame step while held, tick " << tick;
        EXPECT_EQ(dragon.base.actionCount, 5 - tick);
    }
    EXPECT_EQ(wizard.base.action, action::wizchant);
    AnimateBosses();
    EXPECT_EQ(dragon.animDir, -1) << "the frame step turns it back at frame 2";
    EXPECT_EQ(dragon.speedH, -2);
    EXPECT_EQ(dragon.byteC, -12);  // setH
    EXPECT_EQ(dragon.shortB, 4);
}

TEST_F(Drivers, TheChantStartsOnlyForAStandingOrRunningHeroInTheZoneOrTheWizardsOtherRectangle) {
    struct Case {
        int8_t kind;
        int16_t heroLeft;
        int16_t heroAction;
        bool inOther;
        const char* chant;  // nullptr: none
    };
    // The zone spans 200 to 300: its centre is 250, the hero is 16 wide.
    const Case cases[] = {
        {13, 230, action::stand, false, nullptr},      // left edge exactly at centre - 20
        {13, 231, action::stand, false, "WitchChant"},  // right edge 247 < 270
        {13, 231, action::run, false, "WitchChant"},
        {13, 231, action::duck, false, nullptr},
        {13, 254, action::stand, false, nullptr},  // right edge 270: not below centre + 20
        {12, 100, action::stand, true, "WizardChant"},
        {13, 100, action::stand, true, nullptr},  // the witch has no second rectangle
        {12, 100, action::duck, true, nullptr},
        {0, 240, action::stand, true, nullptr},  // neither a wizard nor a witch
    };
    for (const Case& c : cases) {
        EmptyBosses();
        // Witch and wizard cases use the same action on purpose: the kind in byteJ, 12 or 13,
        // decides whose chant starts.
        Boss& boss = PutBoss(0, action::wizread);
        boss.byteJ = c.kind;
        // Both limits are strict. With a centre of 250 the left edge must be above 230 and the
        // right edge below 270, so a hero 16 pixels wide fits with his left edge from 231 to 253.
        boss.zone = Rect{250, 200, 330, 300};
        boss.rect2 = c.inOther ? Rect{250, 50, 330, 150} : Rect{};
        // A held frame is enough for the trigger to be tested and keeps a frame step out of the
        // case.
        boss.base.actionCount = 1;
        // The action is set anew for each case, because a chant in an earlier one may have changed
        // what the hero does.
        HERO.base.action = c.heroAction;
        HERO.base.rect = Rect{288, c.heroLeft, 320, int16_t(c.heroLeft + 16)};
        SetCallTraceOn(true);
        AnimateBosses();
        const int wizard = Calls("WizardChant"), witch = Calls("WitchChant");
        // Where no chant is expected the two counts are added, so a chant of the wrong kind fails
        // as well.
        if (!c.chant) {
            EXPECT_EQ(wizard + witch, 0) << c.heroLeft << " kind " << int(c.kind);
        } else {
            EXPECT_EQ(Calls(c.chant), 1) << c.heroLeft << " kind " << int(c.kind);
        }
    }
}

}  // namespace
