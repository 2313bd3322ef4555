// The sky behind a level's layers: its file's rates and colours, the pixel
// maps holding its four pictures (day, sunset, night, sunrise, each with an
// alpha picture) and the drift the back procedures apply while tiling it.
//
// The sky-map file is "<name>.plist" in a "Sky Maps" folder, enciphered as a
// whole with cryptKey, with its pictures beside it as "<name><suffix>.png"
// and "<name><suffix> (alpha).png"; the suffixes are "", " (sunset)",
// " (night)" and " (sunrise)". The game's day-and-night code composes the
// current sky into the level's back pixel map; the back procedures only
// tile that pixel map.
#pragma once

#include <cstdint>

#include "engine/files/file_class.h"
#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

constexpr int kSkyPictures = 4;  // day, sunset, night, sunrise

struct SkyMap {
    SkyMap();
    // The file's defaults; the pixel maps and keepDriftH/V stay.
    void Init();
    // There are no picture handles to release: only Init.
    void Dispose() { Init(); }
    // Compression of the pictures is not offered: always -1.
    int16_t Compress() { return -1; }
    // Reads "<name>.plist" from the folder and draws its pictures into
    // pictMap and alphaMap. The error of finding or opening the file, with
    // the record unchanged; -1 for a file that does not read under cryptKey,
    // also with the record unchanged; 0 on success. A picture that does not
    // read leaves its pixel map as it was and is said once on standard
    // error, save an alpha picture that is not there, which may be left out.
    int16_t Load(const char* name, FileClass* folder);

    int8_t version{};
    uint8_t transitions{};
    uint8_t keepDriftH{};
    uint8_t keepDriftV{};
    uint8_t skyObjects{};
    RGBColor skyColor[kSkyPictures]{};
    uint8_t compressed[kSkyPictures][2]{};  // [0] the picture, [1] its alpha
    int16_t quality[kSkyPictures][2]{};
    double scrollH{};  // sky pixels per view pixel
    double scrollV{};
    double driftH{};  // the game's drift rates
    double driftV{};
    Str31 skyName{};
    uint8_t alphaLoaded[kSkyPictures]{};
    uint8_t transitionAlpha{};
    Rect pictRect{};  // the day picture in its pixel map
    PixMapHandle pictMap[kSkyPictures]{};
    PixMapHandle alphaMap[kSkyPictures]{};
    PixMapHandle backAlphaMap{};
    int16_t horizon{};
    int16_t skyWidth{};  // the size the back procedures tile
    int16_t skyHeight{};
    int32_t driftPosH{};  // in 1/256 pixel
    int32_t driftPosV{};
    int32_t driftSumH{};
    int32_t driftSumV{};
    Str31 cryptKey{};
};
