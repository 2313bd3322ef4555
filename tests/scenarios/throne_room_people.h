// The people who play "Black Knight's Throne Room" as a person would,
// choosing each step's input from what they see: one who reaches the sword
// unhurt and one who then beats the knight with it; and what such a person
// brings into the room from the castle.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/math/geometry.h"
#include "game/bosses/black_knight/knight.h"
#include "game/core/action_numbers.h"
#include "game/core/frame_list.h"
#include "game/core/game_state.h"
#include "game/core/globals.h"
#include "game/core/pools.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "support/game_harness.h"

namespace throne_room {

// The levers of channels 0 and 1, at the hero's reach over the floor.
constexpr int kLeverColumns[] = {5, 7};
// The hero's armour, found earlier and so already in his file: the saves
// of this game show no first-time notes over it.
inline void WearSavedArmour() {
    PlistTag* progress = heroFILE.GetSkillDict(-1);
    for (int piece = 0; piece < 4; piece++) {
        heroFILE.armor[piece] = 1;
        progress->SetBoolean(("Armor " + std::to_string(piece)).c_str(), 1);
    }
}

// What a person does to reach the sword unhurt, chosen each step from what
// he sees: he ends the story, jumps each mug facing it (it flies at the
// height of his chest), goes to a lever only while the knight sits after a
// throw, waiting at the first lever for the next mug otherwise, keeps away
// while the knight comes down and takes the sword once the knight, on his
// feet, has walked off it without turning to him.
class PersonToTheSword {
public:
    uint32_t Input() {
        const bool pressing = ++step % 2 == 0;  // keys are let go between presses
        if (switchWasOn && !SWITCH.base.on) levers++;
        switchWasOn = SWITCH.base.on != 0;
        if (storyMODE) return kStepLeft;
        const int16_t a = HERO.base.action;
        if (a == act::jump || a == act::runjump) return kStepJump;
        if (a != act::stand && a != act::run) return 0;
        if (const int from = MugComing(kMugJump)) return HERO.facing == from ? uint32_t(kStepJump) : Facing(from);
        if (const int from = MugComing(kRoomWidth)) return Facing(from);
        const SpriteVT& k = BKNIGHT;
        if (levers < 2) {
            const bool sits = k.base.action == action::bksit;
            if (const uint32_t go = Toward(kLeverColumns[sits ? levers : 0] * 32 + 16 + 8)) return go;
            return pressing && sits ? uint32_t(kStepAction) : 0u;
        }
        const Weapon* sword = LooseSword();
        if (!sword) return 0;
        const int knightAt = CentreH(k.realRect), swordAt = CentreH(sword->base.rect);
        const bool turned = k.facing == (knightAt > CentreH(HERO.realRect) ? -1 : 1);
        const bool clear = knight::OnFeet(BKNIGHT) && !(turned && k.base.action == action::bkwalk) &&
                           std::abs(knightAt - swordAt) > kSwordClear;
        if (const uint32_t go = Toward(clear ? swordAt : kWaitingColumn * 32 + 16)) return go;
        return pressing && clear ? uint32_t(kStepAction) : 0u;
    }

    int levers = 0;

private:
    static constexpr int kMugJump = 112;      // the mug's distance at which a standing jump clears it
    static constexpr int kRoomWidth = 640;
    static constexpr int kSwordClear = 70;    // the knight's least distance from the sword
    static constexpr int kWaitingColumn = 6;  // clear of his landing

    // The walk toward x; none once he is there.
    static uint32_t Toward(int x) {
        const int dx = x - CentreH(HERO.realRect);
        if (std::abs(dx) <= 4) return 0;
        return dx < 0 ? kStepLeft : kStepRight;
    }
    static uint32_t Facing(int side) { return side > 0 ? kStepRight : kStepLeft; }

    // The nearest sword lying still.
    static const Weapon* LooseSword() {
        const Weapon* nearest = nullptr;
        const auto apart = [](const Weapon& w) { return std::abs(CentreH(w.base.rect) - CentreH(HERO.realRect)); };
        for (uint32_t i = 0; i < WEAP.Size(); i++) {
            const Weapon& w = WEAP[i];
            if (w.base.on && w.base.action == act::sword && w.speedH == 0 && (!nearest || apart(w) < apart(*nearest)))
                nearest = &w;
        }
        return nearest;
    }
    // A flying mug at his height heading for him within `within` pixels:
    // the side it comes from (+1 right, -1 left), or 0.
    static int MugComing(int within) {
        const Rect& h = HERO.realRect;
        for (uint32_t i = 0; i < MUG.Size(); i++) {
            const SpriteVT& m = MUG[i];
            if (!m.base.on || m.byte21 || m.speedH == 0) continue;  // byte21: bounced, falling away
            if (m.realRect.bottom <= h.top || m.realRect.top >= h.bottom) continue;
            const int ahead = m.speedH < 0 ? m.realRect.left - h.right : h.left - m.realRect.right;
            if (ahead > -8 && ahead < within) return m.speedH < 0 ? 1 : -1;
        }
        return 0;
    }

