// A person walking a generated room from the castle, choosing every step
// from what he sees: out of "Ante Room" into "Courtyard" and through its
// doorway into "East Labyrinth", down its shafts on the ropes to the keys,
// on down to the bottom door and out through it with a key. Recorded, the
// walk plays back step for step. (The hedge maze's walk:
// hedge_maze_walk_test.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <string>
#include <vector>

#include "engine/levels/level.h"
#include "engine/math/geometry.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/core/pools.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/levels/labyrinth/labyrinth.h"
#include "game/levels/mask_pixels.h"
#include "scenarios/scenario_test.h"
#include "support/playback_match.h"

namespace {

constexpr int kCell = 32;

bool Free() { return IsAction(HERO.base.action, {act::stand, act::run}); }
int Cx() { return CentreH(HERO.base.rect); }

// The walk toward x; none once he is there.
uint32_t Toward(int x) {
    const int dx = x - Cx();
    if (std::abs(dx) <= 4) return 0;
    return dx < 0 ? kStepLeft : kStepRight;
}
// A pest or mutant at his height within `within` pixels ahead of him
// walking that way (-1 left, 1 right).
bool CreatureAhead(int way, int within) {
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
uint32_t Walk(uint32_t way) {
    constexpr int kJumpAhead = 96;
    if (way == kStepLeft || way == kStepRight) {
        if (CreatureAhead(way == kStepLeft ? -1 : 1, kJumpAhead)) return way | kStepJump;
    }
    return way;
}
// To x, then the bits.
uint32_t AtThen(int x, uint32_t bits) {
    if (const uint32_t go = Toward(x)) return Walk(go);
    return bits;
}
// The middle of a doorway's column.
int Column(int column) { return column * kCell + kCell / 2; }

// Doorways of the castle's side of the walk: "Ante Room" column 14 leads to
// "Courtyard", whose doorway at column 13 leads to "East Labyrinth".
constexpr int kAnteRoomDoorway = 14, kEastDoorway = 13;

// ---------------------------------------------------------------- the labyrinth

// A room of the labyrinth and the way out of it a walker takes.
struct LabyRoom {
    int h, v;
};
enum class LabyMove { kLeft, kRight, kDown, kThere };

bool Open(int column, int row) {
    return WallPixel(&mainLEVEL, int16_t(column * kCell + kCell / 2), int16_t(row * kCell + kCell / 2)) < 252;
}

// The first move of the shortest way from one room to another, sideways
// through passages and down shafts; kThere when he is there, and none when
// no way leads there without climbing.
bool FirstMove(LabyRoom from, LabyRoom to, LabyMove* move) {
    if (from.h == to.h && from.v == to.v) {
        *move = LabyMove::kThere;
        return true;
    }
    const int H = labySizeH, V = labySizeV;
    std::vector<int> first(size_t(H * V), -1);
    std::queue<LabyRoom> todo;
    first[size_t(from.v * H + from.h)] = int(LabyMove::kThere);
    todo.push(from);
    while (!todo.empty()) {
        const LabyRoom r = todo.front();
        todo.pop();
        const int X = 21 * r.h, Y = 14 * r.v;
        const struct {
            bool open;
            LabyRoom next;
            LabyMove move;
        } ways[] = {{r.h > 0 && Open(X, Y + 8), {r.h - 1, r.v}, LabyMove::kLeft},
                    {r.h < H - 1 && Open(X + 21, Y + 8), {r.h + 1, r.v}, LabyMove::kRight},
                    {r.v < V - 1 && Open(X + 10, Y + 13), {r.h, r.v + 1}, LabyMove::kDown}};
        for (const auto& w : ways) {
            const size_t index = size_t(w.next.v * H + w.next.h);
            if (!w.open || first[index] != -1) continue;
            first[index] = first[size_t(r.v * H + r.h)] == int(LabyMove::kThere) ? int(w.move)
                                                                                    : first[size_t(r.v * H + r.h)];
            if (w.next.h == to.h && w.next.v == to.v) {
                *move = LabyMove(first[index]);
                return true;
            }
            todo.push(w.next);
        }
    }
    return false;
}

// A person in the labyrinth: to the keys' room and its key hook, then down
// to the bottom door room, where he unlocks the door with a key and goes up
// through it. He goes down a shaft on its rope: up onto it from the
// platform over the shaft, down to the rope's end or to the room he goes
// to, and off it.
class PersonInTheLabyrinth {
public:
    uint32_t Input() {
        const bool pressing = ++step % 2 == 0;  // keys are let go between presses
        const LabyRoom here{Cx() / (21 * kCell), (HERO.base.rect.bottom - 1) / (14 * kCell)};
        const bool keys = heroFILE.heroInfo.keys > 0;
        const LabyRoom goal = keys ? LabyRoom{doorRoom[1], labySizeV - 1} : LabyRoom{keysRoomH, keysRoomV};
        const bool inTheGoal = here.h == goal.h && here.v == goal.v;
        if (HERO.base.action == act::ropeclimb) return DownTheRope(inTheGoal ? FloorRow(goal) : -1);
        ropeBottom = -1;
        stillOnRope = 0;
        if (!Free()) return 0;
        LabyMove move;
        if (!FirstMove(here, goal, &move)) {
            lost = true;
            return 0;
        }
        const int X = 21 * here.h, Y = 14 * here.v;
        switch (move) {
            case LabyMove::kLeft: return Walk(kStepLeft);
            case LabyMove::kRight: return Walk(kStepRight);
            // Onto the middle or the right rope (a jump catches the rope at
            // his centre or 8 pixels ahead): they run down to the bottom door
            // room's floor, where the left one ends two rows over the door.
            case LabyMove::kDown: return AtThen(Column(HERO.facing > 0 ? X + 10 : X + 11), kStepJump);
            case LabyMove::kThere: break;
        }
        if (keys) return ThroughTheDoor(X, Y, pressing);
        // The hook at the left spot is reached from its left edge, the one
        // at the right spot from its right edge.
        const bool left = mainLEVEL.GetPiece(4, (Y + 8) * mainLEVEL.sizeX + X + 4) == kKeysLeft;
        return AtThen(left ? Column(X + 4) - 11 : Column(X + 16) + 11, pressing ? kStepAction : 0u);
    }

    bool lost = false;

private:
    static constexpr uint16_t kKeysLeft = 1561;

    // The row a room's floor lies on: under the interior of an ordinary
    // room; the bottom door room's two rows lower, under the door.
    static int FloorRow(LabyRoom room) { return 14 * room.v + (room.v == labySizeV - 1 ? 12 : 10); }

    // Down while he goes down; held at the rope's end a while, or in the
    // room he goes to (the floor row given) with his feet a row over its
    // floor, he jumps off away from the middle of the three ropes, clear of
    // the others. The ropes into the bottom door room end a row over its
    // floor, where going on down lets go of them.
    uint32_t DownTheRope(int floorRow) {
        const int bottom = HERO.base.rect.bottom;
        stillOnRope = bottom == ropeBottom ? stillOnRope + 1 : 0;
        ropeBottom = bottom;
        const int floor = floorRow * kCell;
        const bool overTheFloor = floorRow >= 0 && bottom >= floor - kCell && bottom < floor;
        if (stillOnRope < kRopeEndSteps && !overTheFloor) return kStepDown;
        const int middle = Column(21 * (Cx() / (21 * kCell)) + 10);
        return kStepJump | (Cx() < middle ? kStepLeft : kStepRight);
    }

    // The locked door: he stands at its lock (the middle cell of its right
    // column) and turns a key in it with the action key, then goes up
    // through it.
    uint32_t ThroughTheDoor(int X, int Y, bool pressing) const {
        const bool locked = mainLEVEL.GetPiece(3, (Y + 10) * mainLEVEL.sizeX + X + 9) == kDoorLock;
        if (locked) return AtThen(Column(X + 9) + 12, pressing ? kStepAction : 0u);
        return AtThen(Column(X + 9), kStepUp);
    }

    static constexpr uint16_t kDoorLock = 3399;
    static constexpr int kRopeEndSteps = 4;
    int step = 0;
    int ropeBottom = -1, stillOnRope = 0;
};

class GeneratedRoomsWalk : public ScenarioTest {
protected:
    void TearDown() override { game.Close(); }

    GameHarness::Settings settings;
    GameHarness game;
};

// From "Ante Room ll" by "Ante Room" and "Courtyard" into "East
// Labyrinth", down to its keys, on down to its bottom door, which a key
// unlocks, and up through it into "East Tower Top". The pictures of the
// barred door and of the door opened are left for the eye.
TEST_F(GeneratedRoomsWalk, APersonWalksFromTheCastleThroughTheEastLabyrinthAndOutOfItsBottomDoor) {
    settings.skill = 0;
    settings.lives = 5;
    // A seed whose labyrinth the person finds his way through (he finds
    // none down some of them).
    settings.seed = 0x5EED0024;
    const std::string file = std::string(DTV_SAMPLE_DATA_DIR) + "/scenario-east-labyrinth-walk.ru3replay";
    constexpr int kSteps = 900;
    PersonInTheLabyrinth person;
    bool courtyard = false, tookKeys = false, opened = false;
    int atTheDoor = -1, keysAtTheDoor = 0, keysOut = 0, out = -1;
    const auto walk = [&](int step) -> ScriptedStep {
        if (IsLevel("East Tower Top")) {
            if (out < 0) {
                out = step;
                keysOut = heroFILE.heroInfo.keys;
            }
            return {0, 0};
        }
        if (IsLevel("Ante Room ll")) return {kStepLeft, 0};
        if (IsLevel("Ante Room")) return {Free() ? AtThen(Column(kAnteRoomDoorway), kStepUp) : 0u, 0};
        if (IsLevel("Courtyard")) {
            courtyard = true;
            return {Free() ? AtThen(Column(kEastDoorway), kStepUp) : 0u, 0};
        }
        if (!inLABY) return {0, 0};
        tookKeys |= heroFILE.heroInfo.keys > 0;
        const int X = 21 * doorRoom[1], Y = 14 * (labySizeV - 1);
        const int32_t lockCell = (Y + 10) * mainLEVEL.sizeX + X + 9;
        const bool onTheDoorsFloor =
            HERO.byteP && HERO.base.rect.bottom == (Y + 12) * kCell && Cx() / (21 * kCell) == doorRoom[1];
        if (atTheDoor < 0 && onTheDoorsFloor) {
            atTheDoor = step;
            keysAtTheDoor = heroFILE.heroInfo.keys;
            GameHarness::ExportPNG(std::string(DTV_SAMPLE_DATA_DIR) +
                                   "/screenshot-east-labyrinth-bottom-door.png");
        }
        if (!opened && atTheDoor >= 0 && !DOOR.base.on && mainLEVEL.GetPiece(3, lockCell) == 0) {
            opened = true;
            GameHarness::ExportPNG(std::string(DTV_SAMPLE_DATA_DIR) +
                                   "/screenshot-east-labyrinth-open-door.png");
        }
        return {person.Input(), 0};
    };
    const std::vector<StepHashes> recorded = game.Record(file, "Ante Room ll", kSteps, walk, settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));
    EXPECT_TRUE(courtyard);
    EXPECT_FALSE(person.lost) << "a way down to every goal";
    EXPECT_TRUE(tookKeys) << "the keys from their hook";
    ASSERT_GE(atTheDoor, 0) << "on the floor before the bottom door";
    EXPECT_TRUE(opened) << "the door opened";
    ASSERT_GT(out, atTheDoor) << "up through the door into the room it leads to";
    EXPECT_EQ(keysOut, keysAtTheDoor - 1) << "a key went into the lock";
    EXPECT_LT(out, kSteps - 30) << "the recording goes on in the room he came out into";
    const std::vector<StepHashes> played = game.Play(file, settings);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
