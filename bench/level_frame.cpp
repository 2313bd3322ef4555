// A whole game frame of the sample room "Ante Room ll" composed in software:
// layers 0 to 7 into the 640 x 440 view of a 640 x 480 build map, the cache
// up to layer 4 over the day sky of "Castle Sky" (through the game's back
// procedures), 100 sprites behind the cached layers and 50 shadows on the
// room's surfaces with holes cut by mask layers, all through
// Level::CopyTempSpriteRGB. Three motions: a still view, a view scrolling
// one pixel a frame, and a view jumping between two far places (every tile
// re-composed). Then the game's own picture of that room: DrawGameView
// after the program's start-up on the sample data (the game window needs a
// display: run it under xvfb-run), the room opened afresh by the scenario
// harness for each benchmark, so that each starts from the same state
// whatever ran before it; and that picture with the free sprites
// placed in the room and 120 sprites drawn through the game's draw wrappers
// over their shadows, with "Smooth Scaling" off and on; and a busy room:
// 150 objects of the pools (tints, lookup tables, glows, alpha planes), 500
// sparks and the shadow pass; and the view of a story scene, under the
// letterbox's bands. And the sky of that room at dusk: a full
// update (both pictures and their alpha planes blended into the composed
// sky) and the cheap one a game step makes when the fade rises one level.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/core/application.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "engine/levels/setup_sky_map.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "engine/text/string_classes.h"
#include "game/core/action_numbers.h"
#include "game/core/cipher_keys.h"
#include "game/core/frame_registry.h"
#include "game/core/globals.h"
#include "game/core/lookup_tables.h"
#include "game/core/pools.h"
#include "game/core/view_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/core/game_state.h"
#include "game/core/game_view.h"
#include "game/levels/back_procedures.h"
#include "game/screens/preferences.h"
#include "game/screens/story_text.h"
#include "game/view/shadow_mode.h"
#include "game/view/day_night.h"
#include "game/view/sprite_draw_wrappers.h"
#include "support/build_folder.h"
#include "support/game_harness.h"
#include "tests/support/placed_free_sprite.h"

namespace {

constexpr int16_t kViewW = 640, kViewH = 440, kSprite = 32;
constexpr int kSprites = 100, kShadows = 50;
constexpr uint32_t kMaskLayers = 1u << 5 | 1u << 6;  // the layers whose mask tiles keep shadows off
const std::string kPackage = BuildFolder() + "/RU3 Levels.ru3levels";

struct Placed {
    int16_t h, v;  // level pixels
};

// The room loaded with its sets, sky and mask tiles, a sprite sheet with
// a round sprite and its alpha, and the places of the sprites and shadows.
class Room {
public:
    Room() {
        InitPixMaps();
        APPL.buildDepth = 16;
        CToPStr(kBuiltInCryptKey, builtInCryptKEY);
        package = FileClassOfPath(kPackage);
        level.SetupFolders(&package, nullptr);
        level.AddAssemblyPieceSet("Basic Assembly");
        // As many pool pixel maps for the room's piece sets as the program makes.
        for (int i = 0; i < 10; i++) level.NewPixMap(640, 480, 1);
        for (PixMapHandle& map : sky) CreatePixMap2(16, &map, QuickRect(0, 0, 640, 480), 1, 0, 1);
        for (int i = 0; i < kSkyPictures; i++) level.skyMap.pictMap[i] = sky[i];
        CreatePixMap(16, &build, QuickRect(0, 0, 640, 480), 1, 1, 1);
        CreatePixMap(8, &masks, QuickRect(0, 0, 640, 480), 1, 0, 1);
        imagePARAMS.reportMissing = 0;
        PlacePNG_Point((kPackage + "/Piece Masks (indexed).png").c_str(), masks, 0, 0, nullptr);

        FileClass file;
        level.SetCryptKey(builtInCryptKEY);
        loaded = FindFile(&file, "Ante Room ll.plist", &package) == 0 && level.Load(&file, 1, 1) == 0;
        if (!loaded) return;
        SetupSkyMap(&level, BackProc_Clip, BackProc_NoClip);
        level.tempLayer = 4;
        level.clearTempTiles = 1;
        shadows.resize(32768);
        for (uint32_t s = 0; s < shadows.size(); s++) shadows[s] = uint16_t(0x8000 | 16);
        level.transTable = reinterpret_cast<const uint8_t*>(shadows.data());
        const Rect view = {0, 0, kViewH, kViewW};
        level.SetDestRect(&view);
        level.SetDestPmap(build);
        level.SetInfoPmap(0, masks);
        level.SetBackPmap(sky[0]);
        level.PrepareTempPmap(1);

        MakeSprite();
        for (uint16_t& entry : holes) entry = 0x7FFF;
        for (int value = 128; value < 256; value++) holes[value] = 0;
        uint32_t seed = 12345;
        auto next = [&seed](int32_t range) {
            seed = seed * 1103515245u + 12345u;
            return int16_t((seed >> 8) % uint32_t(range));
        };
        const int32_t width = level.levelRect.right - kSprite, height = level.levelRect.bottom - kSprite;
        for (Placed& p : sprites) p = {next(width), next(height)};
        for (Placed& p : shadowPlaces) p = {next(width), next(height)};
    }
    ~Room() {
        level.Dispose();
        for (PixMapHandle& map : sky) DestroyPixMap(&map);
        for (PixMapHandle* map : {&build, &masks, &sheet}) DestroyPixMap(map);
    }

