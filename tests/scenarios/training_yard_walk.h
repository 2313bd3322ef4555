// A person taking the training's lessons in "Training Yard", from his
// arrival at its right edge in the rock lesson to the teleport potion that
// ends the training, deciding each step from what he sees: he throws rocks
// at the vultures flying near him, runs and jumps the gap, takes the shovel
// by the tree, tries its swing, block and duck, puts it away, goes down the
// stairs for the bomb and back up to lay it at the wall, runs from the
// blast, fights the shovel henchman behind the wall, drops the shovel
// ducked, pulls the lever that lets the winch's rope down, climbs the rope
// and jumps off it onto the roof, takes the potion there and drinks it.
// Closing the training's notes is left to the caller, as a player reads
// them between steps.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/enemies/pest_kinds.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/screens/help_system.h"
#include "game/screens/training_marker.h"
#include "support/game_harness.h"

class ThroughTheYard {
public:
    ScriptedStep Input() {
        switch (helpSYST.stage) {
            case 17:
                return AtTheVultures();
            case 18:
                return OverTheGapToTheShovel();
            case 19:
                return ShovelMoves();
            case 20:
                return DownForTheBomb();
            case 21:
                return BombTheWall();
            case 22:
                return FightTheHenchman();
            case 23:
                return Held(Ducked() ? kStepDuck | kStepAction : kStepDuck);
            case 24:
                return PullTheLever();
            case 25:
                return UpTheRopeForThePotion();
            case 26:
                return Held(Press(kStepTeleport));
            default:
                return Held(0);
        }
    }

    // The yard's places along its width: the right-hand ground begins at
    // the gap's far side; the left-hand ground ends at its near side; the
    // stairs' head on it and their foot in the cellar; the bomb there; the
    // bomb wall; where a run-up for the gap starts on the right; where he
    // stands at the lever; the winch's rope; the potion.
    static constexpr int kGapFarSide = 448, kGapNearSide = 352, kStairsHead = 272, kStairsFoot = 184,
                         kBomb = 80, kWallRight = 224, kRunUpFrom = 560, kLever = 60, kRope = 176,
                         kPotion = 48;
    // The roof's floor and the cellar's.
    static constexpr int kRoofTop = 128, kCellarFloor = 416;

private:
    static ScriptedStep Held(uint32_t bits) { return {bits, 0}; }
    static int Centre() { return CentreH(HERO.base.rect); }
    static bool Standing() { return HERO.base.action == act::stand; }
    static bool Ducked() { return HERO.base.action == act::duck || HERO.base.action == act::weapduck; }
    static bool InCellar() { return HERO.base.rect.bottom > kCellarFloor - 16; }
    // Left or right toward x, nothing within `within` of it.
    static uint32_t Toward(int x, int within = 4) {
        const int dx = x - Centre();
        return std::abs(dx) <= within ? 0u : dx < 0 ? uint32_t(kStepLeft) : uint32_t(kStepRight);
    }

    // The rock lesson, which lets him neither run nor turn: he stands where
    // he came in, facing into the yard, and throws at the nearest vulture
    // in front of him.
    ScriptedStep AtTheVultures() {
        const SpriteVT* v = NearestVultureAhead();
        const int16_t aim = v ? AimAt(*v) : HERO.aimV;
        const auto toAim = int16_t(aim - HERO.aimV);
        if (throwing > 0) return {--throwing > 0 ? uint32_t(kStepShoot) : 0u, toAim};
        if (!v || !Standing() || heroFILE.throwing) return {0, toAim};
        throwing = kShootHeld;
        return {kStepShoot, toAim};
    }

    // Across the gap toward the side (-1 left, 1 right): he runs and jumps
    // from its edge; nothing once he is on the other side.
    static uint32_t OverTheGap(int side) {
        const bool across = side < 0 ? Centre() < kGapNearSide : Centre() > kGapFarSide;
        if (across) return 0;
        const uint32_t run = side < 0 ? kStepLeft : kStepRight;
        const bool atTheEdge = side < 0 ? HERO.base.rect.left < kGapFarSide + kTakeOffLeft
                                        : HERO.base.rect.right > kGapNearSide - kTakeOffRight;
        return HERO.base.action == act::run && atTheEdge ? run | kStepJump : run;
    }

    // Over the gap to the shovel under the arrow, and the action key there.
    ScriptedStep OverTheGapToTheShovel() {
        if (const uint32_t over = OverTheGap(-1)) return Held(over);
        const uint32_t toward = Toward(trainMARK.point1.h, 6);
        return Held(toward ? toward : Press(kStepAction));
    }

