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

// A book's fields: triggered -> byteT;  shake steps left -> shortB;  the
// trigger zone -> rect1;  the frames: 0 or 1 on the shelf, 2 falling, 3
// landed.
namespace {
constexpr int16_t kShakeSteps = 4;
constexpr int8_t kFalling = 2, kLanded = 3;
constexpr int32_t kFallStep = 2, kFastestFall = 23;

void Wait(SpriteVT& book) {
    if (!RectsOverlap(HERO.base.rect, book.rect1)) return;
    const int32_t skill = heroFILE.SkillLevel();
    if (RandomOfIn("MovePests", 300 - skill*95) != 0) return;
    book.shortB = kShakeSteps;
    book.byteT = 1;
    book.facing = 1;
}

void Fall(SpriteVT& book) {
    if (book.speedV <= kFastestFall) book.speedV += kFallStep;
    if (MoveSprite_V(&book, 0, 1)) {
        PlaySound_RU3(&stepSND[2], NextChanRU3(), &book.base.drawRect, 255, 60, 0);
        book.base.step = kLanded;
        PlacePest(book, PestPlace::kBottom);
    }
    OffsetSprite_VT(book, int16_t(book.speedH), 0);
}

void Fade(SpriteVT& book) {
    if (book.shortB != 0) book.shortB--;
    else if (book.color.alpha != 0) book.color.alpha--;
    else EnemyOff(&book);
}
}  // namespace

void MoveBook() {
    SpriteVT& book = CurrentPest();
    if (book.byteT == 0) {
        Wait(book);
        return;
    }
    if (book.shortB != 0) {
        book.shortB--;
        OffsetSprite_VT(book, book.facing, 0);
        book.facing = int8_t(-book.facing);
        if (book.shortB == 0) {
            book.base.step = kFalling;
            PlacePest(book, PestPlace::kBottom);
        }
        return;
    }
    if (book.base.step == kFalling) Fall(book);
    else if (book.base.step == kLanded) Fade(book);
}
