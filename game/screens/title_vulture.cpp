/*
 * Each loop runs in stages over the shared titleSPRITES: ChooseVultureMoves draws random numbers
 * and starts moves, MoveVultureHead turns the head's velocity into a position and rectangle, the
 * draw functions copy frames into buildPMAP, and AnimateTitleSprites steps frames and counts
 * delays down. SetupTitleRects and TitleSpriteDefaults must both have run first, since one gives
 * the rectangles and the other the home position and frames. The feathers take their offsets from
 * the same generator as the choices, so adding, dropping or reordering a draw changes the scene
 * that follows a given seed.
 */
#include "game/screens/title_vulture.h"

#include <algorithm>

#include "engine/app/random.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/work_pixmaps.h"

TitleSprites titleSPRITES;

namespace {
constexpr int16_t kTransparentMode = 36;  // copies that skip the sheet's transparent white
constexpr int16_t kSoundVolume = 128;
constexpr uint8_t kSoundNote = 60;
// In 24.8 fixed point this is half a pixel a loop gained or lost.
constexpr int32_t kVelocityStep = 128;

constexpr Rect kHeadRect{187, 415, 219, 471};
constexpr Rect kBranchRect{308, 472, 336, 508};
constexpr Rect kBodyRect{152, 464, 316, 552};
constexpr Rect kStarRects[5] = {
    {19, 20, 31, 32}, {119, 456, 131, 468}, {59, 367, 71, 379}, {10, 492, 22, 504}, {10, 221, 22, 233},
};

// Frame k of each creature in "Title Screen/Title Animations".
Rect HeadFrame(int k) { return Rect{int16_t(32 * k), 0, int16_t(32 * k + 32), 56}; }
// Rect fields run top, left, bottom, right, so frames stack downwards: frame 3 covers rows 84 to
// 112 and columns 56 to 92.
Rect BranchFrame(int k) { return Rect{int16_t(28 * k), 56, int16_t(28 * k + 28), 92}; }
Rect StarFrame(int k) { return Rect{12, int16_t(132 + 12 * k), 24, int16_t(144 + 12 * k)}; }

// The columns of the body's 8 x 8 cells inside the bird's outline, by row.
struct CellRun {
    int8_t first, last;
};
// Both bounds are inclusive. Column 10 starts at 464 + 80 = 544 and ends at 552, the body's right
// edge.
constexpr CellRun kBodyCells[20] = {
    {0, 5},  {0, 7},  {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10}, {0, 10},
    {1, 9},  {1, 9},  {2, 9},  {2, 9},  {2, 9},  {2, 8},  {2, 8},  {2, 8},  {3, 8},  {3, 7},
};

// The comparison is exact to 1/256 pixel, which works because EaseTarget closes the last fraction.
bool AtHome(const TitleSprite& s) { return s.posX == s.homeX && s.posY == s.homeY; }

// Sets a velocity to reach, not a place. The position is untouched, so a second Aim in the same
// loop replaces the first.
void Aim(TitleSprite& s, int32_t x, int32_t y) {
    s.targetX = x;
    s.targetY = y;
    s.moving = 1;
}

// Home / 8 a loop, at least 1 toward home while not there.
int32_t EaseTarget(int32_t position, int32_t home) {
    // Division truncates toward zero, so distances under 8 give 0; the one-unit result below then
    // finishes the approach instead of leaving the head just short of home.
    const int32_t target = (home - position) / 8;
    if (target != 0 || position == home) return target;
    return home > position ? 1 : -1;
}

// One step of 128 toward the target; a step past it stops the axis.
int32_t RampToward(int32_t velocity, int32_t target) {
    if (velocity < target) {
        velocity += kVelocityStep;
        // After an overshoot the ramp restarts from zero and lands exactly on targets that are
        // multiples of 128. From 13 toward -256 it goes -115, -243, 0, -128, -256.
        if (velocity > target) velocity = 0;
    } else if (velocity > target) {
        velocity -= kVelocityStep;
        if (velocity < target) velocity = 0;
    }
    return velocity;
}

void PlayAt(ALSound& sound, const Rect& at) {
    // The sound call takes a pointer to a non-const rectangle, so it gets a local copy.
    Rect place = at;
    PlaySound_RU3(&sound, NextChanRU3(), &place, kSoundVolume, kSoundNote, 0);
}

void StepStar(TitleSprite& s) {
    if (s.delay > 0) {
        s.delay--;
        return;
    }
    if (s.direction > 0) {
        // Clamping also covers star 4, which starts at frame 4 going forward: its first step stays
        // at 4 and turns it round.
        if (++s.frame >= 4) {
            s.frame = 4;
            s.direction = -1;
        }
    } else if (--s.frame <= 0) {
        s.frame = 0;
        s.direction = 1;
    }
    // Two loops of waiting and one of stepping make three loops a frame, so 0 up to 4 and back
    // takes 24 loops.
    s.delay = 2;
}

void StepHead(TitleSprite& head, TitleSounds& sounds) {
    if (head.delay > 0) {
        head.delay--;
        return;
    }
    // A cry opens from frame 1 to 4, sounds at the widest frame while starting 7 loops of
    // ruffling, then closes to 1 and ends.
    if (head.animating) {
        if (head.direction > 0) {
            head.frame = int8_t(std::min(head.frame + 1, 4));
            if (head.frame == 4) {
                PlayAt(sounds.bigVulture, head.rect);
                head.direction = -1;
                head.delay = 2;
                titleSPRITES.shuffle = 7;
            }
        } else {
            head.frame = int8_t(std::max(head.frame - 1, 1));
            if (head.frame == 1) head.animating = 0;
        }
    }
    if (head.frame == 0) head.frame = 1;  // a blink lasts one frame step
}

// The creak shows frames 1, 2, 1, 0, 3, 4, 3, 0.
void StepBranch(TitleSprite& feet) {
    if (feet.delay > 0) {
        feet.delay--;
        return;
    }
    // StepBranch runs on every fourth loop, so a wait of 3 calls holds a frame for 16 loops.
    feet.delay = 3;
    if (!feet.animating) return;
    if (feet.direction > 0) {
        feet.frame = int8_t(std::min(feet.frame + 1, 4));
        if (feet.frame == 2 || feet.frame == 4) feet.direction = -1;
        return;
    }
    // Frame 3 is met going backward just on the way home from 4. Jumping to 0 here skips frames 2
    // and 1, which belong to the first half, and done lets the same call end the creak.
    if (feet.frame == 3) {
        feet.frame = 0;
        feet.done = 1;
    }
    if (feet.frame != 0) {
        feet.frame--;
    } else if (!feet.done) {
        feet.direction = 1;
        feet.frame = 3;
    } else {
        feet.animating = 0;
    }
}
}  // namespace