    // One frame at the view: the layers, with the sprites and shadows drawn
    // after the cached layer as the game's renderer does.
    void Frame(int16_t h, int16_t v) {
        level.SetXY(h, v);
        const Rect from = QuickRect(0, 0, kSprite, kSprite);
        const Rect view = level.destRect;
        for (int16_t layer = 0; layer <= 7; layer++) {
            level.Draw(layer);
            if (layer != level.tempLayer) continue;
            for (const Placed& p : sprites) Draw(p, from, view, 1, -1, nullptr, 0);
            for (const Placed& p : shadowPlaces) Draw(p, from, view, 17, 0, shadowLevels, kMaskLayers);
        }
    }

    bool loaded = false;

private:
    void Draw(const Placed& p, const Rect& from, const Rect& view, int32_t mode, int32_t colorIndex,
              const RGBAColor16* levels, uint32_t layerMask) {
        const Rect onto = QuickRect2(int16_t(p.h - level.viewH), int16_t(p.v - level.viewV), kSprite, kSprite);
        level.CopyTempSpriteRGB({.sprite = {.srcPmap = sheet, .dstPmap = build, .srcRect = &from, .dstRect = &onto,
                                            .clipRect = &view},
                                 .mode = mode,
                                 .colorIndex = colorIndex,
                                 .levels = levels,
                                 .alphaPmap = GetPixMapAlpha(sheet)},
                                layerMask, holes, 0);
    }

    // A disc with a soft alpha edge on a transparent square.
    void MakeSprite() {
        CreatePixMap2(16, &sheet, QuickRect(0, 0, kSprite, kSprite), 1, 0, 1);
        PixMapHandle alpha = GetPixMapAlpha(sheet);
        for (int v = 0; v < kSprite; v++)
            for (int h = 0; h < kSprite; h++) {
                const int dh = h - kSprite / 2, dv = v - kSprite / 2, d2 = dh * dh + dv * dv;
                auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>((*sheet)->baseAddr) +
                                                        v * PixMapStride(*sheet));
                row[h] = d2 < 15 * 15 ? uint16_t(0x2D6B + v) : 0x7FFF;
                static_cast<uint8_t*>((*alpha)->baseAddr)[v * PixMapStride(*alpha) + h] = d2 < 12 * 12 ? 32 : 16;
            }
    }

    FileClass package;
    Level level;
    PixMapHandle sky[kSkyPictures]{};
    PixMapHandle build = nullptr, masks = nullptr, sheet = nullptr;
    std::vector<uint16_t> shadows;
    uint16_t holes[256]{};
    QuickRGBA16 shadowLevels{32, 32, 32, 16};
    Placed sprites[kSprites]{};
    Placed shadowPlaces[kShadows]{};
};

Room& TheRoom() {
    static Room room;
    return room;
}

void StillView(benchmark::State& state) {
    Room& room = TheRoom();
    if (!room.loaded) return state.SkipWithError("the sample room did not load");
    for (auto _ : state) room.Frame(300, 0);
}

void OnePixelScroll(benchmark::State& state) {
    Room& room = TheRoom();
    if (!room.loaded) return state.SkipWithError("the sample room did not load");
    int16_t h = 0;
    for (auto _ : state) {
        room.Frame(h, 4);
        h = int16_t(h == 640 ? 0 : h + 1);
    }
}

void Jump(benchmark::State& state) {
    Room& room = TheRoom();
    if (!room.loaded) return state.SkipWithError("the sample room did not load");
    bool far = false;
    for (auto _ : state) {
        room.Frame(far ? 640 : 0, far ? 8 : 0);
        far = !far;
    }
}