    // Up the stairs from the cellar; nothing once he is out of it.
    static uint32_t UpFromTheCellar() {
        if (HERO.onStairs) return kStepUp;
        if (!InCellar()) return 0;
        const uint32_t toward = Toward(kStairsFoot);
        return toward ? toward : uint32_t(kStepUp);
    }

    // The shovel's swing, block and duck, each once, from standing.
    static ScriptedStep ShovelMoves() {
        const TrainingControls& c = helpSYST.controls;
        if (HERO.base.action != act::weapstand) return Held(0);
        if (!c.swingDone) return Held(kStepShoot);
        if (!c.blockDone) return Held(kStepAction);
        return Held(kStepDuck);
    }

    // The shovel put away, down the stairs and along the cellar to the bomb.
    static ScriptedStep DownForTheBomb() {
        if (HERO.HasWeapon(0)) return Held(HERO.base.action == act::weapstand ? kStepWeapon : 0u);
        if (HERO.onStairs) return Held(kStepDown);
        if (!InCellar()) {
            const uint32_t toward = Toward(kStairsHead);
            return Held(toward ? toward : uint32_t(kStepDown));
        }
        const uint32_t toward = Toward(kBomb);
        return Held(toward ? toward : Standing() ? uint32_t(kStepAction) : 0u);
    }

    // Back up the stairs to the wall; ducked in front of it he lays the
    // bomb, then runs from its fire, which runs along the ground, over the
    // gap.
    ScriptedStep BombTheWall() {
        if (bombLaid) return Held(Ducked() ? 0u : OverTheGap(1));
        if (const uint32_t up = UpFromTheCellar()) return Held(up);
        if (HERO.base.rect.left > kWallRight + 4) return Held(kStepLeft);
        if (!Ducked()) return Held(kStepDuck);
        bombLaid = HERO.base.step == 2;
        return Held(bombLaid ? kStepDuck | kStepShoot : kStepDuck);
    }

    // Once the wall's fire is out, back over the gap; the shovel out, he walks up to the henchman and
    // swings at him.
    ScriptedStep FightTheHenchman() {
        const SpriteVT* h = ShovelHenchman();
        if (Centre() < kGapNearSide) {
            runUp = false;
        } else if (!runUp) {
            // Back on the right for a run-up once the fire is out.
            const uint32_t toward = Toward(kRunUpFrom);
            runUp = !toward && !FireBurning();
            return Held(toward);
        }
        if (const uint32_t over = OverTheGap(-1)) return Held(over);
        if (!HERO.HasWeapon(0)) {
            // A blow that stunned him knocked the shovel out of his hand.
            if (const Weapon* lying = LooseWeapon()) {
                const uint32_t toward = Toward(CentreH(lying->base.rect), 6);
                return Held(toward ? toward : Standing() ? uint32_t(kStepAction) : 0u);
            }
            return Held(Standing() ? uint32_t(kStepWeapon) : 0u);
        }
        if (!h) return Held(0);
        // Swinging in step with him, each blow meets his: now and then he
        // backs off a few steps and comes in again out of step.
        if (++fightSteps % kFightRound >= kFightRound - kBackOff) return Held(kStepRight);
        const int gap = HERO.base.rect.left - h->base.rect.right;
        const bool armed = HERO.base.action == act::weapstand || HERO.base.action == act::weaprun;
        if (gap > kSwingReach) return Held(armed ? uint32_t(kStepLeft) : 0u);
        // His blow coming: blocked; between his blows: a swing.
        const bool hisBlowComing =
            h->base.action == action::s_henchswing && h->base.step > 0 && h->animDir == 1;
        if (hisBlowComing) return Held(kStepAction);
        const bool between = h->base.action == action::s_henchswing && h->base.step == 0;
        return Held(HERO.base.action == act::weapstand && between ? uint32_t(kStepShoot) : 0u);
    }

    // To the lever on the left wall and the action key there.
    ScriptedStep PullTheLever() {
        const uint32_t toward = Toward(kLever);
        return Held(toward ? toward : Press(kStepAction));
    }

    // A key pressed afresh every other step while he stands: a key held
    // down acts once.
    uint32_t Press(uint32_t key) {
        pressed = Standing() && !pressed;
        return pressed ? key : 0u;
    }

