// The engine's blitters against their peers on the same work, in one run:
// SDL 1.2's SDL_BlitSurface (plain, colour key), SDL's colour key with RLE
// (see Sdl2 below), pixman
// compositing the same sprites, and memcpy of the same rows as the floor.
//
// Workloads, all on a 640 x 480 16-bit (5-5-5) frame:
//   tiles      300 opaque 32 x 32 tiles covering the frame
//   masked     200 64 x 64 sprites, a quarter of whose pixels are see-through
//              (an outline with holes: the sprite sheets' usual shape), keyed
//   scattered  the same with the see-through quarter scattered pixel by pixel
//   solid      the same with the see-through quarter all around a solid
//              figure (no holes): the run-length encoding's best case
//   magnified  the masked sprites drawn at 96 x 96 (1.5x, nearest); SDL
//              stretches each into a scratch surface and then keys it
//   flipped    the masked sprites mirrored; SDL blits a pre-mirrored sheet
//   frame      a whole frame: a layer of opaque tiles, a layer of tiles with
//              see-through pixels and 100 colour-effect sprites (the engine
//              only: no peer draws the effects)
//
// Before timing, each workload is drawn once by every contestant from the
// same background and the pictures are compared wherever engine and peer
// draw the same thing (tiles, masked, scattered, solid, flipped); a difference ends
// the program with status 1. Magnified pictures differ by design (each
// library samples its own way) and are only counted.
//
// Timing: Google Benchmark, every contestant of every workload interleaved
// at random, several repetitions; the table at the end gives the median and
// the minimum of the repetitions, and each workload's engine median against
// the best SDL median, the pixman median and the memcpy floor.
// Defaults: 15 repetitions of at least 0.05 s each; any --benchmark_* flag
// given on the command line is passed on (and wins).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <pixman.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/blit/colour_effect_dispatch.h"
#include "engine/blit/scale_table.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/blit/tile_kernels.h"

namespace {

// SDL's run-length-encoded colour key. sdl12-compat, Debian's SDL 1.2, passes
// blits to SDL 2 and drops SDL_RLEACCEL (the flag is not even kept), so its
// "key + RLE" blit is its plain key blit. The RLE blitter itself (SDL 1.2's
// SDL_RLEaccel.c, carried into SDL 2) is reached through the SDL 2 library
// that sdl12-compat loads, by name, without SDL 2's headers.
struct Sdl2 {
    struct Surface;
    struct Rect {
        int x, y, w, h;
    };
    Surface* (*CreateRGBSurfaceFrom)(void*, int, int, int, int, uint32_t, uint32_t, uint32_t, uint32_t) = nullptr;
    int (*SetColorKey)(Surface*, int, uint32_t) = nullptr;
    int (*SetSurfaceRLE)(Surface*, int) = nullptr;
    int (*UpperBlit)(Surface*, const Rect*, Surface*, Rect*) = nullptr;
    void (*FreeSurface)(Surface*) = nullptr;
    bool loaded = false;

    Sdl2() {
        void* library = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!library) return;
        auto get = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
            return function != nullptr;
        };
        loaded = get(CreateRGBSurfaceFrom, "SDL_CreateRGBSurfaceFrom") && get(SetColorKey, "SDL_SetColorKey") &&
                 get(SetSurfaceRLE, "SDL_SetSurfaceRLE") && get(UpperBlit, "SDL_UpperBlit") &&
                 get(FreeSurface, "SDL_FreeSurface");
    }
};
Sdl2 sdl2;

constexpr int kWidth = 640, kHeight = 480;
constexpr int kTile = 32, kSprite = 64, kFrames = 8, kMagnified = 96;
constexpr int kSprites = 200, kEffectSprites = 100;
constexpr uint16_t kKey = 0x7FFF;