    int step = 0;
    bool switchWasOn = false;
};

// What a person does to beat the knight, chosen each step from what he
// sees, once the sword is his: a stoneball in the knight's face turns him
// to stone, and only then, the knight's touch harmless, does he close in and
// strike with the sword, again and again; when the stone shakes, about to
// break, he steps round behind the knight, whose lunge then goes the other
// way. While the knight is alive the person puts the sword away, keeps his
// distance, jumps the knives and readies the next stoneball, paid with an
// elixir, aimed at the knight's face.
class PersonBeatingTheKnight {
public:
    ScriptedStep Input() {
        const bool pressing = ++step % 2 == 0;  // keys are let go between presses
        if (!fighting) {
            fighting = HERO.HasWeapon(act::sword) != nullptr;
            if (!fighting) return ScriptedStep{toTheSword.Input(), 0};
        }
        if (Beaten()) return ScriptedStep{0, 0};
        const int16_t a = HERO.base.action;
        if (a == act::jump || a == act::runjump) return ScriptedStep{kStepJump, 0};
        const bool free = a == act::stand || a == act::run || a == act::weapstand || a == act::weaprun;
        if (!free && a != act::weapswing) return ScriptedStep{0, 0};
        const SpriteVT& k = BKNIGHT;
        const int knightAt = CentreH(k.realRect), heroAt = CentreH(HERO.realRect);
        const int side = knightAt < heroAt ? -1 : 1;  // where the knight is
        const bool stone = k.lookup != nullptr;
        const bool armed = HERO.HasWeapon(act::sword) != nullptr;
        // A knife: with room before the knight he turns to it and jumps
        // it; close to him he turns his back, stands and jumps it as it
        // comes up behind him.
        if (const int from = KnifeComing(kKnifeSeen)) {
            charging = false;
            if (stone || std::abs(knightAt - heroAt) > kJumpClear) {
                if (HERO.facing != from) return ScriptedStep{free ? Facing(from) : 0u, 0};
                return ScriptedStep{KnifeComing(kKnifeJump) ? uint32_t(kStepJump) : 0u, 0};
            }
            if (HERO.facing == from) return ScriptedStep{free ? Facing(-from) : 0u, 0};
            return ScriptedStep{a == act::stand && KnifeComing(kKnifeAtHeels) ? uint32_t(kStepJump) : 0u, 0};
        }
        if (!free) return ScriptedStep{0, 0};
        // A sword knocked from his hand by a knife is taken up again, while
        // the knight is stone or far off.
        const Weapon* loose = armed || heroFILE.weapon == act::sword ? nullptr : LooseSword();
        if (loose && (stone || std::abs(CentreH(loose->base.rect) - knightAt) > kKeepAway)) {
            if (const uint32_t go = Toward(CentreH(loose->base.rect))) return ScriptedStep{go, 0};
            return ScriptedStep{pressing ? uint32_t(kStepAction) : 0u, 0};
        }
        if (stone) {
            charging = false;
            if (!armed) return ScriptedStep{pressing && !KnifeOnItsWay() ? uint32_t(kStepWeapon) : 0u, 0};
            // About to break: round behind him, clear of his back, or, with
            // his back to a wall, out of his lunge's reach before him.
            if (knight::TimerD(BKNIGHT) <= kBreaking) {
                const int behind = knightAt - k.facing * ((k.realRect.right - k.realRect.left) / 2 + kClearOfHim);
                const bool room = behind > kRoomInside && behind < 640 - kRoomInside;
                return ScriptedStep{Toward(room ? behind : knightAt + k.facing * kBeyondHisLunge), 0};
            }
            if (const uint32_t go = Toward(knightAt, kStrikeReach)) return ScriptedStep{go, 0};
            return ScriptedStep{pressing ? uint32_t(kStepShoot) : 0u, 0};
        }
        if (armed) return ScriptedStep{pressing && a == act::stand && !KnifeOnItsWay() ? uint32_t(kStepWeapon) : 0u, 0};
        if (charging) {
            const SpriteVT* held = HERO.attached;
            const bool ready = held && held->base.action == action::stoneball;
            const bool aimed = std::abs(HERO.aimV - AimAt(k)) <= kAimSlack;
            // Let go: thrown; a fireball, not yet a stoneball, when he walks
            // up to him.
            const bool walkingUp = k.base.action == action::bkwalk && k.facing == -side;
            if ((ready && (aimed || KnifeOnItsWay())) || (walkingUp && std::abs(knightAt - heroAt) < kUponHim)) {
                charging = false;
                return ScriptedStep{0, 0};
            }
            return ScriptedStep{kStepShoot, int16_t(AimAt(k) - HERO.aimV)};
        }
        if (std::abs(knightAt - heroAt) < kKeepAway && !AtAWall(-side)) return ScriptedStep{Facing(-side), 0};
        if (a != act::stand) return ScriptedStep{0, 0};  // he stops
        if (HERO.facing != side) return ScriptedStep{Facing(side), 0};
        // The next shot only once the arm has let the last one go.
        if (KnifeOnItsWay() || heroFILE.throwing) return ScriptedStep{0, 0};
        charging = true;
        return ScriptedStep{kStepShoot, int16_t(AimAt(k) - HERO.aimV)};
    }