    // Under the rope a jump catches it; he climbs to its top, jumps off
    // left onto the roof and takes the potion there.
    ScriptedStep UpTheRopeForThePotion() {
        const int16_t a = HERO.base.action;
        if (HERO.base.rect.bottom <= kRoofTop + 4) {
            const uint32_t toward = Toward(kPotion);
            return Held(toward ? toward : Standing() ? uint32_t(kStepAction) : 0u);
        }
        if (a == act::ropeclimb) return Held(HERO.base.rect.top > kRopeTop ? kStepUp : kStepLeft | kStepJump);
        if (a != act::stand && a != act::run) return Held(0);
        // A jump carries him forward: he takes off short of the rope,
        // standing still and facing it, to meet it at the jump's top.
        const int takeOff = kRope - HERO.facing * kJumpCarry;
        const int dx = takeOff - Centre();
        if (std::abs(dx) <= kTakeOffSlack && a == act::stand && HERO.speedH == 0)
            return Held(Press(kStepJump));
        if (std::abs(dx) <= kTakeOffSlack) return Held(0);
        // Running toward it he lets go in time to stop there.
        const bool coasting = a == act::run && HERO.facing * dx > 0 && std::abs(dx) < kCoast;
        return Held(coasting ? 0u : Toward(takeOff));
    }

    // The live vulture nearest him on the side he faces, none when none
    // flies there.
    static const SpriteVT* NearestVultureAhead() {
        const SpriteVT* nearest = nullptr;
        for (uint32_t i = 0; i < PEST.Size(); i++) {
            const SpriteVT& p = PEST[i];
            if (!p.base.on || !p.byteP || p.byteJ != kVulturePest || p.base.action == action::vultfall)
                continue;
            const bool ahead = (CentreH(p.base.rect) - Centre()) * HERO.facing > -kOverHead;
            if (ahead && (!nearest || Distance(p) < Distance(*nearest))) nearest = &p;
        }
        return nearest;
    }
    static int Distance(const SpriteVT& s) { return std::abs(CentreH(s.base.rect) - Centre()); }
    // Fire of a bomb still running along the ground.
    static bool FireBurning() {
        for (uint32_t i = 0; i < EXPL.Size(); i++)
            if (EXPL[i].base.on) return true;
        return false;
    }
    // A weapon lying loose nearest him on his side of the henchman, none
    // when none lies there.
    static const Weapon* LooseWeapon() {
        const Weapon* nearest = nullptr;
        const SpriteVT* h = ShovelHenchman();
        for (uint32_t i = 0; i < WEAP.Size(); i++) {
            const Weapon& w = WEAP[i];
            if (!w.base.on || w.MasterSprite() || (h && CentreH(w.base.rect) < h->base.rect.right)) continue;
            const auto away = [](const Weapon& x) { return std::abs(CentreH(x.base.rect) - Centre()); };
            if (!nearest || away(w) < away(*nearest)) nearest = &w;
        }
        return nearest;
    }
    // The shovel henchman, none while he is not in the room.
    static const SpriteVT* ShovelHenchman() {
        for (uint32_t i = 0; i < HENCH.Size(); i++)
            if (HENCH[i].base.on) return &HENCH[i];
        return nullptr;
    }

    // The aim whose rock flies at the vulture: its rise over the run, in
    // thirds of a degree from level (270).
    static int16_t AimAt(const SpriteVT& v) {
        const double run = Distance(v);
        const double rise = (HERO.base.rect.top + 12) - CentreV(v.base.rect);
        return int16_t(270 - 3 * std::lround(std::atan2(rise, run) * 180 / M_PI));
    }

    // Steps shoot is held for a throw; how far behind his middle a vulture
    // over his head may be.
    static constexpr int kShootHeld = 3, kOverHead = 24;
    // How near the henchman he stops to swing; how many steps of a fight
    // go by before he backs off, and for how many.
    static constexpr int kSwingReach = 20, kFightRound = 200, kBackOff = 15;
    // How far short of the rope he jumps for it, and how near that spot;
    // how far from a spot a runner lets go to stop there; his top at the
    // rope's top, where he jumps off.
    static constexpr int kJumpCarry = 44, kTakeOffSlack = 8, kCoast = 48, kRopeTop = 100;
    // How far from the gap's edge a running jump takes off, running left
    // from the long right-hand ground and running right from the wall.
    static constexpr int kTakeOffLeft = 12, kTakeOffRight = 4;
    int throwing = 0, fightSteps = 0;
    bool bombLaid = false, runUp = false, pressed = false;
};

// Takes the running game from the hero's arrival in the yard in the rock
// lesson to the potion drunk: before each step `betweenSteps` (where the
// caller closes the notes and watches), then the person's step. False when the training has not ended
// within `limit` steps.
inline bool WalkTheTrainingYard(GameHarness& game, const std::function<void()>& betweenSteps,
                                int limit = 3000) {
    ThroughTheYard person;
    for (int step = 0; step < limit && helpSYST.active; step++) {
        betweenSteps();
        const ScriptedStep s = person.Input();
        game.Step(s.bits, s.aimDelta);
    }
    return !helpSYST.active;
}
