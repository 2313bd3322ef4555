// A person walking the hedge maze from "Courtyard" to "Giant Tree" and back,
// choosing every step from what he sees. He goes by the wall grid's
// shortest way, slice by slice, to the tree gate; a snake, vulture or
// mutant near his way he turns to and brings down with a rock aimed at it.
// In the tree gate's room he takes up the nearest weapon lying loose and
// beats the shovel henchman who guards the gate, striking from just beyond
// the henchman's touch; the henchman down, the hero puts the weapon away
// and goes in through the gate. Under the giant tree he goes up through its
// door, which leads back into the maze.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <queue>
#include <vector>

#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/enemies/henchmen/henchman.h"
#include "game/enemies/pest_kinds.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/levels/hedge_maze/hedge_maze.h"
#include "support/game_harness.h"

namespace hedge_maze {

constexpr int kCell = 32, kRoomPixels = 19 * kCell;

enum class MazeMove { kLeft, kRight, kBack, kFront, kThere };

// The first move of the shortest way through the maze's wall grid from a
// room of a slice to another.
inline MazeMove FirstMazeMove(int room, int slice, int toRoom, int toSlice) {
    if (room == toRoom && slice == toSlice) return MazeMove::kThere;
    const int H = maze.sizeH, V = maze.sizeV;
    std::vector<int> first(size_t(H * V), -1);
    std::queue<int> todo;
    first[size_t(room * V + slice)] = int(MazeMove::kThere);
    todo.push(room * V + slice);
    while (!todo.empty()) {
        const int r = todo.front() / V, s = todo.front() % V;
        todo.pop();
        const auto open = [&](int column, int row) {
            return MazeData(int8_t(r), int8_t(s), int16_t(column), int16_t(row)) == 0;
        };
        const struct {
            bool open;
            int r, s;
            MazeMove move;
        } ways[] = {{r > 0 && open(0, 1), r - 1, s, MazeMove::kLeft},
                    {r < H - 1 && open(19, 1), r + 1, s, MazeMove::kRight},
                    {s > 0 && open(9, 0), r, s - 1, MazeMove::kBack},
                    {s < V - 1 && open(9, 2), r, s + 1, MazeMove::kFront}};
        for (const auto& w : ways) {
            const size_t index = size_t(w.r * V + w.s);
            if (!w.open || first[index] != -1) continue;
            const int from = first[size_t(r * V + s)];
            first[index] = from == int(MazeMove::kThere) ? int(w.move) : from;
            todo.push(w.r * V + w.s);
        }
    }
    return MazeMove(first[size_t(toRoom * V + toSlice)]);
}

class PersonThroughTheMaze {
public:
    ScriptedStep Input() {
        const bool pressing = ++step % 2 == 0;  // keys are let go between presses
        if (throwing > 0) return Throw();
        if (!Free()) return {0, 0};
        // The courtyard's doorway into the maze, and the giant tree's door
        // back into it.
        if (IsLevel("Courtyard")) return {AtThen(Column(kCourtyardDoorway), kStepUp), 0};
        if (IsLevel("Giant Tree")) return {AtThen(Column(kTreeDoorway), kStepUp), 0};
        if (!inMAZE) return {0, 0};
        if (const SpriteVT* creature = NearestCreature()) return TakeOn(*creature);
        const int room = Cx() / kRoomPixels;
        if (mazeSLICE == 0 && room == maze.gateRoom[0]) {
            if (const Henchman* guard = GateGuard()) return Fight(*guard, pressing);
        }
        // A door of the maze is entered standing at its middle: up into a
        // back door or the tree gate, down out of a front door.
        const int door = (19 * room + 10) * kCell;
        switch (FirstMazeMove(room, mazeSLICE, maze.gateRoom[0], 0)) {
            case MazeMove::kLeft: return {kStepLeft, 0};
            case MazeMove::kRight: return {kStepRight, 0};
            case MazeMove::kFront: return {AtThen(door, kStepDown), 0};
            case MazeMove::kBack:
            case MazeMove::kThere: return {AtThen(door, kStepUp), 0};
        }
        return {0, 0};
    }

private:
    static constexpr int kCourtyardDoorway = 27, kTreeDoorway = 9;
    // How far he watches ahead and behind; how near a creature comes
    // before he lets a rock go at it; the steps shoot is held for a rock.
    static constexpr int kWatchAhead = 200, kWatchBehind = 120, kThrowReach = 150, kShootHeld = 3;
    // The gap to the guard his blow reaches over, and the most one step of
    // his run takes him.
    static constexpr int kStrikeGap = 14, kRunStep = 11;

