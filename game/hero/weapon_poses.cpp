// The held weapon's pose on the hero for each of his actions and steps: the
// frame of the weapon, its quarter turns and flips, whether it is drawn in
// front of him, and which of his align points its handle goes on.
#include "engine/sprites/sprite_alignment.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/enemies/enemy_hits.h"
#include "game/hero/hero_actions.h"
#include "game/hero/hero_weapons.h"
#include "game/herofile/hero_file.h"
#include "game/objects/weapon_roles.h"
#include "platform/toolkit/rects.h"

namespace {
Hero& H = HERO;

constexpr int16_t kMace = 322, kShovel = 323, kHammer = 327;
constexpr int8_t kKeep = -1;
constexpr int8_t kHand = 4, kShoulder = 5, kFeet = 0;

// One step's pose: the weapon's frame and quarter turns (kKeep leaves them),
// the hero's align point its handle goes on, and a flip turned over.
struct Pose {
    int8_t step, turns, point;
    bool toggle;
};
constexpr Pose P(int8_t step, int8_t turns, int8_t point = kHand, bool toggle = false) {
    return Pose{step, turns, point, toggle};
}
// Leaves the weapon's frame and turns as the last pose set them, yet PoseShared still sets its
// front flag and aligns it on the hand.
constexpr Pose kKept{kKeep, kKeep, kHand, false};

// Running, jumping and the stairs, by the hero's step 0 to 7: facing right
// (not flipped) and facing left (flipped).
struct FlipPoses {
    int16_t action;
    Pose right[8], left[8];
};
// The two sides are not mirror images: at run step 0 the right side takes frame 11 with one turn
// on the hand, the left side frame 10 with none on the shoulder. Each row needs eight poses a
// side, because the step is the index.
const FlipPoses kFlipPoses[] = {
    {act::run,
     {P(11, 1), P(10, 1), P(11, 1), P(2, 0), P(10, 0), P(11, 0), P(10, 0), P(2, 0)},
     {P(10, 0, kShoulder), P(11, 0, kShoulder), P(10, 0, kShoulder), P(2, 0), P(11, 1, kShoulder),
      P(10, 1, kShoulder), P(11, 1, kShoulder), P(2, 0)}},
    {act::runjump,
     {P(11, 0), P(2, 0), P(11, 1), P(10, 1), P(10, 1), kKept, kKept, kKept},
     {P(2, 0, kShoulder), P(2, 0), P(11, 1), P(10, 1), P(10, 1), kKept, kKept, kKept}},
    {act::jump,
     {P(2, 0), P(11, 0), P(11, 0), P(11, 0), P(11, 0), P(11, 0), P(11, 0), P(11, 0)},
     {P(2, 0, kShoulder), P(11, 0), P(11, 0, kShoulder), P(11, 0, kShoulder), P(11, 0, kShoulder),
      P(11, 0, kShoulder), P(11, 0), P(11, 0)}},
    {act::downstair,
     {P(7, 1), P(2, 0), P(10, 0), P(11, 0), P(10, 0), P(2, 0), P(7, 1), P(7, 1)},
     {P(10, 0, kShoulder), P(2, 0), P(7, 1, kShoulder), P(7, 1, kShoulder), P(7, 1, kShoulder), P(2, 0),
      P(10, 0, kShoulder), P(11, 0, kShoulder)}},
    {act::upstair,
     {P(2, 0), P(11, 0), P(10, 0, kHand, true), P(2, 3), P(10, 0, kHand, true), P(11, 0), P(2, 0), P(7, 1)},
     {P(10, 0, kShoulder, true), P(11, 0), P(2, 0, kShoulder), P(7, 1, kShoulder), P(2, 0, kShoulder), P(11, 0),
      P(10, 0, kShoulder, true), P(2, 3, kShoulder)}},
};

// Frames for the eight steps of an armed run, used by every weapon that reaches PoseShared; the
// crossbow has its own row in PoseCrossbow.
const int8_t kWeapRunSteps[8] = {10, 11, 10, 12, 13, 14, 13, 12};

bool Flipped() { return H.base.flipH != 0; }
// The weapon's flip against the hero's.
void OppositeFlip(Weapon& w) { w.base.flipH = Flipped() ? 0 : 1; }

// A kept value is whatever an earlier pose left in the weapon, so a pose that needs upright turns
// has to pass 0 or clear them itself.
void Set(Weapon& w, int8_t step, int8_t turns) {
    if (step != kKeep) w.base.step = step;
    if (turns != kKeep) w.base.turns = turns;
}
void AlignOn(Weapon& w, int8_t point) { AlignSprite(&w.base, 0, &H.base, point); }

void PlaySwing() { PlaySound_RU3(&swingSND, heroCHAN, &H.base.drawRect, 255, 60, 0); }

// The morning star and the crossbow are not among these, so neither gets PoseSwung's poses nor the
// hit test of a swing.
bool IsSwung(int16_t kind) { return kind == kMace || kind == kShovel || kind == kHammer || kind == act::sword; }

// The swung weapons' own poses; false where the hero's action has none.
bool PoseSwung(Weapon& w) {
    const int8_t s = H.base.step;
    switch (H.base.action) {
        case act::stand:
        case act::weapstand:
        case act::weapduck:
            Set(w, 2, 0);
            w.base.flipV = 0;
            // The sword keeps the front flag it had; the other three are brought in front of him.
            if (w.base.action != act::sword) weapon::Front(w) = 1;
            return true;
        case act::midair:
            Set(w, 9, kKeep);
            w.base.flipV = 0;
            weapon::Front(w) = 1;
            return true;
        case act::getweap:
            if (s == 0) Set(w, 0, kKeep);
            if (s == 1 || s == 2) Set(w, 1, kKeep);
            if (s == 2) weapon::Front(w) = 0;
            w.base.flipV = 0;
            w.base.turns = 0;
            return true;
        case act::weapswing:
            // Over steps 0 to 4 the weapon shows frames 3, 8, 9, 6 and 7. Only step 0 turns the
            // flip against the hero's; the other steps use the flip HeroAlignWeapon has just
            // copied from him.
            switch (s) {
                case 0: Set(w, 3, kKeep), OppositeFlip(w), weapon::Front(w) = 1; break;
                case 1: Set(w, 8, kKeep), weapon::Front(w) = 1; break;
                case 2:
                    Set(w, 9, kKeep);
                    // The swing passes step 2 twice, forward and back. The test keeps the sound
                    // and the move behind him to the forward pass.
                    if (H.animDir == 1) PlaySwing(), weapon::Front(w) = 0;
                    break;
                case 3: Set(w, 6, kKeep), weapon::Front(w) = 0; break;
                case 4: Set(w, 7, kKeep), weapon::Front(w) = 0; break;
                default: break;
            }
            return true;
        case act::weapblock:
            if (s == 0) Set(w, 8, kKeep), OppositeFlip(w);
            if (s == 1) Set(w, 7, kKeep), OppositeFlip(w);
            w.base.turns = 0;
            return true;
        default: return false;
    }
}

// Only the forward blow of a swing hits, with the weapon's frame narrowed by
// 4 pixels on each side.
void SwingHitTest(Weapon& w) {
    if (H.base.action != act::weapswing || H.base.step != 2 || H.animDir != 1) return;
    // HitEnemies gets the weapon's own rect, so the narrowing must be undone afterwards or the
    // rect would stay 8 pixels too narrow. A rect from 100 to 140 is tested as 104 to 136.
    InsetRect(&w.base.rect, 4, 0);
    HitEnemies(&w, &w.base.rect, w.base.action == act::sword ? kSwordHit : kWeaponHit, 1);
    InsetRect(&w.base.rect, -4, 0);
}

void PoseCrossbow(Weapon& w) {
    const int8_t s = H.base.step;
    switch (H.base.action) {
        case act::stand:
        case act::weapstand: Set(w, 2, 0), w.base.flipV = 0, weapon::Front(w) = 1; break;
        case act::midair: Set(w, 0, 1), w.base.flipV = 0, weapon::Front(w) = 1; break;
        case act::turnforw:
        case act::storeweap: Set(w, 0, 1); break;
        case act::getweap:
            if (s == 0)
                Set(w, 0, 1);
            else
                Set(w, 1, 0);
            w.base.flipV = 0;
            weapon::Front(w) = 0;
            break;
        case act::weaprun: {
            // Each frame lasts two run steps, rising from 1 to 3 and falling back to 2 before the
            // cycle restarts.
            const int8_t steps[8] = {1, 1, 2, 2, 3, 3, 2, 2};
            if (s >= 0 && s < 8) Set(w, steps[s], kKeep);
            w.base.turns = 0;
            weapon::Front(w) = 1;
            break;
        }
        case act::weapduck: Set(w, 1, 0), w.base.flipV = 0, weapon::Front(w) = 1; break;
        default: break;
    }
    // Reached for every action, so a crossbow without a pose for this one keeps its frame but
    // still follows the hand.
    AlignOn(w, kHand);
}

// The poses every weapon but the crossbow shares; no change and no
// alignment for an action without one.
void PoseShared(Weapon& w) {
    const int16_t action = H.base.action;
    const int8_t s = H.base.step;
    const bool star = w.base.action == act::mstar;
    for (const FlipPoses& row : kFlipPoses) {
        if (row.action != action) continue;
        const bool flipped = Flipped();
        // A step outside 0 to 7 falls back to kKept instead of reading past the row.
        const Pose pose = s >= 0 && s < 8 ? (flipped ? row.left : row.right)[s] : kKept;
        weapon::Front(w) = flipped ? 0 : 1;
        Set(w, pose.step, pose.turns);
        // The toggle doesn't build up from call to call, because HeroAlignWeapon copies the hero's
        // flip into the weapon before any pose is applied.
        if (pose.toggle) w.base.flipH = w.base.flipH ? 0 : 1;
        AlignOn(w, pose.point);
        return;
    }
    switch (action) {
        case act::land: Set(w, 10, 1); break;
        case act::pickup:
            if (star && s == 0) Set(w, 1, kKeep);
            if (star && s == 1) Set(w, 7, kKeep);
            w.base.flipH = H.base.flipH;
            // While he picks something up the weapon goes on his point 0, and the return keeps the
            // hand alignment at the end from moving it again.
            AlignOn(w, kFeet);
            return;
        case act::turnforw:
            // The star shows frame 1 at any step of the turn. The sword goes from frame 11 with
            // one turn to frame 10 with two, and other weapons hold frame 1 with one turn over
            // steps 0 and 1.
            if (star) Set(w, 1, kKeep);
            else if (w.base.action == act::sword && s == 0) Set(w, 11, 1);
            else if (w.base.action == act::sword && s == 1) Set(w, 10, 2);
            else if (w.base.action != act::sword && (s == 0 || s == 1)) Set(w, 1, 1);
            break;
        case act::weaprun:
            if (s >= 0 && s < 8) Set(w, kWeapRunSteps[s], kKeep);
            w.base.turns = 0;
            weapon::Front(w) = 1;
            break;
        case act::storeweap:
            if (star) Set(w, 1, kKeep), OppositeFlip(w);
            else if (w.base.action == act::sword && s == 0) Set(w, 10, 2);
            else if (s == 0) Set(w, 1, 1);
            break;
        case act::mstarStance: Set(w, 1, kKeep); break;
        default: return;
    }
    AlignOn(w, kHand);
}
}  // namespace

void HeroAlignWeapon() {
    Weapon* held = H.HasWeapon(0);
    if (!held || !heroFILE.weaponInHand) return;
    Weapon& w = *held;
    w.base.flipH = H.base.flipH;
    if (IsSwung(w.base.action) && PoseSwung(w)) {
        // The weapon is aligned before the hit test, which needs its rect in the place of this
        // step. PoseShared still runs afterwards but changes nothing, as it has no pose for the
        // actions PoseSwung accepts; an action added to both would get the shared pose last.
        AlignOn(w, kHand);
        SwingHitTest(w);
    }
    if (w.base.action == act::crossbow) {
        PoseCrossbow(w);
        return;
    }
    PoseShared(w);
}
