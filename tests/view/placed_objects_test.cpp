// Rotating objects placed by hand in "Ante Room ll" from the sample sheets
// and layouts: a rope, the swinging blade, the catapult's arm with its bowl,
// the hanging chandelier with its candle flames and a fallen one's wreck,
// the rope winch with its hook and a storm cloud. Golden hashes with and
// without "Smooth Scaling", on both kinds of "Enhanced FPS" frame and with
// the shadow pass; "placed_objects.png" in the build folder shows them.
#include "ante_room_view.h"
#include "quad_fixture.h"

#include "engine/blit/scale_table.h"
#include "engine/sprites/layout.h"
#include "game/core/frame_registry.h"
#include "game/core/game_screen.h"
#include "game/core/pools.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/preferences.h"
#include "game/view/clear_sprites.h"
#include "game/view/free_sprite_drawing.h"
#include "game/view/rotating_objects.h"
#include "game/view/shadow_mode.h"
#include "game/view/shadow_pass.h"
#include "game/objects/swing_alignment.h"
#include "support/placed_free_sprite.h"

namespace {

constexpr int16_t kChandelierWreck = 152;

class PlacedObjects : public AnteRoomView {
protected:
    void SetUp() override {
        AnteRoomView::SetUp();
        UseTrigTables(cosTable, sinTable);
        if (!scaleTABLE) InitScaleTable();  // the scaled candle flames read it
        InitLayouts(frameLIST, &curFrame);
        SetupFrames();
        const std::string graphics = DataPath("RU3 Graphics.ru3data/");
        LoadSheet(&specPMAP, graphics + "Objects/Special Stuff", 640, 480, false);
        LoadSheet(&bknightPMAP, graphics + "Enemies/Black Knight", 640, 480, false);
        LoadSheet(&torchPMAP, graphics + "Objects/Torches", 128, 72, true);
        LoadSheet(&skyStuffPMAP, graphics + "Sky/Sky Stuff", 640, 480, true);
        ASSERT_EQ(CreatePixMap(16, &backPMAP, QuickRect(0, 0, 640, 480), 1, 1, 1), 0);
        const FSRef layouts{DataPath("Resources/Layouts")};
        for (const char* name : {"Special Stuff", "Black Knight", "Torches", "Sky Stuff", "Hero Animations"}) {
            Layout layout;
            CToPStr(name, layout.name);
            ASSERT_TRUE(LoadLayout_PLIST(&layout, nullptr, 0, &layouts)) << name;
        }
        ClearSprites(0);  // no object left from another test
        PlaceRotatingObjects();
        // The blade's own clip cuts it off at the level's row 120.
        const Rect bladeClip = QuickRect(0, 0, 640, 120);
        swingBLADE.SetClip(&bladeClip);
        // The sample sheets have no wreck: it borrows the chandelier's picture.
        chandcrashFRAME[0].rect = chandelierFRAME[0].rect;
        PlaceSprite(LIFT[0].base, kChandelierWreck, bknightPMAP, QuickRect2(100, 368, 160, 48));
        LIFT[0].drawClip = viewRECT;
        PlaceSprite(WINCH.base, 319, specPMAP, QuickRect2(40, 200, 32, 32));
        WINCH.parts[0].drawRect = QuickRect2(48, 232, 16, 80);
        WINCH.drawClip = viewRECT;
        PlaceSprite(CLOUD[0].base, 301, skyStuffPMAP, QuickRect2(500, 100, 64, 64));
        CLOUD[0].base.mask = GetPixMapAlpha(skyStuffPMAP);
        CLOUD[0].color = QuickRGBA16(32, 32, 32, 24);
    }
    void TearDown() override {
        for (FreeSprite* sprite : {&ROPE[0], &swingBLADE, &CATAPULT, &cataBOWL, &CHAND}) *sprite = FreeSprite();
        LIFT[0].base.on = WINCH.base.on = CLOUD[0].base.on = 0;
        PREFS.Defaults();
        fpsInterpolate = 0;
        shadowMode = 0;
        cos360 = sin360 = nullptr;
        for (PixMapHandle* map : {&specPMAP, &bknightPMAP, &torchPMAP, &skyStuffPMAP, &backPMAP}) DestroyPixMap(map);
        AnteRoomView::TearDown();
    }