void SetupTitleRects() {
    titleSPRITES.head.rect = kHeadRect;
    titleSPRITES.feet.rect = kBranchRect;
    for (int i = 0; i < 5; i++) titleSPRITES.star[i].rect = kStarRects[i];
}

void TitleSpriteDefaults() {
    TitleSprite& head = titleSPRITES.head;
    // The centre of the rectangle becomes home in 24.8: (415 + 471) / 2 = 443, stored as 443 *
    // 256.
    head.posX = head.homeX = int32_t((kHeadRect.left + kHeadRect.right) / 2) << 8;
    head.posY = head.homeY = int32_t((kHeadRect.top + kHeadRect.bottom) / 2) << 8;
    head.velX = head.velY = head.targetX = head.targetY = 0;
    head.moving = 0;
    head.animating = 0;
    head.frame = 1;
    TitleSprite& feet = titleSPRITES.feet;
    feet.frame = 0;
    feet.delay = 0;
    feet.direction = -1;
    feet.animating = 0;
    for (int i = 0; i < 5; i++) {
        TitleSprite& star = titleSPRITES.star[i];
        // Different starting frames and alternating delays keep the stars from twinkling in step.
        star.frame = int8_t(i);
        star.direction = 1;
        star.delay = i % 2 == 0 ? 1 : 0;
        star.active = 1;
    }
}

void ChooseVultureMoves(TitleSounds& sounds) {
    TitleSprite& head = titleSPRITES.head;
    TitleSprite& feet = titleSPRITES.feet;
    head.prevRect = head.rect;
    // The draw comes before the frame test, so a number is used up even when no blink can start.
    if (RandomOf(50) == 0 && head.frame == 1) {  // a blink
        head.frame = 0;
        head.delay = 2;
    }
    if (RandomOf(50) == 0 && AtHome(head)) Aim(head, 0, 256);  // a look down
    if (RandomOf(100) == 0 && AtHome(head)) {                  // the cry
        // The look's test may have passed just above, as the head has not moved yet; the cry's
        // target then replaces it.
        Aim(head, -512, 256);
        head.direction = 1;
        head.animating = 1;
        head.frame = 1;
    }
    if (RandomOf(300) == 0 && !feet.animating) {
        PlayAt(sounds.branchCreak, feet.rect);
        feet.delay = 3;
        feet.direction = 1;
        feet.frame = 1;
        feet.animating = 1;
        feet.done = 0;
    }
    // Here the counter is tested first, so no number is drawn while feathers ruffle, including the
    // ruffle a cry starts.
    if (titleSPRITES.shuffle == 0 && RandomOf(200) == 0) {
        PlayAt(sounds.featherShuffle, kBodyRect);
        titleSPRITES.shuffle = 15;
        // Unlike the look and the cry, this can start away from home. The delay of 15 holds frame
        // 0 and also suspends a cry in progress.
        Aim(head, -256, -256);
        head.frame = 0;
        head.delay = 15;
    }
}

