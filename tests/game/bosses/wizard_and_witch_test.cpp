// The wizard and the witch: the page draw only at reading frame 1; the
// chant's hold on the hero; with the room's orb the wizard's chant 0, 7, 8
// and a shock at every cast's end, the witch's laugh, cast at once and her
// 15-step hold; without it the wizard's fireball and the lightning that
// sends the hero home 45 steps later, the witch's conjured spell, the
// stoneball thrown (+4, -4) and her 60-step hold; "spell unavailable!"
// while the spell sprite is in play; the witch's draws at frame 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bosses_in_play.h"
#include "game/bosses/boss_kinds.h"
#include "game/bosses/boss_roles.h"
#include "game/objects/specials_passes.h"
#include "game/view/boss_drawers.h"
#include "support/fatal_error.h"

namespace {

// Follows the two casters' spells from chant to cast, with the hero and the one SPELL sprite
// shared by both. A test puts the wizard in slot 2 or the witch in slot 1, usually starts the
// chant, and lets FramesUntil run the animation up to the next event. The chant notes in byteQ
// whether the orb is in the room, and that decides the path that follows. Random draws are logged
// by the name of the calling function. The value 358 in HERO.shortA is how the tests tell a zap
// from a mere shock.
constexpr int16_t kZapped = 358;

class Chanting : public BossesInPlay {
protected:
    void SetUp() override {
        BossesInPlay::SetUp();
        SPELL.Reset();
        // The sprite has to be out of play before a test starts, because conjuring while it is in
        // use ends in a fatal error.
        SPELL.base.on = 0;
        SetRandomDrawObserver(
            [](uint32_t, const RandomCallSite& site, void* data) {
                static_cast<std::vector<std::string>*>(data)->push_back(site.function);
            },
            &draws);
    }
    void TearDown() override {
        // The observer writes into this fixture's draws, so it has to go before the fixture does.
        SetRandomDrawObserver(nullptr, nullptr);
        SPELL.Reset();
        SPELL.base.on = 0;
        BossesInPlay::TearDown();
    }
    // The room's orb still lies on its shelf.
    void OrbInRoom() { mainLEVEL.SetPiece(4, 5, 7840); }