// A 16-bit 5-5-5 picture seen by all three libraries: an SDL surface owns
// the pixels, the engine's pixel map and a pixman image look at them.
class Picture {
public:
    Picture(int width, int height, pixman_format_code_t format = PIXMAN_x1r5g5b5)
        : surface_(SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, 16, 0x7C00, 0x03E0, 0x001F, 0)) {
        if (!surface_ || surface_->pitch % 4) std::abort();
        map_.baseAddr = surface_->pixels;
        map_.rowBytes = uint16_t(kPixMapRowBytesFlag | surface_->pitch);
        map_.bounds = {0, 0, int16_t(height), int16_t(width)};
        map_.pixelSize = 16;
        image_ = pixman_image_create_bits(format, width, height, static_cast<uint32_t*>(surface_->pixels),
                                          surface_->pitch);
    }
    ~Picture() {
        if (rle_) sdl2.FreeSurface(rle_);
        pixman_image_unref(image_);
        SDL_FreeSurface(surface_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    int RowPixels() const { return surface_->pitch / 2; }
    uint16_t* Row(int y) { return static_cast<uint16_t*>(surface_->pixels) + size_t(y) * RowPixels(); }
    const uint16_t* Row(int y) const {
        return static_cast<const uint16_t*>(surface_->pixels) + size_t(y) * RowPixels();
    }
    uint16_t& At(int x, int y) { return Row(y)[x]; }
    SDL_Surface* Sdl() { return surface_; }
    // The same pixels as an SDL 2 surface; keyed: with the colour key, run-length encoded.
    Sdl2::Surface* Rle(bool keyed) {
        if (!rle_) {
            rle_ = sdl2.CreateRGBSurfaceFrom(surface_->pixels, Width(), Height(), 16, surface_->pitch, 0x7C00, 0x03E0,
                                             0x001F, 0);
            if (keyed) {
                sdl2.SetColorKey(rle_, 1, kKey);
                sdl2.SetSurfaceRLE(rle_, 1);
            }
        }
        return rle_;
    }
    PixMapHandle Map() { return &mapPointer_; }
    pixman_image_t* Image() { return image_; }
    uint8_t* Bytes() { return static_cast<uint8_t*>(surface_->pixels); }
    int16_t RowBytes() const { return int16_t(surface_->pitch); }

    void CopyFrom(const Picture& other) {
        for (int y = 0; y < Height(); y++) std::memcpy(Row(y), other.Row(y), size_t(Width()) * 2);
    }
    // Pixels that differ in their 15 colour bits.
    long Differences(const Picture& other) const {
        long count = 0;
        for (int y = 0; y < Height(); y++)
            for (int x = 0; x < Width(); x++) count += ((Row(y)[x] ^ other.Row(y)[x]) & 0x7FFF) != 0;
        return count;
    }

private:
    SDL_Surface* surface_;
    PixMap map_{};
    PixMap* mapPointer_ = &map_;
    pixman_image_t* image_;
    Sdl2::Surface* rle_ = nullptr;
};

struct Placement {
    int16_t x, y;
    int frame;
};

// Everything the workloads draw, made once.
class Scene {
public:
    Scene() {
        InitScaleTable();
        std::mt19937 rng(24);
        for (int y = 0; y < kHeight; y++)
            for (int x = 0; x < kWidth; x++) {
                background_.At(x, y) = uint16_t(rng() & 0x7BDE);
                tileSheet_.At(x, y) = uint16_t(rng() & 0x7BDE);
                // The upper layer: tiles of solid ground above see-through sky.
                upperSheet_.At(x, y) = (y % kTile) < 12 + (x % kTile) / 4 ? kKey : uint16_t(rng() & 0x7BDE);
            }
        MakeSheets(rng);
        for (int i = 0; i < kSprites; i++)
            sprites_.push_back({int16_t(rng() % (kWidth - kMagnified + 1)),
                                int16_t(rng() % (kHeight - kMagnified + 1)), int(i % kFrames)});
        for (int i = 0; i < 32768; i++) lookup_[i] = uint16_t(rng() & 0x7FFF);
        for (Picture* p : {&sdlSheet_, &sdlMirrored_, &scatteredSheet_, &sdlSolid_})
            SDL_SetColorKey(p->Sdl(), SDL_SRCCOLORKEY, kKey);
        SDL_SetColorKey(scratch_.Sdl(), SDL_SRCCOLORKEY, kKey);
        for (int f = 0; f < kFrames; f++) {
            magnifiedImages_.push_back(Transformed(keyedSheet_, 2.0 / 3.0, 0, 1));
            flippedImages_.push_back(Transformed(keyedSheet_, -1.0, f * kSprite + kSprite, 0));
        }
    }
    ~Scene() {
        for (auto* image : magnifiedImages_) pixman_image_unref(image);
        for (auto* image : flippedImages_) pixman_image_unref(image);
    }

    const std::vector<Placement>& Sprites() const { return sprites_; }
    static Rect FrameRect(int frame) {
        return {0, int16_t(frame * kSprite), kSprite, int16_t(frame * kSprite + kSprite)};
    }
    static SDL_Rect SdlFrameRect(int frame) { return {int16_t(frame * kSprite), 0, kSprite, kSprite}; }

    // The sheets: kFrames frames of kSprite x kSprite in one row.
    Picture sheet_{kFrames * kSprite, kSprite};          // the engine's
    Picture scattered_{kFrames * kSprite, kSprite};      // the engine's, scattered holes
    Picture sdlSheet_{kFrames * kSprite, kSprite};       // SDL, key
    Picture rleSheet_{kFrames * kSprite, kSprite};       // SDL, key + RLE
    Picture sdlMirrored_{kFrames * kSprite, kSprite};    // SDL, every frame mirrored, key
    Picture rleMirrored_{kFrames * kSprite, kSprite};    // the same, key + RLE
    Picture scatteredSheet_{kFrames * kSprite, kSprite}; // SDL, scattered, key
    Picture rleScattered_{kFrames * kSprite, kSprite};   // SDL, scattered, key + RLE
    Picture keyedSheet_{kFrames * kSprite, kSprite, PIXMAN_a1r5g5b5};      // pixman: alpha bit = drawn
    Picture keyedScattered_{kFrames * kSprite, kSprite, PIXMAN_a1r5g5b5};  // pixman, scattered
    Picture solid_{kFrames * kSprite, kSprite};                        // the engine's, outline only
    Picture sdlSolid_{kFrames * kSprite, kSprite};                     // SDL, outline only, key
    Picture rleSolid_{kFrames * kSprite, kSprite};                     // SDL, outline only, key + RLE
    Picture keyedSolid_{kFrames * kSprite, kSprite, PIXMAN_a1r5g5b5};  // pixman, outline only
    Picture magnifiedSheet_{kFrames * kMagnified, kMagnified};  // the memcpy floor's source when magnified
    Picture scratch_{kMagnified, kMagnified};                   // SDL's stretch target
    std::vector<uint8_t> alphaPixels_ = std::vector<uint8_t>(size_t(kFrames) * kSprite * kSprite);
    PixMap alphaMap_{};
    PixMap* alphaPointer_ = &alphaMap_;
    Picture background_{kWidth, kHeight};
    Picture tileSheet_{kWidth, kHeight};
    Picture upperSheet_{kWidth, kHeight};
    std::vector<pixman_image_t*> magnifiedImages_, flippedImages_;
    std::vector<uint16_t> lookup_ = std::vector<uint16_t>(32768);
    std::vector<Placement> sprites_;

private:
    // A sprite's outline: an irregular blob with a few holes, a quarter of
    // its pixels see-through, in runs as a drawn figure has them.
    static bool Inside(int frame, int x, int y, bool holes = true) {
        const double dx = x - 31.5, dy = (y - 31.5) * (1.0 + 0.05 * frame);
        const double angle = std::atan2(dy, dx);
        const double radius = (holes ? 36.4 : 34.6) + 3.0 * std::sin(angle * (3 + frame % 3) + frame);
        const bool hole = holes && ((x / 6 + y / 5 + frame) % 7 == 0) && (x % 6 < 3);
        return dx * dx + dy * dy < radius * radius && !hole;
    }

    void MakeSheets(std::mt19937& rng) {
        long seeThrough = 0, scatteredSeeThrough = 0, solidSeeThrough = 0;
        for (int f = 0; f < kFrames; f++)
            for (int y = 0; y < kSprite; y++)
                for (int x = 0; x < kSprite; x++) {
                    const int sx = f * kSprite + x, mx = f * kSprite + (kSprite - 1 - x);
                    const uint16_t colour = uint16_t(rng() & 0x7BDE);
                    const uint16_t p = Inside(f, x, y) ? colour : kKey;
                    const uint16_t q = rng() % 4 == 0 ? kKey : colour;
                    const uint16_t o = Inside(f, x, y, false) ? colour : kKey;
                    solidSeeThrough += o == kKey;
                    solid_.At(sx, y) = sdlSolid_.At(sx, y) = rleSolid_.At(sx, y) = o;
                    keyedSolid_.At(sx, y) = o == kKey ? 0 : uint16_t(0x8000 | o);
                    seeThrough += p == kKey;
                    scatteredSeeThrough += q == kKey;
                    sheet_.At(sx, y) = sdlSheet_.At(sx, y) = rleSheet_.At(sx, y) = p;
                    sdlMirrored_.At(mx, y) = rleMirrored_.At(mx, y) = p;
                    keyedSheet_.At(sx, y) = p == kKey ? 0 : uint16_t(0x8000 | p);
                    scattered_.At(sx, y) = scatteredSheet_.At(sx, y) = rleScattered_.At(sx, y) = q;
                    keyedScattered_.At(sx, y) = q == kKey ? 0 : uint16_t(0x8000 | q);
                    alphaPixels_[size_t(y) * kFrames * kSprite + sx] = uint8_t(rng() % 33);
                }
        const long total = long(kFrames) * kSprite * kSprite;
        std::printf("sprite sheets: %.1f%% see-through (outline with holes), %.1f%% (scattered), %.1f%% (outline "
                    "only)\n",
                    100.0 * seeThrough / total, 100.0 * scatteredSeeThrough / total, 100.0 * solidSeeThrough / total);
        // The memcpy floor of the magnified workload copies rows of the
        // engine's own magnified picture.
        for (int f = 0; f < kFrames; f++)
            for (int y = 0; y < kMagnified; y++)
                for (int x = 0; x < kMagnified; x++)
                    magnifiedSheet_.At(f * kMagnified + x, y) = sheet_.At(f * kSprite + x * 2 / 3, y * 2 / 3);
        alphaMap_.baseAddr = alphaPixels_.data();
        alphaMap_.rowBytes = uint16_t(kPixMapRowBytesFlag | (kFrames * kSprite));
        alphaMap_.bounds = {0, 0, kSprite, int16_t(kFrames * kSprite)};
        alphaMap_.pixelSize = 8;
    }

    // An image over the keyed sheet's pixels with the transform
    // x' = scaleX * x + offsetX, y' = scaleY * y, sampled nearest.
    static pixman_image_t* Transformed(Picture& sheet, double scaleX, int offsetX, int scaleYIsX) {
        pixman_image_t* image =
            pixman_image_create_bits(PIXMAN_a1r5g5b5, sheet.Width(), sheet.Height(),
                                     reinterpret_cast<uint32_t*>(sheet.Bytes()), sheet.RowBytes());
        pixman_transform_t t;
        const double scaleY = scaleYIsX ? scaleX : 1.0;
        pixman_transform_init_identity(&t);
        t.matrix[0][0] = pixman_double_to_fixed(scaleX);
        t.matrix[0][2] = pixman_int_to_fixed(offsetX);
        t.matrix[1][1] = pixman_double_to_fixed(scaleY);
        pixman_image_set_transform(image, &t);
        pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
        return image;
    }
};

Scene* scene;

// ---- The draws: each draws one workload whole into `frame`. ----

using Draw = void (*)(Picture& frame);

void TilesEngine(Picture& frame) {
    for (int16_t top = 0; top < kHeight; top += kTile)
        for (int16_t left = 0; left < kWidth; left += kTile) {
            const Rect tile{top, left, int16_t(top + kTile), int16_t(left + kTile)};
            BlitTile_16_Doubles_NoClip2(&tile, &tile, scene->tileSheet_.Bytes(), frame.Bytes(),
                                        scene->tileSheet_.RowBytes(), frame.RowBytes());
        }
}
void TilesSdl(Picture& frame) {
    for (int16_t top = 0; top < kHeight; top += kTile)
        for (int16_t left = 0; left < kWidth; left += kTile) {
            SDL_Rect from{left, top, kTile, kTile}, to{left, top, kTile, kTile};
            SDL_BlitSurface(scene->tileSheet_.Sdl(), &from, frame.Sdl(), &to);
        }
}
void TilesPixman(Picture& frame) {
    for (int16_t top = 0; top < kHeight; top += kTile)
        for (int16_t left = 0; left < kWidth; left += kTile)
            pixman_image_composite(PIXMAN_OP_SRC, scene->tileSheet_.Image(), nullptr, frame.Image(), left, top, 0,
                                   0, left, top, kTile, kTile);
}
void TilesMemcpy(Picture& frame) {
    for (int top = 0; top < kHeight; top += kTile)
        for (int left = 0; left < kWidth; left += kTile)
            for (int y = top; y < top + kTile; y++)
                std::memcpy(frame.Row(y) + left, scene->tileSheet_.Row(y) + left, kTile * 2);
}

template <Picture Scene::*kSheet>
void SpritesEngine(Picture& frame) {
    for (const Placement& s : scene->Sprites()) {
        const Rect from = Scene::FrameRect(s.frame);
        const Rect to{s.y, s.x, int16_t(s.y + kSprite), int16_t(s.x + kSprite)};
        CopySprite16((scene->*kSheet).Map(), frame.Map(), nullptr, &from, &to, nullptr, 1, -1, nullptr, nullptr, 0,
                     0, 0, nullptr);
    }
}
template <Picture Scene::*kSheet>
void SpritesSdl(Picture& frame) {
    for (const Placement& s : scene->Sprites()) {
        SDL_Rect from = Scene::SdlFrameRect(s.frame), to{s.x, s.y, kSprite, kSprite};
        SDL_BlitSurface((scene->*kSheet).Sdl(), &from, frame.Sdl(), &to);
    }
}
template <Picture Scene::*kSheet>
void SpritesPixman(Picture& frame) {
    for (const Placement& s : scene->Sprites())
        pixman_image_composite(PIXMAN_OP_OVER, (scene->*kSheet).Image(), nullptr, frame.Image(),
                               s.frame * kSprite, 0, 0, 0, s.x, s.y, kSprite, kSprite);
}
template <Picture Scene::*kSheet>
void SpritesRle(Picture& frame) {
    Sdl2::Surface* sheet = (scene->*kSheet).Rle(true);
    Sdl2::Surface* target = frame.Rle(false);
    for (const Placement& s : scene->Sprites()) {
        const Sdl2::Rect from{s.frame * kSprite, 0, kSprite, kSprite};
        Sdl2::Rect to{s.x, s.y, kSprite, kSprite};
        sdl2.UpperBlit(sheet, &from, target, &to);
    }
}
void SpritesMemcpy(Picture& frame) {
    for (const Placement& s : scene->Sprites())
        for (int y = 0; y < kSprite; y++)
            std::memcpy(frame.Row(s.y + y) + s.x, scene->sheet_.Row(y) + s.frame * kSprite, kSprite * 2);
}

void MagnifiedEngine(Picture& frame) {
    for (const Placement& s : scene->Sprites()) {
        const Rect from = Scene::FrameRect(s.frame);
        const Rect to{s.y, s.x, int16_t(s.y + kMagnified), int16_t(s.x + kMagnified)};
        ScaleSprite16(scene->sheet_.Map(), frame.Map(), nullptr, &from, &to, nullptr, 1, -1, nullptr, nullptr, 0, 0,
                      0, nullptr);
    }
}
void MagnifiedSdl(Picture& frame) {
    for (const Placement& s : scene->Sprites()) {
        SDL_Rect from = Scene::SdlFrameRect(s.frame), whole{0, 0, kMagnified, kMagnified};
        SDL_SoftStretch(scene->sdlSheet_.Sdl(), &from, scene->scratch_.Sdl(), &whole);
        SDL_Rect to{s.x, s.y, kMagnified, kMagnified};
        SDL_BlitSurface(scene->scratch_.Sdl(), nullptr, frame.Sdl(), &to);
    }
}
void MagnifiedPixman(Picture& frame) {
    for (const Placement& s : scene->Sprites())
        pixman_image_composite(PIXMAN_OP_OVER, scene->magnifiedImages_[s.frame], nullptr, frame.Image(),
                               s.frame * kMagnified, 0, 0, 0, s.x, s.y, kMagnified, kMagnified);
}
void MagnifiedMemcpy(Picture& frame) {
    for (const Placement& s : scene->Sprites())
        for (int y = 0; y < kMagnified; y++)
            std::memcpy(frame.Row(s.y + y) + s.x, scene->magnifiedSheet_.Row(y) + s.frame * kMagnified,
                        kMagnified * 2);
}

void FlippedEngine(Picture& frame) {
    for (const Placement& s : scene->Sprites()) {
        const Rect from = Scene::FrameRect(s.frame);
        const Rect to{s.y, s.x, int16_t(s.y + kSprite), int16_t(s.x + kSprite)};
        CopySprite16(scene->sheet_.Map(), frame.Map(), nullptr, &from, &to, nullptr, 1, -1, nullptr, nullptr, 1, 0,
                     0, nullptr);
    }
}
void FlippedPixman(Picture& frame) {
    for (const Placement& s : scene->Sprites())
        pixman_image_composite(PIXMAN_OP_OVER, scene->flippedImages_[s.frame], nullptr, frame.Image(), 0, 0, 0, 0,
                               s.x, s.y, kSprite, kSprite);
}

// The whole frame: two tile layers, then the effect sprites, each with one
// of the effects the game draws with.
struct Effect {
    int32_t mode, colorIndex;
    bool lookup, alpha;
    uint8_t red, green, blue;
    int8_t alphaLevel;
};
const Effect kEffects[] = {
    {1, -1, false, false, 32, 32, 32, 32},     // plain
    {1, -1, false, false, 31, 24, 12, 32},     // tint
    {1, -1, false, false, 32, 32, 32, 16},     // faded by the alpha level
    {1, 0, false, false, 32, 32, 32, 16},      // shadow: a colour at half
    {0, -1, false, true, 32, 32, 32, 32},      // alpha plane
    {1, -1, false, false, 40, 40, 40, 32},     // brightness
    {0, 0x7E00, false, true, 32, 32, 32, 24},  // glow: a colour over the alpha plane
    {1, -1, true, false, 32, 32, 32, 32},      // recoloured by a lookup table
};
constexpr int kEffectCount = int(sizeof(kEffects) / sizeof(kEffects[0]));

void EffectSpritesEngine(Picture& frame) {
    for (int i = 0; i < kEffectSprites; i++) {
        const Placement& s = scene->Sprites()[i];
        const Effect& e = kEffects[i % kEffectCount];
        const Rect from = Scene::FrameRect(s.frame);
        const Rect to{s.y, s.x, int16_t(s.y + kSprite), int16_t(s.x + kSprite)};
        QuickRGBA16 levels(e.red, e.green, e.blue, uint16_t(uint8_t(e.alphaLevel)));
        CopySpriteRGB16(scene->sheet_.Map(), frame.Map(), nullptr, &from, &to, nullptr, e.mode, e.colorIndex,
                        e.lookup ? scene->lookup_.data() : nullptr, levels, 0, 0, 0, nullptr,
                        e.alpha ? &scene->alphaPointer_ : nullptr, nullptr);
    }
}
void LayersEngine(Picture& frame) {
    TilesEngine(frame);
    for (int16_t top = 0; top < kHeight; top += kTile)
        for (int16_t left = 0; left < kWidth; left += kTile) {
            const Rect tile{top, left, int16_t(top + kTile), int16_t(left + kTile)};
            BlitTilePartial_16_Chars_NoClip2(&tile, &tile, scene->upperSheet_.Bytes(), frame.Bytes(),
                                             scene->upperSheet_.RowBytes(), frame.RowBytes());
        }
}
void FrameEngine(Picture& frame) {
    LayersEngine(frame);
    EffectSpritesEngine(frame);
}
void FrameMemcpy(Picture& frame) {
    TilesMemcpy(frame);
    TilesMemcpy(frame);
    for (int i = 0; i < kEffectSprites; i++) {
        const Placement& s = scene->Sprites()[i];
        for (int y = 0; y < kSprite; y++)
            std::memcpy(frame.Row(s.y + y) + s.x, scene->sheet_.Row(y) + s.frame * kSprite, kSprite * 2);
    }
}

// ---- Contestants ----

struct Contestant {
    const char* workload;
    const char* who;  // "engine", "SDL ...", "pixman", "memcpy"
    Draw draw;
    const char* sameAs;  // nil: not compared; else the contestant whose picture must be equal
};

const Contestant kContestants[] = {
    {"tiles", "engine", TilesEngine, nullptr},
    {"tiles", "SDL", TilesSdl, "engine"},
    {"tiles", "pixman", TilesPixman, "engine"},
    {"tiles", "memcpy", TilesMemcpy, "engine"},
    {"masked", "engine", SpritesEngine<&Scene::sheet_>, nullptr},
    {"masked", "SDL key", SpritesSdl<&Scene::sdlSheet_>, "engine"},
    {"masked", "SDL key+RLE", SpritesRle<&Scene::rleSheet_>, "engine"},
    {"masked", "pixman", SpritesPixman<&Scene::keyedSheet_>, "engine"},
    {"masked", "memcpy", SpritesMemcpy, nullptr},
    {"scattered", "engine", SpritesEngine<&Scene::scattered_>, nullptr},
    {"scattered", "SDL key", SpritesSdl<&Scene::scatteredSheet_>, "engine"},
    {"scattered", "SDL key+RLE", SpritesRle<&Scene::rleScattered_>, "engine"},
    {"scattered", "pixman", SpritesPixman<&Scene::keyedScattered_>, "engine"},
    {"scattered", "memcpy", SpritesMemcpy, nullptr},
    {"solid", "engine", SpritesEngine<&Scene::solid_>, nullptr},
    {"solid", "SDL key", SpritesSdl<&Scene::sdlSolid_>, "engine"},
    {"solid", "SDL key+RLE", SpritesRle<&Scene::rleSolid_>, "engine"},
    {"solid", "pixman", SpritesPixman<&Scene::keyedSolid_>, "engine"},
    {"solid", "memcpy", SpritesMemcpy, nullptr},
    {"magnified", "engine", MagnifiedEngine, nullptr},
    {"magnified", "SDL stretch+key", MagnifiedSdl, nullptr},
    {"magnified", "pixman", MagnifiedPixman, nullptr},
    {"magnified", "memcpy", MagnifiedMemcpy, nullptr},
    {"flipped", "engine", FlippedEngine, nullptr},
    {"flipped", "SDL key", SpritesSdl<&Scene::sdlMirrored_>, "engine"},
    {"flipped", "SDL key+RLE", SpritesRle<&Scene::rleMirrored_>, "engine"},
    {"flipped", "pixman", FlippedPixman, "engine"},
    {"flipped", "memcpy", SpritesMemcpy, nullptr},
    {"frame", "engine", FrameEngine, nullptr},
    {"frame", "engine layers", LayersEngine, nullptr},
    {"frame", "engine effects", EffectSpritesEngine, nullptr},
    {"frame", "memcpy", FrameMemcpy, nullptr},
};

std::string Name(const Contestant& c) { return std::string(c.workload) + "/" + c.who; }

// Draws every workload once per contestant over the same background and
// compares the pictures; returns false when one that must match does not.
bool CheckPictures() {
    bool ok = true;
    std::map<std::string, std::unique_ptr<Picture>> drawn;
    for (const Contestant& c : kContestants) {
        auto picture = std::make_unique<Picture>(kWidth, kHeight);
        picture->CopyFrom(scene->background_);
        c.draw(*picture);
        if (c.sameAs) {
            const Picture& reference = *drawn.at(std::string(c.workload) + "/" + c.sameAs);
            const long differences = picture->Differences(reference);
            std::printf("picture %-28s against %-7s: %s (%ld pixels differ)\n", Name(c).c_str(), c.sameAs,
                        differences ? "DIFFERENT" : "equal", differences);
            ok = ok && differences == 0;
        } else if (std::string(c.workload) == "magnified" && std::string(c.who) != "engine") {
            const long differences = picture->Differences(*drawn.at("magnified/engine"));
            std::printf("picture %-28s against engine : not compared (own sampling; %ld pixels differ)\n",
                        Name(c).c_str(), differences);
        }
        drawn[Name(c)] = std::move(picture);
    }
    return ok;
}

void Run(benchmark::State& state, const Contestant* c) {
    Picture frame(kWidth, kHeight);
    frame.CopyFrom(scene->background_);
    for (auto _ : state) {
        c->draw(frame);
        benchmark::ClobberMemory();
    }
}

// Collects the aggregates for the table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate)
                results[run.run_name.function_name][run.aggregate_name] = run.GetAdjustedCPUTime();
    }
    std::map<std::string, std::map<std::string, double>> results;  // microseconds
};