void MoveVultureHead() {
    TitleSprite& head = titleSPRITES.head;
    // Reaching the target velocity ends the push, and easing starts in the same call. A look down
    // moves 128, then 256, so it drops 1.5 pixels and first returns at -384 / 8 = -48.
    if (head.moving && head.velX == head.targetX && head.velY == head.targetY) head.moving = 0;
    if (!head.moving) {
        head.targetX = EaseTarget(head.posX, head.homeX);
        head.targetY = EaseTarget(head.posY, head.homeY);
    }
    head.velX = RampToward(head.velX, head.targetX);
    head.velY = RampToward(head.velY, head.targetY);
    // Easing takes its velocity directly and discards the ramp's result, so the speed shrinks with
    // the distance left.
    if (!head.moving) {
        head.velX = head.targetX;
        head.velY = head.targetY;
    }
    head.posX += head.velX;
    head.posY += head.velY;
    // The offsets are half of the 56 by 32 frame; at home 443 - 28 gives 415, the left edge of
    // kHeadRect.
    const auto left = int16_t((head.posX >> 8) - 28), top = int16_t((head.posY >> 8) - 16);
    head.rect = Rect{top, left, int16_t(top + 32), int16_t(left + 56)};
}

void DrawVultureHead() {
    const TitleSprite& head = titleSPRITES.head;
    const Rect frame = HeadFrame(head.frame);
    CopySprite(specPMAP, buildPMAP, heroPMAP, &frame, &head.rect, &mainRECT, 1, -1, nullptr, nullptr, 0, 0, 0,
               nullptr);
}

void DrawBranchAndStars() {
    const TitleSprite& feet = titleSPRITES.feet;
    const Rect branch = BranchFrame(feet.animating ? feet.frame : 0);
    CopyBits(specPMAP, buildPMAP, &branch, &feet.rect, kTransparentMode, nullptr);
    if (titleSPRITES.shuffle > 0) ShuffleBirdfeathers();
    for (int i = 4; i >= 0; i--) {
        const TitleSprite& star = titleSPRITES.star[i];
        const Rect frame = StarFrame(star.frame);
        CopySprite(specPMAP, buildPMAP, nullptr, &frame, &star.rect, &mainRECT, 0, -1, nullptr, nullptr, 0, 0, 0,
                   nullptr);
    }
}

void ShuffleBirdfeathers() {
    const int8_t shuffle = titleSPRITES.shuffle;
    // The last count leaves the body undisturbed; before it the reach falls from 4 to 3 at count
    // 10 and to 2 at count 5.
    if (shuffle == 1) return;
    const int32_t reach = shuffle > 10 ? 4 : shuffle > 5 ? 3 : 2;
    for (int row = 0; row < 20; row++) {
        for (int column = kBodyCells[row].first; column <= kBodyCells[row].last; column++) {
            const auto left = int16_t(kBodyRect.left + 8 * column), top = int16_t(kBodyRect.top + 8 * row);
            const Rect cell{top, left, std::min(int16_t(top + 8), kBodyRect.bottom),
                            std::min(int16_t(left + 8), kBodyRect.right)};
            auto dx = int16_t(RandomOf(reach)), dy = int16_t(RandomOf(reach));
            if (RandomOf(2) == 0) dx = int16_t(-dx);
            if (RandomOf(2) == 0) dy = int16_t(-dy);
            const Rect moved{int16_t(cell.top + dy), int16_t(cell.left + dx), int16_t(cell.bottom + dy),
                             int16_t(cell.right + dx)};
            // The source is the unmoved cell in backPMAP, so offsets do not add up from loop to
            // loop.
            CopyBits(backPMAP, buildPMAP, &cell, &moved, kTransparentMode, nullptr);
        }
    }
}

void AnimateTitleSprites(TitleSounds& sounds, uint32_t loop) {
    // Counting down before StepHead leaves the 7 set by a cry whole until the next call.
    if (titleSPRITES.shuffle > 0) titleSPRITES.shuffle--;
    for (TitleSprite& star : titleSPRITES.star) StepStar(star);
    StepHead(titleSPRITES.head, sounds);
    if (loop % 4 == 0) StepBranch(titleSPRITES.feet);
}