// The game screen opened afresh on the room with the hero at its start and
// the game's settings pinned; false, with the benchmark skipped, when it
// cannot open.
bool GameOpenOnTheRoom(benchmark::State& state, GameHarness& game) {
    if (!GameHarness::Start()) {
        state.SkipWithError("no display: run under xvfb-run");
        return false;
    }
    game.OpenLevel("Ante Room ll");
    if (gameOVER) state.SkipWithError("the game did not open \"Ante Room ll\"");
    return !gameOVER;
}

// The view composed as every frame does; the hero and the camera stay
// still.
void GameView(benchmark::State& state) {
    GameHarness game;
    if (!GameOpenOnTheRoom(state, game)) return;
    for (auto _ : state) DrawGameView();
}

constexpr int kWrappedSprites = 120;

// Two ropes, the blade, the catapult with its bowl and the chandelier with
// its candles, placed in the room once.
void PlaceFreeSprites() {
    PlaceRotatingObjects();
    PlaceFreeSprite(&ROPE[1], ropeFRAME[0], specPMAP, 260, 40, 350);
}

// The view with the free sprites and 120 guards' frames over their
// shadows: a third tinted by colour levels, a third recoloured through a
// lookup table, a third blended by the sheet's alpha plane. Argument:
// "Smooth Scaling".
void ObjectsOnShadows(benchmark::State& state) {
    GameHarness game;
    if (!GameOpenOnTheRoom(state, game)) return;
    PlaceFreeSprites();
    PREFS.spriteShadows = 1;
    PREFS.smoothScaling = uint8_t(state.range(0));
    struct Wrapped {
        Rect at;
        const Rect* frame;
    };
    std::vector<Wrapped> sprites;
    uint32_t seed = 2024;
    auto next = [&seed](int32_t range) {
        seed = seed * 1103515245u + 12345u;
        return int16_t((seed >> 8) % uint32_t(range));
    };
    for (int i = 0; i < kWrappedSprites; i++) {
        const Rect& frame = guardwalkFRAME[i % 8].rect;
        const auto width = int16_t(frame.right - frame.left), height = int16_t(frame.bottom - frame.top);
        sprites.push_back({QuickRect2(next(640 - width), next(440 - height), width, height), &frame});
    }
    QuickRGBA16 tint{40, 28, 24, 32}, faded{32, 32, 32, 24};
    PixMapHandle alpha = GetPixMapAlpha(enemyPMAP);
    auto drawAll = [&] {
        for (int i = 0; i < kWrappedSprites; i++) {
            const Wrapped& s = sprites[size_t(i)];
            switch (i % 3) {
            case 0:
                DrawSprite(enemyPMAP, buildPMAP, nullptr, s.frame, &s.at, &viewRECT, 1, -1, nullptr, tint, 0, 0, 0);
                break;
            case 1:
                DrawSprite(enemyPMAP, buildPMAP, nullptr, s.frame, &s.at, &viewRECT, 1, -1, henchTABLE[1], nullptr,
                           uint8_t(i & 4 ? 1 : 0), 0, 0);
                break;
            default:
                DrawSpriteAlpha(enemyPMAP, buildPMAP, nullptr, s.frame, &s.at, &viewRECT, 1, -1, nullptr, faded, 0,
                                0, 0, s.frame, alpha);
            }
        }
    };
    for (auto _ : state) {
        DrawGameView();
        shadowMode = 1;
        drawAll();
        shadowMode = 0;
        drawAll();
    }
}

// The sprite on, showing the first frame of the action at (h, v) of the level.
SpriteVT& Put(SpriteVT& sprite, int16_t actionNum, int16_t h, int16_t v) {
    sprite.Reset();
    sprite.base.SetFrame(frameLIST[actionNum]);
    sprite.base.action = actionNum;
    const Rect& frame = frameLIST[actionNum][0].rect;
    sprite.base.rect = QuickRect2(h, v, int16_t(frame.right - frame.left), int16_t(frame.bottom - frame.top));
    sprite.ResetClip();
    sprite.base.on = 1;
    return sprite;
}