    void LoadSheet(PixMapHandle* map, const std::string& path, int16_t width, int16_t height, bool alpha) {
        ASSERT_EQ(CreatePixMap2(16, map, QuickRect(0, 0, width, height), 1, 0, 1), 0);
        PlacePNG_Point((path + ".png").c_str(), *map, 0, 0, nullptr);
        if (alpha) PlacePNG_Point((path + " (alpha).png").c_str(), GetPixMapAlpha(*map), 0, 0, nullptr);
    }
    static void PlaceSprite(SpriteBase& base, int16_t action, PixMapHandle sheet, const Rect& at) {
        base.SetFrame(frameLIST[action]);
        base.on = 1;
        base.action = action;
        base.step = 0;
        base.sheet = sheet;
        base.drawRect = at;
    }
    // Every object in the view at (h, 0) over the room, on their shadows
    // when asked: the catapult's and its bowl's drawn by the game view
    // itself, then the shadow pass. moveDelta is put back, as a frame drawn
    // right after a step clears it.
    std::vector<uint16_t> Draw(int16_t h, bool shadows = false) {
        DrawRoom(h, 0);
        const FreeSprite* free[] = {&ROPE[0], &swingBLADE, &CATAPULT, &cataBOWL, &CHAND};
        std::vector<Point> moves;
        for (const FreeSprite* sprite : free) moves.push_back(sprite->moveDelta);
        if (shadows) {
            shadowMode = 1;
            DrawFreeSprite(&CATAPULT, 1);
            DrawFreeSprite(&cataBOWL, 1);
            shadowMode = 0;
            DrawShadows();
        }
        DrawRopes();
        DrawChandelier();
        DrawFreeSprite(&CATAPULT, 1);
        DrawFreeSprite(&cataBOWL, 1);
        DrawRopeWinch();
        DrawClouds();
        for (size_t i = 0; i < moves.size(); i++) const_cast<FreeSprite*>(free[i])->moveDelta = moves[i];
        return ViewPixels();
    }