    Boss& Wizard() {
        Boss& w = PutBoss(2, action::wizread, 200, 300);
        w.base.step = 1;
        w.byteJ = 12;  // kind
        // This rectangle is centred on x 320 and rect2 on x 400, and they do not overlap, so a
        // hero 16 pixels wide can stand in one and be clear of the other.
        w.zone = Rect{280, 290, 330, 350};
        w.rect2 = Rect{280, 380, 330, 420};  // other
        return w;
    }
    Boss& Witch() {
        Boss& w = PutBoss(1, action::witchstir, 200, 300);
        w.byteJ = 13;  // kind
        w.zone = Rect{280, 290, 330, 350};
        return w;
    }
    // Animation steps of the boss in `slot` as the driver gives them: a held
    // frame only counts down.
    static void Animate(int8_t slot, int steps = 1) {
        Boss& b = BOSS[uint32_t(slot)];
        for (int i = 0; i < steps; i++) {
            // The animation functions take no argument and find their boss through bossNum, so it
            // is set before every call.
            bossNum = slot;
            // A hold of n uses up n steps here before the next frame change, as a count of 0 is
            // what lets the animation run.
            if (b.base.actionCount > 0) {
                b.base.actionCount--;
                continue;
            }
            if (b.byteJ == 12)
                AnimateWizard();
            else
                AnimateWitch();
        }
    }
    // The frames the boss shows over its frame changes until `done`.
    template <class Done>
    static std::vector<int> FramesUntil(int8_t slot, int16_t action, Done done, int limit = 400) {
        Boss& b = BOSS[uint32_t(slot)];
        std::vector<int> frames;
        // The condition is tested before each step, so nothing runs if it already holds. Reaching
        // the limit ends the loop without a failure, which is why callers check the state they
        // waited for.
        for (int i = 0; i < limit && !done(); i++) {
            const int8_t before = b.base.step;
            const int16_t was = b.base.action;
            Animate(slot);
            // A frame is noted only when the step changed something and left the boss in the given
            // action. The frame he starts on and the first frame of the following action are
            // therefore not in the list.
            if (b.base.action == action && (b.base.step != before || b.base.action != was))
                frames.push_back(b.base.step);
        }
        return frames;
    }
    int Draws(const char* function) const {
        int n = 0;
        for (const std::string& f : draws) n += f == function;
        return n;
    }
    std::vector<std::string> draws;
};

TEST_F(Chanting, TheWizardDrawsForAPageOnlyAtReadingFrameOne) {
    Boss& w = Wizard();
    // The page turn depends on a random draw, so the loop is given up to 1000 steps to see one.
    for (int i = 0; i < 1000 && w.base.action == action::wizread; i++) {
        // Frame and hold are read before the step, since the step changes both; the log is emptied
        // so that it holds this step's draws only.
        const int8_t frame = w.base.step;
        const bool due = w.base.actionCount == 0;
        draws.clear();
        Animate(2);
        EXPECT_EQ(Draws("AnimateWizard"), due && frame == 1 ? 1 : 0) << "frame " << int(frame);
    }
    EXPECT_EQ(w.base.action, action::wizpage) << "a page is turned sooner or later";
}

TEST_F(Chanting, TheHoldMovesTheHeroOntoTheZonesCentreUnlessTheWizardFindsHimInHisOtherRectangle) {
    struct Case {
        int16_t kind;
        int16_t heroLeft;
        int16_t centre;  // where his centre ends
        int8_t facing;
    };
    // Left 300 puts his centre at 308, inside the zone, and he is moved to 320. Left 390 puts it
    // at 398, inside the wizard's rect2, and he stays there. The witch has no second rectangle set
    // and turns him the other way.
    const Case cases[] = {{12, 300, 320, 1}, {12, 390, 398, 1}, {13, 300, 320, -1}};
    for (const Case& c : cases) {
        EmptyBosses();
        Boss& b = c.kind == 12 ? Wizard() : Witch();
        StartAction(HERO, action::stand);
        HERO.base.rect = Rect{288, c.heroLeft, 320, int16_t(c.heroLeft + 16)};
        // He starts with byteP at 1, so the 0 found below is the chant's doing.
        HERO.byteP = 1;
        bossNum = c.kind == 12 ? 2 : 1;
        if (c.kind == 12)
            WizardChant();
        else
            WitchChant();
        EXPECT_EQ(CentreH(HERO.base.rect), c.centre) << c.kind << " at " << c.heroLeft;
        EXPECT_EQ(HERO.base.action, action::turnforw);
        EXPECT_EQ(HERO.facing, c.facing);
        EXPECT_EQ(HERO.base.flipH, c.facing == -1);
        EXPECT_EQ(HERO.shortA, 5);  // timerA: the turned-forward hold
        EXPECT_EQ(HERO.byteP, 0);
        EXPECT_EQ(HERO.heroByte4, 1) << "scripted";
        EXPECT_EQ(b.byteQ, 0) << "no orb in the room";
    }
}

TEST_F(Chanting, WithTheOrbInTheRoomTheWizardChantsZeroSevenEightAndEachCastEndsInAShock) {
    OrbInRoom();
    Boss& w = Wizard();
    bossNum = 2;
    WizardChant();
    EXPECT_EQ(w.byteQ, 1) << "the orb rule";
    const std::vector<int> chant = FramesUntil(2, action::wizchant, [&] { return w.base.action != action::wizchant; });
    // The chant starts on frame 0, which FramesUntil does not list, so 0, 7, 8 shows as 7, 8.
    EXPECT_EQ(chant, (std::vector<int>{7, 8}));
    EXPECT_FALSE(SPELL.base.on) << "nothing conjured";
    HERO.base.on = 1;
    FramesUntil(2, action::wizcast, [&] { return HERO.base.action == action::shock; });
    EXPECT_EQ(HERO.base.action, action::shock);
    EXPECT_EQ(SPELL.base.action, action::wizzap) << "the lightning bolt";
    EXPECT_EQ(w.attached, nullptr);
    EXPECT_NE(HERO.shortA, kZapped);
    EXPECT_EQ(w.base.actionCount, 4);

    // Both are put back before the second wait. With the hero still in shock the condition would
    // hold at once, and no second cast would be seen.
    StartAction(HERO, action::stand);
    SPELL.base.on = 0;
    FramesUntil(2, action::wizcast, [&] { return HERO.base.action == action::shock; });
    EXPECT_EQ(HERO.base.action, action::shock) << "struck again on the next cast";
}

// The counters the chant resets cycle once a game step while he casts: the
// phase bytes 0, 1, 2, 3, 0 and the toggle word. Drawing him leaves them.
TEST_F(Chanting, WhileTheWizardCastsEachStepCyclesTheCountersHisChantReset) {
    OrbInRoom();
    Boss& w = Wizard();
    bossNum = 2;
    WizardChant();
    EXPECT_EQ(boss::SetH(w), 0);
    EXPECT_EQ(boss::StateF(w), 2);
    EXPECT_EQ(boss::TimerD(w), 0);
    FramesUntil(2, action::wizchant, [&] { return w.base.action == action::wizcast; });
    ASSERT_EQ(w.base.action, action::wizcast);
    const auto counters = [&w] { return std::vector<int>{boss::SetH(w), boss::StateF(w), boss::TimerD(w)}; };
    DrawWizard();
    EXPECT_EQ(counters(), (std::vector<int>{0, 2, 0})) << "drawn, not stepped";
    // The first two counters run modulo 4 from 0 and 2, so they stay two apart, and the third
    // flips between 0 and 1. The fourth step brings all three back to the chant's values.
    const std::vector<std::vector<int>> expected{{1, 3, 1}, {2, 0, 0}, {3, 1, 1}, {0, 2, 0}};
    for (const std::vector<int>& stepped : expected) {
        AdvanceWizardChants();
        // Drawing after every step shows that it adds nothing to the counters: each row is still
        // just one step on from the last.
        DrawWizard();
        EXPECT_EQ(counters(), stepped);
    }
}

TEST_F(Chanting, WithoutTheOrbTheWizardsFireballIsFollowedByTheLightningThatSendsTheHeroHome) {
    Boss& w = Wizard();
    bossNum = 2;
    WizardChant();
    const std::vector<int> chant = FramesUntil(2, action::wizchant, [&] { return w.base.action != action::wizchant; });
    // Without the orb he goes through every frame instead of jumping from 0 to 7, and the fireball
    // is attached by the time the cast begins.
    EXPECT_EQ(chant, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    ASSERT_EQ(w.attached, &SPELL);
    EXPECT_EQ(SPELL.base.action, action::fireball);
    EXPECT_EQ(SPELL.color16, 0x76A1);
    EXPECT_EQ(SPELL.color.alpha, 0) << "it fades in";
    EXPECT_EQ(w.base.actionCount, 20) << "the cast begins with a hold";

    // Switching the sprite off stands for the fireball's end; the lightning that follows uses the
    // same sprite.
    SPELL.base.on = 0;  // the hero has taken the fireball
    HERO.base.on = 1;
    FramesUntil(2, action::wizcast, [&] { return HERO.shortA == kZapped; });
    EXPECT_EQ(HERO.shortA, kZapped);
    EXPECT_EQ(HERO.deathDelay, 45);
    EXPECT_EQ(HERO.color.red, 63);
    EXPECT_EQ(SPELL.base.action, action::wizzap);
    EXPECT_NE(HERO.base.action, action::shock) << "no shock once the fireball was given";
}

TEST_F(Chanting, ASpellWhileTheSpellSpriteIsInPlayStopsTheProgram) {
    for (int16_t kind : {12, 13}) {
        EmptyBosses();
        Boss& b = kind == 12 ? Wizard() : Witch();
        SPELL.base.on = 1;
        std::string text;
        // The helper runs the steps, tells whether they ended in a fatal error and hands back its
        // text, so the test can go on to the second caster.
        const bool fatal = EndsInFatalError(
            [&] {
                if (kind == 12) {
                    // Frame 2 going forward is one step before he conjures, so the single call
                    // below has to meet the occupied sprite.
                    StartAction(b, action::wizchant, 2);
                    b.animDir = 1;
                    bossNum = 2;
                    AnimateWizard();
                } else {
                    StartAction(b, action::witchstir, 1);
                    b.animDir = 1;
                    // With the cast pending, her next step from frame 1 is the one that conjures.
                    b.base.nextAction = action::witchcast;
                    bossNum = 1;
                    AnimateWitch();
                }
            },
            &text);
        EXPECT_TRUE(fatal) << kind;
        EXPECT_NE(text.find("spell unavailable!"), std::string::npos) << text;
    }
}

TEST_F(Chanting, WithTheOrbInTheRoomTheWitchLaughsCastsAtOnceAndHoldsFifteenSteps) {
    OrbInRoom();
    Boss& w = Witch();
    w.base.step = 3;
    bossNum = 1;
    WitchChant();
    EXPECT_EQ(w.byteQ, 1);
    // With the orb she enters the cast within the chant call itself; without it the cast only
    // waits in nextAction while she stirs on.
    EXPECT_EQ(w.base.action, action::witchcast);
    EXPECT_EQ(w.base.step, 0);
    FramesUntil(1, action::witchcast, [&] { return w.base.step == 3; });
    EXPECT_EQ(w.base.actionCount, 15);
    EXPECT_EQ(w.attached, nullptr) << "no spell of her own: the driver stones the hero";
    EXPECT_FALSE(SPELL.base.on);
}

TEST_F(Chanting, WithoutTheOrbTheWitchConjuresThrowsTheStoneballAndHoldsSixtySteps) {
    Boss& w = Witch();
    bossNum = 1;
    WitchChant();
    EXPECT_EQ(w.base.action, action::witchstir) << "she stirs on";
    EXPECT_EQ(w.base.nextAction, action::witchcast);
    FramesUntil(1, action::witchstir, [&] { return w.base.action == action::witchcast; });
    ASSERT_EQ(w.attached, &SPELL);
    EXPECT_EQ(SPELL.base.action, action::snakefall);
    EXPECT_EQ(SPELL.color16, 0x3205);
    EXPECT_EQ(SPELL.base.flipV, 1);
    // The clip ends 18 pixels above the sprite's own bottom, so its lowest 18 rows stay hidden.
    EXPECT_EQ(SPELL.clipRect.bottom, SPELL.base.rect.bottom - 18);

    // From here she goes through cast, stir, spoon, stir, cast and stir. Each wait ends at the
    // next change, and the frames it returns are not used.
    FramesUntil(1, action::witchcast, [&] { return w.base.action == action::witchstir; });
    EXPECT_FALSE(SPELL.base.on) << "the spell sinks back";
    EXPECT_EQ(w.base.nextAction, action::witchspoon);
    FramesUntil(1, action::witchstir, [&] { return w.base.action == action::witchspoon; });
    // Letting go of the sprite marks the throw: attached becomes null while the sprite itself
    // stays in play as the stoneball.
    FramesUntil(1, action::witchspoon, [&] { return w.attached == nullptr; });
    EXPECT_EQ(SPELL.base.action, action::stoneball);
    EXPECT_TRUE(SPELL.base.on);
    EXPECT_EQ(SPELL.speedH, 4);
    EXPECT_EQ(SPELL.speedV, -4);
    EXPECT_EQ(SPELL.color16, 0x3205) << "it keeps the spell's glow";
    EXPECT_EQ(w.base.actionCount, 30);

    SPELL.base.on = 0;  // the hero has caught it
    FramesUntil(1, action::witchspoon, [&] { return w.base.action == action::witchstir; });
    // shortA remembers the throw, and with it set the next cast conjures nothing and holds for 60
    // steps.
    EXPECT_EQ(w.shortA, 1) << "the stoneball is thrown";
    EXPECT_EQ(w.base.nextAction, action::witchcast);
    FramesUntil(1, action::witchstir, [&] { return w.base.action == action::witchcast; });
    EXPECT_FALSE(SPELL.base.on) << "the last cast conjures nothing";
    FramesUntil(1, action::witchcast, [&] { return w.base.step == 3; });
    EXPECT_EQ(w.base.actionCount, 60) << "the sending-away hold";
    FramesUntil(1, action::witchcast, [&] { return w.base.action == action::witchstir; });
    EXPECT_EQ(w.base.nextAction, 0) << "nothing pending: the pauses resume";
}

// Each sparkle over the hero fading under her spell twinkles once and gives
// its special slot back.
TEST_F(Chanting, TheWitchsSparklesOverTheFadingHeroTwinkleOnceAndEnd) {
    // Every special slot is freed first, so the sparkle is sure to find one.
    for (uint32_t i = 0; i < SPEC.Size(); i++) SPEC[i].Reset(), SPEC[i].base.on = 0;
    Boss& w = Witch();
    w.base.step = 3;  // her casting frame
    bossNum = 1;
    WitchSpell();
    // specNum names the slot the sparkle took. It is checked before the cast to unsigned, which
    // would turn a negative number into a huge index.
    ASSERT_GE(specNum, 0);
    // A reference, so the loop below sees the slot itself change as AnimateSpecials steps it.
    const SpriteVT& sparkle = SPEC[uint32_t(specNum)];
    ASSERT_TRUE(sparkle.base.on);
    ASSERT_EQ(sparkle.base.action, action::orbshine);
    int steps = 0;
    while (sparkle.base.on && steps < 100) AnimateSpecials(), steps++;
    EXPECT_FALSE(sparkle.base.on) << "a sparkle that never ends holds its special slot for good";
    EXPECT_EQ(steps, 12);
}

TEST_F(Chanting, TheWitchDrawsAtEveryArrivalAtFrameZeroAndAgainOnlyWhenAPauseStarts) {
    Boss& w = Witch();
    w.base.nextAction = action::witchspoon;  // pending: she never pauses
    w.shortG = 50;
    for (int i = 0; i < 80; i++) {
        draws.clear();
        // Read before the step: a held frame 0 is no new arrival and must draw nothing.
        const bool moves = w.base.actionCount == 0;
        Animate(1);
        EXPECT_EQ(Draws("AnimateWitch"), moves && w.base.step == 0 ? 1 : 0);
    }
    w.base.nextAction = 0;
    w.shortG = 0;
    int pauses = 0;
    for (int i = 0; i < 400; i++) {
        draws.clear();
        const bool moves = w.base.actionCount == 0;
        Animate(1);
        // A pause is known by the hold the step has just set, 15 or 30.
        const bool paused = moves && (w.base.actionCount == 15 || w.base.actionCount == 30);
        if (moves && w.base.step == 0) {
            // Arriving at frame 0 costs one draw, and a pause starting there costs a second.
            EXPECT_EQ(Draws("AnimateWitch"), paused ? 2 : 1);
            pauses += paused;
        }
    }
    // Without at least one pause the case of two draws would never have been tried.
    EXPECT_GT(pauses, 0);
}

}  // namespace
