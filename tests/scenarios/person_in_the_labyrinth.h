// A person in a labyrinth, choosing every step from what he sees: to the
// keys' hook, then to the door he did not come in by (the bottom door in
// the East, which he enters at its top door; the top door in the West,
// which he enters at its bottom door), where he turns a key in the lock and
// goes up through it. He reads the rooms' openings off the walls: passages
// to the sides, and shafts down and up, which he goes on their ropes. A
// labyrinth joins its rooms by shafts that are climbed up as well as gone
// down: the West is walked upward, and in about one East labyrinth in four
// no way leads to the keys and on to the bottom door without climbing.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <queue>
#include <vector>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/action_numbers.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/enemies/pest_kinds.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/levels/labyrinth/labyrinth.h"
#include "game/levels/mask_pixels.h"
#include "support/game_harness.h"

namespace labyrinth_walk {

constexpr int kCell = 32, kRoomColumns = 21, kRoomRows = 14;
constexpr uint8_t kWall = 252;  // the lowest mask value that is a wall

inline bool Free() { return IsAction(HERO.base.action, {act::stand, act::run}); }
inline int Cx() { return CentreH(HERO.base.rect); }
// The middle of a column.
inline int Column(int column) { return column * kCell + kCell / 2; }

// The walk toward x; none once he is there.
inline uint32_t Toward(int x) {
    const int dx = x - Cx();
    if (std::abs(dx) <= 4) return 0;
    return dx < 0 ? kStepLeft : kStepRight;
}
// A pest or mutant at his height within `within` pixels ahead of him
// walking that way (-1 left, 1 right).
inline bool CreatureAhead(int way, int within) {
    const Rect& h = HERO.base.rect;
    const auto ahead = [&](const SpriteVT& s) {
        if (!s.base.on) return false;
        const Rect& r = s.base.rect;
        if (r.bottom <= h.top || r.top >= h.bottom) return false;
        const int apart = way > 0 ? r.left - h.right : h.left - r.right;
        return apart > -8 && apart < within;
    };
    for (uint32_t i = 0; i < PEST.Size(); i++)
        if (ahead(PEST[i])) return true;
    for (uint32_t i = 0; i < MUTANT.Size(); i++)
        if (ahead(MUTANT[i])) return true;
    return false;
}
// A walk left or right, over a creature in the way with a running jump.
inline uint32_t Walk(uint32_t way) {
    constexpr int kJumpAhead = 96;
    if (way == kStepLeft || way == kStepRight) {
        if (CreatureAhead(way == kStepLeft ? -1 : 1, kJumpAhead)) return way | kStepJump;
    }
    return way;
}
// To x, then the bits.
inline uint32_t AtThen(int x, uint32_t bits) {
    if (const uint32_t go = Toward(x)) return Walk(go);
    return bits;
}

// A room of the labyrinth.
struct LabyRoom {
    int h, v;
    bool operator==(const LabyRoom& o) const { return h == o.h && v == o.v; }
};
enum class LabyMove { kLeft, kRight, kDown, kUp, kThere };

inline bool Open(int column, int row) {
    return WallPixel(&mainLEVEL, int16_t(Column(column)), int16_t(row * kCell + kCell / 2)) < kWall;
}

// The room his feet are in.
inline LabyRoom RoomHere() {
    return {Cx() / (kRoomColumns * kCell), (HERO.base.rect.bottom - 1) / (kRoomRows * kCell)};
}
inline LabyRoom TopDoorRoom() { return {doorRoom[0], 0}; }
inline LabyRoom BottomDoorRoom() { return {doorRoom[1], labySizeV - 1}; }

// The row a room's floor lies on: under the interior of an ordinary room;
// the platform under the top door; the bottom door room's two rows lower,
// under the door.
inline int FloorRow(LabyRoom room) {
    if (room.v == 0) return 6;
    return kRoomRows * room.v + (room.v == labySizeV - 1 ? 12 : 10);
}
// The top row of a door room's door.
inline int DoorRow(LabyRoom room) { return kRoomRows * room.v + (room.v == 0 ? 3 : 9); }

// The first move of the shortest way from one room to another, sideways
// through passages and down and up shafts; kThere when he is there, and
// false when no way leads there.
inline bool FirstMove(LabyRoom from, LabyRoom to, LabyMove* move) {
    if (from == to) {
        *move = LabyMove::kThere;
        return true;
    }
    const int H = labySizeH, V = labySizeV;
    if (from.h < 0 || from.h >= H || from.v < 0 || from.v >= V) return false;
    std::vector<int> first(size_t(H * V), -1);
    std::queue<LabyRoom> todo;
    first[size_t(from.v * H + from.h)] = int(LabyMove::kThere);
    todo.push(from);
    while (!todo.empty()) {
        const LabyRoom r = todo.front();
        todo.pop();
        const int X = kRoomColumns * r.h, Y = kRoomRows * r.v;
        const struct {
            bool open;
            LabyRoom next;
            LabyMove move;
        } ways[] = {{r.h > 0 && Open(X, Y + 8), {r.h - 1, r.v}, LabyMove::kLeft},
                    {r.h < H - 1 && Open(X + 21, Y + 8), {r.h + 1, r.v}, LabyMove::kRight},
                    {r.v < V - 1 && Open(X + 10, Y + 13), {r.h, r.v + 1}, LabyMove::kDown},
                    {r.v > 0 && Open(X + 10, Y), {r.h, r.v - 1}, LabyMove::kUp}};
        for (const auto& w : ways) {
            const size_t index = size_t(w.next.v * H + w.next.h);
            if (!w.open || first[index] != -1) continue;
            const int before = first[size_t(r.v * H + r.h)];
            first[index] = before == int(LabyMove::kThere) ? int(w.move) : before;
            if (w.next == to) {
                *move = LabyMove(first[index]);
                return true;
            }
            todo.push(w.next);
        }
    }
    return false;
}

// He goes down or up a shaft on its rope: onto it from the floor or the
// platform under it with a jump, along it to the room he goes to, and off
// it there with his feet a row over the room's floor.
class PersonInTheLabyrinth {
public:
    uint32_t Input() {
        const bool pressing = ++step % 2 == 0;  // keys are let go between presses
        const LabyRoom here = RoomHere();
        const bool keys = heroFILE.heroInfo.keys > 0;
        const LabyRoom out = IsLevel("West Labyrinth") ? TopDoorRoom() : BottomDoorRoom();
        const LabyRoom goal = keys ? out : LabyRoom{keysRoomH, keysRoomV};
        if (HERO.base.action == act::ropeclimb) return AlongTheRope(here, goal);
        ropeBottom = -1;
        stillOnRope = 0;
        climbed = false;
        if (!Free()) return 0;
        LabyMove move;
        if (!FirstMove(here, goal, &move)) {
            lost = true;
            return 0;
        }
        const int X = kRoomColumns * here.h, Y = kRoomRows * here.v;
        switch (move) {
            case LabyMove::kLeft: return Walk(kStepLeft);
            case LabyMove::kRight: return Walk(kStepRight);
            // Onto the middle or the right rope (a jump catches the rope at
            // his centre or 8 pixels ahead): they run the whole shaft, where
            // the left one ends over a door. He jumps standing: a running
            // jump would carry him past the rope into the shaft's wall.
            case LabyMove::kDown:
            case LabyMove::kUp: {
                const uint32_t go = Toward(Column(HERO.facing > 0 ? X + 10 : X + 11));
                if (go) return Walk(go);
                return HERO.base.action == act::stand ? kStepJump : 0u;
            }
            case LabyMove::kThere: break;
        }
        if (keys) return ThroughTheDoor(X, DoorRow(here), pressing);
        // The hook at the left spot is reached from its left edge, the one
        // at the right spot from its right edge.
        const bool left = mainLEVEL.GetPiece(4, (Y + 8) * mainLEVEL.sizeX + X + 4) == kKeysLeft;
        return AtThen(left ? Column(X + 4) - 11 : Column(X + 16) + 11, pressing ? kStepAction : 0u);
    }