    int32_t cosTable[360]{}, sinTable[360]{};
};

TEST_F(PlacedObjects, GoldenFramesSmoothAndSharpOnBothKindsOfFrameWithAndWithoutShadows) {
    struct Case {
        uint8_t smooth, interpolate;
        bool shadows;
        uint32_t hash;
    };
    const Case cases[] = {
        {0, 0, false, 2214358115u}, {0, 1, false, 489395713u},  {1, 0, false, 3966324260u},
        {1, 1, false, 2025737115u}, {0, 0, true, 1759833676u},  {0, 1, true, 237023465u},
        {1, 0, true, 2733885074u},  {1, 1, true, 1869653600u},
    };
    for (const Case& c : cases) {
        PREFS.smoothScaling = c.smooth;
        PREFS.spriteShadows = 1;
        fpsInterpolate = c.interpolate;
        const uint32_t hash = Fnv1a(Draw(0, c.shadows));
        EXPECT_EQ(hash, c.hash) << int(c.smooth) << int(c.interpolate) << c.shadows;
        if (!c.smooth && !c.interpolate && c.shadows) SaveView(DataPath("placed_objects.png"));
    }
}

TEST_F(PlacedObjects, TheCandleFlamesStayOnTheirHoldersWhileTheViewScrolls) {
    // The chandelier alone: the picture scrolled by 40 pixels is the same
    // picture moved 40 pixels left.
    for (FreeSprite* sprite : {&ROPE[0], &swingBLADE, &CATAPULT, &cataBOWL}) sprite->active = 0;
    LIFT[0].base.on = WINCH.base.on = CLOUD[0].base.on = 0;
    DrawRoom(0, 0);
    const std::vector<uint16_t> room0 = ViewPixels();
    const std::vector<uint16_t> at0 = Draw(0);
    const std::vector<uint16_t> at40 = Draw(40);
    int flamePixels = 0;
    for (int16_t v = 150; v < 240; v++)
        for (int16_t h = 330; h < 500; h++) {
            const size_t i = size_t(v * kViewW + h);
            if (at0[i] == room0[i]) continue;
            flamePixels++;
            EXPECT_EQ(at40[i - 40], at0[i]) << h << ", " << v;
        }
    EXPECT_GT(flamePixels, 0);
}

TEST_F(PlacedObjects, WhatEachObjectDrawsInWhichPass) {
    PREFS.spriteShadows = 1;
    auto only = [this](auto draw) {
        DrawRoom(0, 0);
        draw();
        return ViewPixels();
    };
    auto shadowOnly = [&only](auto draw) {
        return only([&draw] {
            shadowMode = 1;
            draw();
            shadowMode = 0;
        });
    };
    DrawRoom(0, 0);
    const std::vector<uint16_t> room = ViewPixels();
    LIFT[0].base.on = 0;

    const std::vector<uint16_t> quadAlone = only([] { DrawFreeSprite(&CHAND, 0); });
    EXPECT_NE(only(DrawChandelier), quadAlone) << "a hanging chandelier's candles burn";
    CHAND.state = 2;
    EXPECT_EQ(only(DrawChandelier), quadAlone) << "a falling chandelier has no flames";
    const std::vector<uint16_t> fallingShadow = shadowOnly(DrawChandelier);
    CHAND.state = 0;
    EXPECT_EQ(shadowOnly(DrawChandelier), fallingShadow) << "no flames in the shadow pass";
    EXPECT_NE(fallingShadow, room);

    PREFS.spriteShadows = 0;
    const FreeSprite before = CHAND;
    EXPECT_EQ(shadowOnly([] { DrawFreeSprite(&CHAND, 1); }), room) << "shadows off: nothing drawn";
    EXPECT_EQ(CHAND.moveDelta, before.moveDelta);
    EXPECT_EQ(CHAND.drawRect.drawVertex[0].h, before.drawRect.drawVertex[0].h) << "nor the sprite touched";
    PREFS.spriteShadows = 1;

    // The winch's body lies above its hook: once lowered only the hook is
    // drawn, and in the shadow pass only the hook's silhouette.
    auto bodyDrawn = [](const std::vector<uint16_t>& drawn, const std::vector<uint16_t>& under) {
        for (int16_t v = 200; v < 232; v++)
            for (int16_t h = 40; h < 72; h++)
                if (drawn[size_t(v * kViewW + h)] != under[size_t(v * kViewW + h)]) return true;
        return false;
    };
    EXPECT_TRUE(bodyDrawn(only(DrawRopeWinch), room));
    EXPECT_FALSE(bodyDrawn(shadowOnly(DrawRopeWinch), room));
    WINCH.byteU = 1;  // held: lowered to its last frame
    const std::vector<uint16_t> lowered = only(DrawRopeWinch);
    EXPECT_FALSE(bodyDrawn(lowered, room));
    EXPECT_NE(lowered, room) << "the hook is still drawn";
    WINCH.byteU = 0;
}

TEST_F(PlacedObjects, TheHeroSwingingOnARopeHangsFromItsAdvancedAngle) {
    PlaceFreeSprite(&ROPE[1], ropeFRAME[0], specPMAP, 300, 40, 30);  // last turned from 22: drawn at 34
    const SpriteBase savedBase = HERO.base;
    const int8_t savedFacing = HERO.facing;
    HERO.base.SetFrame(frameLIST[175]);
    HERO.base.on = 1;
    HERO.base.action = 175;  // swinging
    HERO.base.step = 0;
    HERO.facing = 1;
    HERO.heroLong = 1;  // on rope 1
    HERO.base.rect = QuickRect2(10, 10, 20, 40);
    const Rect heroRect = HERO.base.rect;

    FreeSprite ahead = ROPE[1];
    RotateFreeRect(&ahead.rect, int16_t(34));
    AlignHeroToSwing(&ahead);
    HERO.SetDrawRect();
    const Rect expected = HERO.base.drawRect;
    AlignHeroToSwing(&ROPE[1]);
    HERO.SetDrawRect();
    EXPECT_NE(HERO.base.drawRect, expected) << "the rope's own angle would hang him elsewhere";

    HERO.base.rect = heroRect;
    fpsInterpolate = 0;
    DrawFreeSprite(&ROPE[1], 1);
    EXPECT_EQ(HERO.base.drawRect, expected);
    EXPECT_EQ(HERO.base.rect, heroRect);
    EXPECT_EQ(ROPE[1].rect.angle, 30.0f);
    ROPE[1] = FreeSprite();
    HERO.base = savedBase;
    HERO.facing = savedFacing;
    HERO.heroLong = 0;
}

}  // namespace