// 150 objects over the room: pests, crows, mutants and brooms in tints and
// tables, boulders, weights and spikes, treasure, bomb fires with their
// glows, puffs and smoke under alpha planes; 500 sparks; shadows on.
void PlaceBusyRoom() {
    int n = 0;
    auto place = [&n](SpriteVT& sprite, int16_t actionNum) -> SpriteVT& {
        const auto h = int16_t(16 + (n * 53) % 600), v = int16_t(32 + (n * 37) % 380);
        n++;
        return Put(sprite, actionNum, h, v);
    };
    for (uint32_t i = 0; i < 30; i++) {
        SpriteVT& pest = place(PEST[i], i % 2 ? action::ratwalk : action::snake);
        pest.byteJ = i % 2 ? 2 : 4;  // kind: rat or snake
        pest.color = QuickRGBA16(40, 32, 24, 32);
    }
    for (uint32_t i = 0; i < 16; i++) place(CROW[i], action::crowfly).lookup = stoneTABLE;
    for (uint32_t i = 0; i < 8; i++) place(MUTANT[i], action::mutwalk).color = QuickRGBA16(32, 40, 32, 32);
    for (uint32_t i = 0; i < 12; i++) place(BROOM[i], action::broom);
    for (uint32_t i = 0; i < 8; i++) place(BOULD[i], action::boulder);
    for (uint32_t i = 0; i < 16; i++) {
        SpriteVT& trap = place(TRAP[i], i % 2 ? action::weight : action::spikes);
        trap.base.mask = GetPixMapAlpha(otherPMAP);
    }
    for (uint32_t i = 0; i < 16; i++) place(ITEM[i], action::treasure);
    for (uint32_t i = 0; i < 24; i++) {
        SpriteVT& spec = place(SPEC[i], i % 3 ? action::smokepuff : action::bombfire);
        spec.base.step = 2;
        spec.color16 = 0x7E00;
        spec.base.mask = GetPixMapAlpha(otherPMAP);
    }
    for (uint32_t i = 0; i < 20; i++)
        place(EXTRA[i], action::smokecloud).base.mask = GetPixMapAlpha(otherPMAP);
    for (uint32_t i = 0; i < 500; i++) {
        Spark& spark = SPARK[i];
        spark.active = 1;
        spark.hPos = int32_t((i * 97) % 640) << 8;
        spark.vPos = int32_t((i * 61) % 440) << 8;
        spark.color = QuickRGBA16(31, uint16_t(i % 32), 8, uint16_t(i % 2 ? 32 : 20));
    }
    PREFS.spriteShadows = 1;
}

// The view of a story scene: the letterbox's bands at full strength over
// the view and the status bar, the story's line typed in the bottom band.
void StoryGameView(benchmark::State& state) {
    GameHarness game;
    if (!GameOpenOnTheRoom(state, game)) return;
    StoryMode(1);
    letterboxAlpha = 32;
    storyTEXT.Init(2);
    CToPStr("The bands are drawn over the bar.", storyTEXT[0].text);
    for (auto _ : state) DrawGameView();
    StoryMode(0);
    letterboxOn = 0;
    storyTEXT.Init(0);
}

void BusyGameView(benchmark::State& state) {
    GameHarness game;
    if (!GameOpenOnTheRoom(state, game)) return;
    PlaceBusyRoom();
    for (auto _ : state) DrawGameView();
}

}  // namespace

// The room's sky at 18:30, between the sunset and night pictures.
void SkyAtDusk() {
    gameTIME.Set(18, 30, 0);
    CalcSkyColors();
}

void FullSkyUpdate(benchmark::State& state) {
    GameHarness game;
    if (!GameOpenOnTheRoom(state, game)) return;
    SkyAtDusk();
    for (auto _ : state) UpdateSkyColors(1);
}

// Each call the clock moves on 14 seconds, about one fade level of a
// one-hour span, so every call blends one phase of the pattern.
void IncrementalSkyUpdate(benchmark::State& state) {
    GameHarness game;
    if (!GameOpenOnTheRoom(state, game)) return;
    SkyAtDusk();
    UpdateSkyColors(1);
    for (auto _ : state) {
        int32_t seconds = gameTIME.minute * 60 + gameTIME.second + 14;
        if (seconds >= 3600) seconds = 0;
        gameTIME.Set(18, int8_t(seconds / 60), int8_t(seconds % 60));
        UpdateSkyColors(0);
    }
}

BENCHMARK(StillView)->Unit(benchmark::kMicrosecond);
BENCHMARK(OnePixelScroll)->Unit(benchmark::kMicrosecond);
BENCHMARK(Jump)->Unit(benchmark::kMicrosecond);
BENCHMARK(GameView)->Unit(benchmark::kMicrosecond);
BENCHMARK(ObjectsOnShadows)->ArgName("smooth")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(StoryGameView)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusyGameView)->Unit(benchmark::kMicrosecond);
BENCHMARK(FullSkyUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(IncrementalSkyUpdate)->Unit(benchmark::kMicrosecond);
