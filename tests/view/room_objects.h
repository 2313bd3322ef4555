// "Ante Room ll" with the sample sheets and layouts of the room's objects
// loaded as the game screen loads them, made-up colour tables in place of
// the game's, and a way to put an object into a pool at a place of the
// level; Compose draws the whole game view.
#pragma once

#include <string>
#include <vector>

#include "ante_room_view.h"
#include "engine/blit/scale_table.h"
#include "engine/sprites/layout.h"
#include "game/core/frame_registry.h"
#include "game/core/game_screen.h"
#include "game/core/game_view.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/levels/shadow_table.h"
#include "game/screens/preferences.h"
#include "game/view/clear_sprites.h"

class RoomObjects : public AnteRoomView {
protected:
    void SetUp() override {
        savedView = viewRECT;
        AnteRoomView::SetUp();
        if (!scaleTABLE) InitScaleTable();
        InitLayouts(frameLIST, &curFrame);
        SetupFrames();
        struct Sheet {
            PixMapHandle* map;
            const char* path;
            const char* layout;
            bool alpha;
        };
        const Sheet sheets[] = {
            {&enemyPMAP, "Enemies/Enemies", "Enemies", true},
            {&otherPMAP, "Objects/Other Stuff", "Other Stuff", true},
            {&specPMAP, "Objects/Special Stuff", "Special Stuff", true},
            {&skyStuffPMAP, "Sky/Sky Stuff", "Sky Stuff", true},
            {&bknightPMAP, "Enemies/Black Knight", "Black Knight", true},
            {&heroPMAP, "Hero/Hero Animations", "Hero Animations", false},
        };
        for (const Sheet& sheet : sheets)
            ASSERT_NO_FATAL_FAILURE(LoadSheet(sheet.map, sheet.path, sheet.layout, sheet.alpha));
        for (PixMapHandle* map : {&backPMAP, &savePMAP})
            ASSERT_EQ(CreatePixMap(16, map, QuickRect(0, 0, 640, 480), 1, 1, 1), 0);
        // Tables of their own colour: stone gray, fire red, the snakes'
        // green; the shadow table darkens to half under every pixel.
        MakeTable(&stoneTABLE, 0x4210);
        MakeTable(&fireTABLE, 0x7C40);
        MakeTable(&medusaTABLE, 0x03E0);
        shadows.assign(0x8000, uint16_t(0x8000 | 16));
        shadTABLE = shadows.data();
        SetRectsRgns();  // the barrier's picture among them
        ClearSprites(0);
    }
    void TearDown() override {
        ClearSprites(0);
        for (PixMapHandle& sheet : ownSheets) DestroyPixMap(&sheet);
        for (uint16_t** table : {&stoneTABLE, &fireTABLE, &medusaTABLE, &shadTABLE}) *table = nullptr;
        PREFS.Defaults();
        fpsInterpolate = 0;
        for (PixMapHandle* map : {&enemyPMAP, &otherPMAP, &specPMAP, &skyStuffPMAP, &bknightPMAP, &heroPMAP,
                                  &backPMAP, &savePMAP})
            DestroyPixMap(map);
        AnteRoomView::TearDown();
        viewRECT = savedView;  // as the other tests found it
    }

    // A sheet of the graphics package (with its alpha plane) in a new 640 x
    // 480 map, its frames given by its layout.
    void LoadSheet(PixMapHandle* map, const char* path, const char* layoutName, bool alpha) {
        const std::string file = DataPath("RU3 Graphics.ru3data/") + path;
        ASSERT_EQ(CreatePixMap2(16, map, QuickRect(0, 0, 640, 480), 1, 0, 1), 0);
        PlacePNG_Point((file + ".png").c_str(), *map, 0, 0, nullptr);
        if (alpha) {
            PlacePNG_Point((file + " (alpha).png").c_str(), GetPixMapAlpha(*map), 0, 0, nullptr);
            Convert8BitTo5Bit(GetPixMapAlpha(*map), nullptr);
        }
        const FSRef layouts{DataPath("Resources/Layouts")};
        Layout layout;
        CToPStr(layoutName, layout.name);
        ASSERT_TRUE(LoadLayout_PLIST(&layout, *map, 0, &layouts)) << layoutName;
    }
    // A sheet of an object that brings its own, as a boss's placer lends it
    // one; given back at the end of the test.
    PixMapHandle OwnSheet(const char* path, const char* layoutName, bool alpha) {
        ownSheets.push_back(nullptr);
        LoadSheet(&ownSheets.back(), path, layoutName, alpha);
        return ownSheets.back();
    }

    void MakeTable(uint16_t** table, uint16_t colour) {
        tables.emplace_back(0x8000, colour);
        *table = tables.back().data();
    }

    // The sprite reset, on, showing frame `step` of the action's frames with
    // its top left at (h, v) of the level, clipped to the level.
    static SpriteVT& Place(SpriteVT& sprite, int16_t action, int8_t step, int16_t h, int16_t v) {
        sprite.Reset();
        Put(sprite.base, action, step, h, v);
        sprite.ResetClip();
        return sprite;
    }
    // A sprite's or part's frame and place, and on.
    static void Put(SpriteBase& base, int16_t action, int8_t step, int16_t h, int16_t v) {
        base.SetFrame(frameLIST[action]);
        base.action = action;
        base.step = step;
        const Rect& frame = frameLIST[action][step].rect;
        base.rect = QuickRect2(h, v, int16_t(frame.right - frame.left), int16_t(frame.bottom - frame.top));
        base.on = 1;
    }

    // The whole game view with the view at the room's top left.
    std::vector<uint16_t> Compose(bool shadows) {
        PREFS.spriteShadows = shadows ? 1 : 0;
        mainLEVEL.SetXY(0, 0);
        DrawGameView();
        return ViewPixels();
    }

    std::vector<std::vector<uint16_t>> tables;
    std::vector<PixMapHandle> ownSheets;
    std::vector<uint16_t> shadows;
    Rect savedView{};
};
