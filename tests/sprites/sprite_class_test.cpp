/*
 * Exercises the global chain that sprites join when constructed and leave when destroyed, and what
 * assignment, Reset and SetFrame change in one sprite. The chain lives in firstSPRITE, lastSPRITE,
 * curSPRITE and numSPRITES, so a sprite left alive by one test would show up in the next; the
 * tests therefore keep their sprites in local variables. SetSpriteOldRects walks that chain and
 * must pick exactly the sprites that are on, whether or not their flags also keep a bit in a
 * shared word.
 */
#include "engine/sprites/sprite_class.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/sprites/frame.h"

namespace {

// The sprites of the chain, walked from the first.
std::vector<SpriteClass*> Chain() {
    std::vector<SpriteClass*> sprites;
    for (SpriteClass* s = firstSPRITE; s; s = s->nextSprite) {
        sprites.push_back(s);
        // Without this limit a looped chain would hang the test; with it the overlong list simply
        // fails the comparison.
        if (sprites.size() > 10000) break;  // a loop in the chain
    }
    return sprites;
}

TEST(SpriteChain, SpritesJoinInConstructionOrderAndLeaveWhenDestroyed) {
    // The exact counts below hold only if no sprite is alive yet.
    ASSERT_EQ(firstSPRITE, nullptr);
    {
        SpriteClass first;
        EXPECT_EQ(firstSPRITE, &first);
        EXPECT_EQ(first.prevSprite, nullptr);
        SpriteClass second, third;
        EXPECT_EQ(Chain(), (std::vector<SpriteClass*>{&first, &second, &third}));
        EXPECT_EQ(third.prevSprite, &second);
        EXPECT_EQ(lastSPRITE, &third);
        EXPECT_EQ(curSPRITE, &third);
        EXPECT_EQ(numSPRITES, 3);
        EXPECT_EQ(first.type, -1);
        EXPECT_EQ(first.parts.Size(), 4u);

        // Held by pointer so it can be destroyed before the sprite built after it, which takes it
        // from the middle of the chain and not from its end.
        auto middle = std::make_unique<SpriteClass>();
        SpriteClass fifth;
        middle.reset();
        EXPECT_EQ(Chain(), (std::vector<SpriteClass*>{&first, &second, &third, &fifth}));
        // Both directions are checked: Chain() follows the next links only, so a stale back link
        // would not show there.
        EXPECT_EQ(fifth.prevSprite, &third);
    }
    EXPECT_EQ(firstSPRITE, nullptr);
    EXPECT_EQ(lastSPRITE, nullptr);
    EXPECT_EQ(numSPRITES, 0);
}

TEST(SpriteChain, AssignmentCopiesEverythingButTheChainLinks) {
    // The order of declaration is the order in the chain. It gives snapshot a neighbour on either
    // side, so copied links would be noticed.
    SpriteClass hero, other, snapshot, last;
    Frame frames[2];
    hero.base.SetFrame(frames);
    hero.base.rect = Rect{10, 20, 30, 40};
    hero.byteP = 1;
    hero.shortG = 3;
    hero.longN = -7;
    hero.type = 9;
    hero.parts[2].on = 1;
    hero.parts[2].rect = Rect{1, 2, 3, 4};

    snapshot = hero;
    EXPECT_EQ(snapshot.base.rect, hero.base.rect);
    EXPECT_EQ(snapshot.base.frameArray.first, frames);
    EXPECT_EQ(snapshot.byteP, 1);
    EXPECT_EQ(snapshot.shortG, 3);
    EXPECT_EQ(snapshot.longN, -7);
    EXPECT_EQ(snapshot.type, 9);
    EXPECT_EQ(snapshot.parts[2].rect, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(snapshot.prevSprite, &other);
    EXPECT_EQ(snapshot.nextSprite, &last);

    hero.base.rect = Rect{};
    // Copying back restores the saved state, and hero stays first in the chain although snapshot
    // is third.
    hero = snapshot;
    EXPECT_EQ(hero.base.rect, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(Chain(), (std::vector<SpriteClass*>{&hero, &other, &snapshot, &last}));
}

TEST(SpriteChain, ResetGivesTheStartValuesAndKeepsTypeLinksAndFrameArray) {
    SpriteClass before, sprite, after;
    Frame frames[3];
    frames[0].SetArraySize(3);
    sprite.base.SetFrame(frames);
    sprite.type = 4;
    sprite.base.on = 1;
    // The fields get values other than their start values, so that one missed by Reset would show.
    sprite.base.rect = sprite.realRect = sprite.clipRect = Rect{1, 1, 9, 9};
    sprite.level = sprite.byteV = sprite.generator = 5;
    sprite.animDir = -1;
    sprite.scale = sprite.longN = sprite.shortI = 77;
    sprite.color.red = 3;
    sprite.parts[1].on = 1;

    sprite.Reset();
    EXPECT_EQ(sprite.type, 4);
    EXPECT_EQ(sprite.prevSprite, &before);
    EXPECT_EQ(sprite.nextSprite, &after);
    EXPECT_EQ(sprite.base.frameArray.first, frames);
    EXPECT_EQ(sprite.base.frameArray.count, 3);
    // The sprite has no current frames after Reset, although the array it came from is still
    // remembered in frameArray.
    EXPECT_EQ(sprite.base.frames, nullptr);
    EXPECT_EQ(sprite.base.on, 0);
    for (const Rect& r :
         {sprite.base.rect, sprite.realRect, sprite.clipRect, sprite.drawClip, sprite.oldRect})
        EXPECT_EQ(r, Rect{});
    // The start values are not all zero: level is 24, generator -1, scale 0x10000 and red 32.
    // Clearing the memory would not do in place of Reset.
    EXPECT_EQ(sprite.level, 24);
    EXPECT_EQ(sprite.animDir, 1);
    EXPECT_EQ(sprite.byteV, 0);
    EXPECT_EQ(sprite.generator, -1);
    EXPECT_EQ(sprite.scale, 0x10000);
    EXPECT_EQ(sprite.longN, 0);
    EXPECT_EQ(sprite.shortI, 0);
    EXPECT_EQ(sprite.color.red, 32);
    EXPECT_EQ(sprite.parts[1].on, 0);
}

TEST(SpriteBase, GetFrameAnswersOnlyForStepsInsideTheArray) {
    Frame frames[4];
    SpriteBase sprite;
    EXPECT_EQ(sprite.GetFrame(0), nullptr);  // no current array

    frames[0].SetArraySize(4);
    sprite.SetFrame(frames);
    struct Case {
        int8_t arraySize;
        int16_t step;
        bool found;
    };
    // An array size of 0 counts as a single frame: step 0 is found and step 1 is not.
    const Case cases[] = {{4, 0, true}, {4, 3, true},  {4, 4, false}, {4, -1, false},
                          {1, 0, true}, {1, 1, false}, {0, 0, true},  {0, 1, false}};
    for (const Case& c : cases) {
        // The size is changed after SetFrame, so GetFrame has to take it from the first frame at
        // each call and not from the count of 4 noted earlier.
        frames[0].arraySize = c.arraySize;
        EXPECT_EQ(sprite.GetFrame(c.step), c.found ? &frames[c.step] : nullptr)
            << int(c.arraySize) << " " << c.step;
    }
    // A layout's two-dimensional array: 2 rows of 2 frames, all four found.
    frames[0].arraySize = 2;
    // With a second dimension the limit is the product, 2 * 2 = 4, so step 3 is the last one
    // found.
    frames[0].arraySize2 = 2;
    EXPECT_EQ(sprite.GetFrame(3), &frames[3]);
    EXPECT_EQ(sprite.GetFrame(4), nullptr);
}

TEST(SpriteBase, SetFrameTakesTheArrayAndTheSheetWhereTheFrameHasOne) {
    Frame frames[2];
    frames[0].SetArraySize(2);
    // These handles are made-up addresses that point at no pixel map; they serve only to be
    // compared.
    PixMapHandle sheet = reinterpret_cast<PixMapHandle>(0x1000), own = reinterpret_cast<PixMapHandle>(0x2000);
    SpriteBase sprite;
    sprite.sheet = own;
    sprite.SetFrame(frames);
    EXPECT_EQ(sprite.frames, frames);
    EXPECT_EQ(sprite.frameArray.count, 2);
    // A frame without a sheet leaves the sprite's own in place.
    EXPECT_EQ(sprite.sheet, own);

    frames[0].sheet = sheet;
    sprite.SetFrame(frames);
    EXPECT_EQ(sprite.sheet, sheet);
    // A null frame is ignored, and the current array stays.
    sprite.SetFrame(nullptr);
    EXPECT_EQ(sprite.frames, frames);
}

TEST(SpriteChain, OldRectanglesAreTakenForSpritesThatAreOn) {
    SpriteClass on, off;
    on.base.on = 1;
    on.base.rect = off.base.rect = Rect{5, 6, 7, 8};
    SetSpriteOldRects();
    EXPECT_EQ(on.oldRect, (Rect{5, 6, 7, 8}));
    EXPECT_EQ(off.oldRect, Rect{});
    // The pass leaves no current sprite behind, so code that needs curSPRITE must set it again
    // afterwards.
    EXPECT_EQ(curSPRITE, nullptr);
}

// Sprites whose flags keep bits in words (as a pool's do) and sprites whose
// flags keep none, changed in every way between the passes: each pass
// takes the old rectangle of exactly the sprites that are on.
TEST(SpriteChain, OldRectanglesFollowEveryChangeOfFlagsBitsAndChain) {
    // Declared before the sprites, so the words outlive the flags that point into them.
    uint64_t words[2]{};
    std::vector<std::unique_ptr<SpriteClass>> sprites;
    for (int n = 0; n < 100; n++) sprites.push_back(std::make_unique<SpriteClass>());
    // Sprites 0 to 63 use the first word and 64 to 89 use bits 0 to 25 of the second. The last ten
    // keep no bit.
    for (int n = 0; n < 90; n++) sprites[size_t(n)]->base.on.Mirror(&words[n / 64], uint8_t(n % 64));
    for (int n = 0; n < 100; n++) sprites[size_t(n)]->base.on = n % 3 == 0;

    int pass = 0;
    const auto check = [&](const char* after) {
        pass++;
        std::vector<Rect> before;
        for (SpriteClass* s : Chain()) {
            // Pass number and place make each rectangle unique, so an old rectangle left from an
            // earlier pass cannot match by chance.
            s->base.rect = Rect{int16_t(pass), int16_t(before.size()), 0, 0};
            before.push_back(s->oldRect);
        }
        SetSpriteOldRects();
        size_t i = 0;
        for (SpriteClass* s : Chain()) {
            // A sprite that is off must still have the old rectangle it had before the pass.
            EXPECT_EQ(s->oldRect, s->base.on ? s->base.rect : before[i]) << "sprite " << i << " after " << after;
            i++;
        }
    };
    // References to the sprites themselves stay valid when the vector grows, because it moves only
    // the pointers. Sprite 70 has a bit in a word and sprite 95 has none.
    SpriteClass& keeping = *sprites[70];
    SpriteClass& reading = *sprites[95];
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"nothing", [] {}},
        {"flags turned on and off", [&] {
             for (int n = 0; n < 100; n += 7) sprites[size_t(n)]->base.on = !sprites[size_t(n)]->base.on;
         }},
        {"a sprite copied over another", [&] { keeping = reading; }},
        {"a new sprite joining", [&] {
             sprites.push_back(std::make_unique<SpriteClass>());
             sprites.back()->base.on = 1;
         }},
        {"a sprite leaving", [&] { sprites[3].reset(); }},
        {"a flag given a bit", [&] { reading.base.on.Mirror(&words[1], 40); }},
        {"a flag given a bit another flag keeps", [&] {
             // Bit 20 of the second word already belongs to sprite 84 (84 - 64 = 20). With 84 off
             // and 80 on, the one bit cannot speak for both, yet each sprite must be treated by
             // its own flag.
             sprites[80]->base.on.Mirror(&words[1], 20);
             sprites[84]->base.on = 0;
             sprites[80]->base.on = 1;
         }},
    };
    for (const auto& c : changes) {
        // The changes pile up: each one starts from the state the earlier ones left.
        c.change();
        check(c.what);
    }
}

TEST(SpriteClass, CalcFlipHAndSetClip) {
    SpriteClass sprite;
    sprite.facing = -1;
    EXPECT_EQ(sprite.CalcFlipH(), 1);
    sprite.facing = 1;
    EXPECT_EQ(sprite.CalcFlipH(), 0);
    EXPECT_EQ(sprite.base.flipH, 0);

    // A null rectangle is accepted and stands for an empty clip.
    sprite.SetClip(nullptr);
    EXPECT_EQ(sprite.clipRect, Rect{});
    const Rect clip{1, 2, 3, 4};
    sprite.SetClip(&clip);
    EXPECT_EQ(sprite.clipRect, clip);
}

}  // namespace