void PrintTable(const TableReporter& reporter) {
    auto get = [&](const std::string& name, const char* statistic) {
        auto it = reporter.results.find(name);
        if (it == reporter.results.end()) return -1.0;
        auto jt = it->second.find(statistic);
        return jt == it->second.end() ? -1.0 : jt->second;
    };
    std::printf("\n%-10s %-16s %10s %10s %9s %9s %9s\n", "workload", "who", "median us", "min us",
                "/bestSDL", "/pixman", "/memcpy");
    std::string last;
    for (const Contestant& c : kContestants) {
        const std::string workload = c.workload;
        if (workload != last) std::printf("%s\n", std::string(80, '-').c_str());
        last = workload;
        const double median = get(Name(c), "median"), minimum = get(Name(c), "min");
        if (median < 0) continue;
        double bestSdl = -1;
        for (const Contestant& peer : kContestants)
            if (workload == peer.workload && std::strncmp(peer.who, "SDL", 3) == 0) {
                const double m = get(Name(peer), "median");
                if (m > 0 && (bestSdl < 0 || m < bestSdl)) bestSdl = m;
            }
        const double pixman = get(workload + "/pixman", "median"), floor = get(workload + "/memcpy", "median");
        auto ratio = [&](double base) {
            static char text[4][16];
            static int next = 0;
            char* t = text[next++ % 4];
            if (base > 0)
                std::snprintf(t, 16, "%.2f", median / base);
            else
                std::snprintf(t, 16, "-");
            return t;
        };
        std::printf("%-10s %-16s %10.1f %10.1f %9s %9s %9s\n", c.workload, c.who, median, minimum, ratio(bestSdl),
                    ratio(pixman), ratio(floor));
    }
    std::printf("%s\nratios: this row's median over the best SDL median of its workload (below 1: faster),\n"
                "over pixman's and over memcpy of the same rows.\n",
                std::string(80, '-').c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (SDL_Init(SDL_INIT_NOPARACHUTE) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    if (!sdl2.loaded) {
        std::fprintf(stderr, "SDL 2 (for SDL's RLE blitter) could not be loaded: %s\n", dlerror());
        return 1;
    }
    Scene theScene;
    scene = &theScene;
    if (!CheckPictures()) {
        std::fprintf(stderr, "picture check failed: the engine and a peer drew different pictures\n");
        return 1;
    }
    std::vector<char*> args(argv, argv + argc);
    std::string defaults[] = {"--benchmark_repetitions=15", "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true", "--benchmark_min_time=0.05"};
    std::vector<char*> all{args[0]};
    for (std::string& d : defaults) all.push_back(d.data());
    for (size_t i = 1; i < args.size(); i++) all.push_back(args[i]);
    int count = int(all.size());
    benchmark::Initialize(&count, all.data());
    for (const Contestant& c : kContestants)
        benchmark::RegisterBenchmark(Name(c).c_str(), Run, &c)
            ->Unit(benchmark::kMicrosecond)
            ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintTable(reporter);
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