    static bool Free() { return IsAction(HERO.base.action, {act::stand, act::run, act::weapstand, act::weaprun}); }
    static int Cx() { return CentreH(HERO.realRect); }
    static int Column(int column) { return column * kCell + kCell / 2; }
    // The walk toward x, then the bits once he is there.
    static uint32_t AtThen(int x, uint32_t bits) {
        const int dx = x - Cx();
        if (std::abs(dx) <= 4) return bits;
        return dx < 0 ? kStepLeft : kStepRight;
    }
    static uint32_t Toward(const Rect& r) { return CentreH(r) < Cx() ? kStepLeft : kStepRight; }
    static int SideOf(const Rect& r) { return CentreH(r) < Cx() ? -1 : 1; }
    // The room between him and r, on the side it is on.
    static int Gap(const Rect& r) {
        return SideOf(r) > 0 ? r.left - HERO.realRect.right : HERO.realRect.left - r.right;
    }

    // The nearest live snake, vulture or mutant within watch; none when
    // there is none.
    static const SpriteVT* NearestCreature() {
        const SpriteVT* nearest = nullptr;
        const auto consider = [&](const SpriteVT& s) {
            if (!s.base.on || !s.byteP) return;
            if (Gap(s.realRect) > (SideOf(s.realRect) > 0 ? kWatchAhead : kWatchBehind)) return;
            if (!nearest || Gap(s.realRect) < Gap(nearest->realRect)) nearest = &s;
        };
        for (uint32_t i = 0; i < PEST.Size(); i++)
            if (PEST[i].byteJ == kSnakePest || PEST[i].byteJ == kVulturePest) consider(PEST[i]);
        for (uint32_t i = 0; i < MUTANT.Size(); i++) consider(MUTANT[i]);
        return nearest;
    }
    static bool RockInFlight() {
        for (uint32_t i = 0; i < ROCK.Size(); i++)
            if (ROCK[i].base.on && ROCK[i].base.action == action::rock && !ROCK[i].byteU) return true;
        return false;
    }
    // The aim at the middle of a creature from his hand: the aim's row over
    // 3, less 90, is the angle, and level is row 270.
    static int16_t AimAt(const SpriteVT& s) {
        const double run = std::abs(CentreH(s.realRect) - Cx());
        const double rise = (HERO.realRect.top + 12) - CentreV(s.realRect);
        return int16_t(270 - 3 * std::lround(std::atan2(rise, run) * 180 / M_PI));
    }

    // Turned to the creature, he readies a rock aimed at it once it is in
    // reach and his last rock has landed; until then he waits for it.
    ScriptedStep TakeOn(const SpriteVT& s) {
        if (HERO.facing != SideOf(s.realRect)) return {Toward(s.realRect), 0};
        if (Gap(s.realRect) > kThrowReach || RockInFlight()) return {0, 0};
        target = &s;
        throwing = kShootHeld + 1;
        return Throw();
    }
    // Shoot held, the aim following the creature, then let go.
    ScriptedStep Throw() {
        const int16_t aim = int16_t(AimAt(*target) - HERO.aimV);
        return {--throwing > 0 ? uint32_t(kStepShoot) : 0u, aim};
    }

    // The shovel henchman of the gate until he lies dead (resting before he
    // arms himself he is not yet alive; knocked down he still is).
    static const Henchman* GateGuard() {
        for (uint32_t i = 0; i < HENCH.Size(); i++) {
            const Henchman& h = HENCH[i];
            const bool dead = !h.byteP && h.base.action == action::s_henchfall;
            if (h.base.on && h.byteJ == kShovelHench && !dead) return &h;
        }
        return nullptr;
    }
    // The nearest weapon lying loose.
    static const Weapon* LooseWeapon() {
        const Weapon* nearest = nullptr;
        const auto apart = [](const Weapon& w) { return std::abs(CentreH(w.base.rect) - Cx()); };
        for (uint32_t i = 0; i < WEAP.Size(); i++) {
            const Weapon& w = WEAP[i];
            if (w.base.on && !w.master && w.speedH == 0 && (!nearest || apart(w) < apart(*nearest))) nearest = &w;
        }
        return nearest;
    }
    // Unarmed, he takes up the nearest weapon lying loose; armed, he goes up
    // to the guard, short of touching him (a touch knocks him back and the
    // weapon from his hand), turned to him, and strikes.
    ScriptedStep Fight(const Henchman& guard, bool pressing) {
        if (!HERO.HasWeapon(0)) {
            const Weapon* w = LooseWeapon();
            if (!w) return {0, 0};
            return {AtThen(CentreH(w->base.rect), pressing ? uint32_t(kStepAction) : 0u), 0};
        }
        const int gap = Gap(guard.realRect);
        if (HERO.facing != SideOf(guard.realRect)) return {Toward(guard.realRect), 0};
        if (gap > kStrikeGap) {
            const bool coasting = HERO.base.action == act::weaprun && gap <= kStrikeGap + kRunStep;
            return {coasting ? 0u : Toward(guard.realRect), 0};
        }
        return {pressing ? uint32_t(kStepShoot) : 0u, 0};
    }

    int step = 0;
    int throwing = 0;
    const SpriteVT* target = nullptr;
};

}  // namespace hedge_maze
