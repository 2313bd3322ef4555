/*
 * Carries a shelved book through waiting, shaking, falling and fading, one step a call, for the
 * pest under the cursor. StateT separates the waiting from what follows, TimerB counts the shake
 * down, and once it is zero the frame in base.step chooses between Fall and Fade.
 */
#include "game/enemies/pests/books.h"

#include "engine/app/random.h"
#include "engine/math/geometry.h"
#include "engine/sprites/level_view.h"
#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/core/sprite_motion.h"
#include "game/core/sprite_moves.h"
#include "game/enemies/enemy_off.h"
#include "game/enemies/pests/pest_base.h"
#include "game/herofile/hero_file.h"
#include "platform/toolkit/rects.h"

// A book's frames: 0 or 1 on the shelf, 2 falling, 3 landed.
namespace {
constexpr int16_t kShakeSteps = 4;
constexpr int8_t kFalling = 2, kLanded = 3;
constexpr int32_t kFallStep = 2, kFastestFall = 23;

void Wait(SpriteVT& book) {
    if (!RectsOverlap(HERO.base.rect, pest::Extra(book))) return;
    const int32_t skill = heroFILE.SkillLevel();
    // Skill 0 draws from 300 and skill 3 from 15, so the higher the skill, the sooner a book in
    // reach of the hero comes loose.
    if (RandomOfIn("MovePests", 300 - skill*95) != 0) return;
    pest::TimerB(book) = kShakeSteps;
    pest::StateT(book) = 1;
    book.facing = 1;
}

void Fall(SpriteVT& book) {
    // The limit is tested before the addition, so a fall that began at 0 gains its last 2 at speed
    // 22 and stays at 24.
    if (book.speedV <= kFastestFall) book.speedV += kFallStep;
    if (MoveSprite_V(&book, 0, 1)) {
        PlaySound_RU3(&stepSND[2], NextChanRU3(), &book.base.drawRect, 255, 60, 0);
        book.base.step = kLanded;
        PlacePest(book, PestPlace::kBottom);
    }
    OffsetSprite_VT(book, int16_t(book.speedH), 0);
}

void Fade(SpriteVT& book) {
    // Alpha drops by one a step, so a book at 255 needs 255 steps to vanish and is switched off on
    // the next.
    if (pest::TimerB(book) != 0) pest::TimerB(book)--;
    else if (book.color.alpha != 0) book.color.alpha--;
    else EnemyOff(&book);
}
}  // namespace

void MoveBook() {
    SpriteVT& book = CurrentPest();
    if (pest::StateT(book) == 0) {
        Wait(book);
        return;
    }
    if (pest::TimerB(book) != 0) {
        pest::TimerB(book)--;
        OffsetSprite_VT(book, book.facing, 0);
        // The shifts run +1, -1, +1, -1 over the four shake steps, which leaves the book where it
        // stood before it falls.
        book.facing = int8_t(-book.facing);
        if (pest::TimerB(book) == 0) {
            book.base.step = kFalling;
            PlacePest(book, PestPlace::kBottom);
        }
        return;
    }
    if (book.base.step == kFalling) Fall(book);
    else if (book.base.step == kLanded) Fade(book);
}