    bool lost = false;

private:
    static constexpr uint16_t kKeysLeft = 1561, kDoorLock = 3399;
    static constexpr int kRopeEndSteps = 4;

    // On the way down or up while the way goes on down or up; off the rope
    // in the room the way leaves sideways or ends in, once his feet are a
    // row over its floor: he jumps off away from the middle of the three
    // ropes, clear of the others. Held at the rope's end a while he lets go
    // the same way (the ropes into the bottom door room end a row over its
    // floor, where going on down lets go of them).
    uint32_t AlongTheRope(LabyRoom here, LabyRoom goal) {
        const int bottom = HERO.base.rect.bottom;
        stillOnRope = climbed && bottom == ropeBottom ? stillOnRope + 1 : 0;
        ropeBottom = bottom;
        climbed = false;
        const int middle = Column(kRoomColumns * here.h + 10);
        const uint32_t off = kStepJump | (Cx() < middle ? kStepLeft : kStepRight);
        if (stillOnRope >= kRopeEndSteps) return off;
        LabyMove move = LabyMove::kThere;
        FirstMove(here, goal, &move);
        const int floor = FloorRow(here) * kCell;
        uint32_t climb = 0;
        if (move == LabyMove::kDown || (move != LabyMove::kUp && bottom < floor - kCell))
            climb = RatSlidingPast() ? 0u : uint32_t(kStepDown);
        else if (move == LabyMove::kUp || bottom >= floor)
            climb = kStepUp;
        else
            return off;
        climbed = climb != 0;
        return climb;
    }

    // A rat sliding down the rope he holds, from a little above his head
    // to his feet: going down he waits while it passes. It slides faster
    // than he climbs, so one that catches him up would stay on him for
    // many steps and bite him again and again.
    static bool RatSlidingPast() {
        constexpr int kAbove = 48;
        const Rect& h = HERO.base.rect;
        for (uint32_t i = 0; i < PEST.Size(); i++) {
            const SpriteVT& p = PEST[i];
            if (!p.base.on || p.byteJ != kRatPest || p.base.action != action::ratfall) continue;
            const Rect& r = p.base.rect;
            if (r.right > h.left && r.left < h.right && r.bottom > h.top - kAbove && r.top < h.bottom) return true;
        }
        return false;
    }

    // The locked door: he stands at its lock (the middle cell of its right
    // column) and turns a key in it with the action key, then goes up
    // through it.
    static uint32_t ThroughTheDoor(int X, int doorRow, bool pressing) {
        const bool locked = mainLEVEL.GetPiece(3, (doorRow + 1) * mainLEVEL.sizeX + X + 9) == kDoorLock;
        if (locked) return AtThen(Column(X + 9) + 12, pressing ? kStepAction : 0u);
        return AtThen(Column(X + 9), kStepUp);
    }

    int step = 0;
    int ropeBottom = -1, stillOnRope = 0;
    bool climbed = false;  // the last step pressed up or down on the rope
};

}  // namespace labyrinth_walk