    // Beaten: he laughs, or at Advanced his armour has burst.
    static bool Beaten() { return !BKNIGHT.base.on || BKNIGHT.base.action == action::bklaugh; }

private:
    static constexpr int kKnifeSeen = 260;       // a knife this near makes him turn to it
    static constexpr int kKnifeJump = 140;       // a knife's distance at which a jump facing it clears it
    static constexpr int kKnifeAtHeels = 40;     // and one behind him
    static constexpr int kJumpClear = 160;       // room for a jump toward the knight, who may come on
    static constexpr int kKeepAway = 130;        // beyond his reach for a shake and a lunge's start
    static constexpr int kStrikeReach = 4;       // this near the knight's middle the blow lands
    static constexpr int kClearOfHim = 40;       // behind his back: his lunge frame widens that way too
    static constexpr int kUponHim = 80;          // a knight walking up this near gets a fireball
    static constexpr int kWallRoom = 112;        // a throw from nearer a wall splats on it
    static constexpr int kAimSlack = 6;          // thirds of a degree
    static constexpr int kBreaking = 20;         // steps of stone left while it shakes
    static constexpr int kRoomInside = 48;       // the walls' inner faces, and half the hero
    static constexpr int kBeyondHisLunge = 170;  // his body, the lunge's 88 pixels and the blade

    static uint32_t Facing(int side) { return side > 0 ? kStepRight : kStepLeft; }
    static uint32_t Toward(int x, int within = 4) {
        const int dx = x - CentreH(HERO.realRect);
        if (std::abs(dx) <= within) return 0;
        return dx < 0 ? kStepLeft : kStepRight;
    }
    static bool AtAWall(int side) {
        const int x = CentreH(HERO.realRect);
        return side < 0 ? x < kWallRoom : x > 640 - kWallRoom;
    }
    // The aim whose throw flies at the knight's face: its rise over the
    // run, in the game's thirds of a degree from level (270).
    static int16_t AimAt(const SpriteVT& k) {
        const double run = std::abs(CentreH(k.realRect) - CentreH(HERO.realRect));
        const double rise = (HERO.realRect.top + 12) - (k.realRect.top + 8);
        return int16_t(270 - 3 * std::lround(std::atan2(rise, run) * 180 / M_PI));
    }
    static const Weapon* LooseSword() {
        for (uint32_t i = 0; i < WEAP.Size(); i++) {
            const Weapon& w = WEAP[i];
            if (w.base.on && w.base.action == act::sword && !w.MasterSprite() && w.speedH == 0) return &w;
        }
        return nullptr;
    }
    // The knight throwing a knife, or one flying.
    static bool KnifeOnItsWay() {
        if (BKNIGHT.base.action == action::bkthrowknife && !BKNIGHT.lookup) return true;  // not turned to stone
        for (uint32_t i = 0; i < BOSSPOW.Size(); i++) {
            const SpriteVT& n = BOSSPOW[i];
            if (n.base.on && n.base.action == action::bkknife && !n.byte21) return true;
        }
        return false;
    }
    // A flying knife at his height heading for him: the side it comes from.
    static int KnifeComing(int within) {
        const Rect& h = HERO.realRect;
        for (uint32_t i = 0; i < BOSSPOW.Size(); i++) {
            const SpriteVT& n = BOSSPOW[i];
            if (!n.base.on || n.base.action != action::bkknife || n.byte21 || n.speedH == 0) continue;
            if (n.realRect.bottom <= h.top || n.realRect.top >= h.bottom) continue;
            const int ahead = n.speedH < 0 ? n.realRect.left - h.right : h.left - n.realRect.right;
            if (ahead > -8 && ahead < within) return n.speedH < 0 ? 1 : -1;
        }
        return 0;
    }

    PersonToTheSword toTheSword;
    bool fighting = false, charging = false;
    int step = 0;
};

// What the person brings into the last room from the castle: the armour and
// the fireball and stoneball powers, in his file before the game opens (a
// scenario's `progress`: a recording's hero carries them to its playback),
// and rocks and elixirs to pay for the stoneballs, counted as the room
// starts.
inline void FoundInTheCastle() {
    WearSavedArmour();
    heroFILE.powers[1] = heroFILE.powers[2] = 1;
}
inline void CarriedIntoTheRoom() {
    heroFILE.heroInfo.rocks = 20;
    heroFILE.heroInfo.elixirs = 8;
}

}  // namespace throne_room
