// "Castle Sky" and the labyrinths' dark "Labyrinth": four 640 x 480
// pictures each (day, sunset, night, sunrise), each with an alpha picture,
// that repeat seamlessly in both directions, and their files, scrolling at
// half the view's pace and drifting a quarter pixel a step.
#include <cmath>
#include <string>

#include "castle_rooms.h"
#include "engine/data/plist_tag.h"
#include "engine/files/file_finding.h"
#include "engine/levels/level.h"
#include "engine/levels/sky_map.h"
#include "engine/math/quick_rect.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/pixmap_registry.h"
#include "engine/pixels/png_images.h"
#include "levels_package.h"
#include "platform/result_codes.h"

namespace {

constexpr int16_t kSkyWidth = 640, kSkyHeight = 480;
constexpr double kScrollH = 0.5, kScrollV = 0.5, kDriftH = 0.25;
// The index is the picture's number throughout: it picks the colours in kSkies, the file name's
// suffix and the slot in pictMap. The day picture is 0 and carries the sky's bare name.
constexpr const char* kSuffix[kSkyPictures] = {"", " (sunset)", " (night)", " (sunrise)"};
// Used for the full turns in PaintSky, where a whole period must end exactly where the next
// picture begins.
constexpr double kPi = 3.14159265358979323846;

// Top and horizon colours of each picture, 5 bits a channel.
struct SkyColours {
    int top[3];
    int horizon[3];
    // Not used in painting; it goes into the sky map's file, with 16 bits a channel instead of 5.
    RGBColor skyColor;
};
struct SampleSky {
    const char* name;
    SkyColours colours[kSkyPictures];
};
constexpr SampleSky kSkies[] = {
    {"Castle Sky",
     {{{6, 12, 28}, {20, 26, 31}, {0x6000, 0xA000, 0xF000}},
      {{12, 6, 16}, {31, 18, 8}, {0xF000, 0x9000, 0x4000}},
      {{1, 1, 6}, {4, 5, 12}, {0x0800, 0x0800, 0x3000}},
      {{10, 12, 22}, {31, 24, 16}, {0xF000, 0xC000, 0x9000}}}},
    {"Labyrinth",
     {{{3, 3, 4}, {8, 7, 6}, {0x2000, 0x1C00, 0x1800}},
      {{3, 2, 3}, {9, 6, 4}, {0x2400, 0x1800, 0x1000}},
      {{1, 1, 2}, {3, 3, 4}, {0x0800, 0x0800, 0x1000}},
      {{3, 3, 4}, {9, 8, 6}, {0x2400, 0x2000, 0x1800}}}},
};

// The stride counts bytes, so the row is found on a byte pointer before the cast, while h counts
// 16-bit pixels. With a stride of 1280, pixel (3, 2) lies at byte 2 * 1280 + 3 * 2 = 2566.
uint16_t& PixelAt(PixMapHandle map, int h, int v) {
    return reinterpret_cast<uint16_t*>(static_cast<uint8_t*>((*map)->baseAddr) + v * PixMapStride(*map))[h];
}

// Periodic in both directions, so the tiled sky shows no seam: the blend
// toward the horizon follows a cosine over the height, and the clouds are
// waves whose periods divide the width and the height.
PixMapHandle PaintSky(const SampleSky& sky, int picture) {
    PixMapHandle map = nullptr;
    const Rect bounds = QuickRect(0, 0, kSkyWidth, kSkyHeight);
    CreatePixMap2(16, &map, &bounds, 1, 0, 1);
    // The alpha picture is reached through the map, so callers keep and destroy only the map
    // returned.
    PixMapHandle alpha = GetPixMapAlpha(map);
    const SkyColours& colours = sky.colours[picture];
    for (int v = 0; v < kSkyHeight; v++) {
        // Runs from 0 at the top row to 1 at row 240 and back towards 0 at the bottom, so the
        // horizon colour lies across the middle and the last row meets the first of the next tile.
        const double toHorizon = (1.0 - std::cos(2.0 * kPi * v / kSkyHeight)) / 2.0;
        for (int h = 0; h < kSkyWidth; h++) {
            // The product of the waves lies between -1 and 1. It repeats twice across the width
            // (640 / 320) and three times down the height (480 / 160).
            const double cloud = std::sin(2.0 * kPi * h / 320.0) * std::sin(2.0 * kPi * v / 160.0);
            int channel[3];
            for (int c = 0; c < 3; c++) {
                const double base = colours.top[c] + (colours.horizon[c] - colours.top[c]) * toHorizon;
                // Above 0.6 the colour is drawn towards white (31), by at most (1 - 0.6) * 2 = 0.8
                // of the way, so no channel can exceed its 5 bits. In the day picture at h 80, v
                // 40 the cloud is 1 and the base red about 6.9, giving 6.9 + 24.1 * 0.8, rounded
                // to 26.
                channel[c] = int(std::lround(base + (cloud > 0.6 ? (31 - base) * (cloud - 0.6) * 2.0 : 0.0)));
            }
            // Red, green and blue take 5 bits each and the top bit stays 0: the channels 26, 27
            // and 30 become 0x6B7E.
            PixelAt(map, h, v) = uint16_t(channel[0] << 10 | channel[1] << 5 | channel[2]);
            // Written as 0-255: how much of the sky stays in front of the
            // sun, moon and stars. The clear sky lets them through; the
            // clouds hide them, though a little see-through.
            static_cast<uint8_t*>((*alpha)->baseAddr)[v * PixMapStride(*alpha) + h] =
                uint8_t(cloud > 0.6 ? 192 : 0);
        }
    }
    return map;
}

// Writing and checking both get the folder here, so they work on the same "Sky Maps" folder inside
// the levels package.
FileClass SkyFolder(const std::string& dataFolder) {
    FileClass package = LevelsPackage(dataFolder), folder;
    FindNewFolder(&folder, "Sky Maps", &package);
    return folder;
}

void WriteSkyFile(const SampleSky& sky, FileClass* folder, std::string* problems) {
    PlistTag root;
    root.NewShort("Version", 1);
    root.NewRealNumber("Scroll H", kScrollH, 2);
    root.NewRealNumber("Scroll V", kScrollV, 2);
    root.NewRealNumber("Drift H", kDriftH, 2);
    root.NewRealNumber("Drift V", 0.0, 2);
    root.NewBoolean("Transitions", 1);
    root.NewBoolean("Sky Objects", 1);
    // The settings of picture 0 stand in the root; those of pictures 1 to 3 follow in the
    // dictionary below, with their number in the key.
    root.NewRGBColor("Sky Color", sky.colours[0].skyColor);
    root.NewBoolean("Pict Compressed", 0);
    root.NewShort("Pict Quality", 1024);
    root.NewBoolean("Alpha Compressed", 0);
    root.NewShort("Alpha Quality", 1024);
    // This dictionary has the same name as the boolean added to the root above.
    PlistTag* more = root.NewDictionary("Transitions");
    for (int n = 1; n < kSkyPictures; n++) {
        const std::string number = std::to_string(n);
        more->NewRGBColor(("Sky Color " + number).c_str(), sky.colours[n].skyColor);
        more->NewBoolean(("Pict Compressed " + number).c_str(), 0);
        // The quality keys have two spaces before the number, the compression keys one: "Pict
        // Quality  1" beside "Pict Compressed 1". The spelling is part of the key.
        more->NewShort(("Pict Quality  " + number).c_str(), 1024);
        more->NewBoolean(("Alpha Compressed " + number).c_str(), 0);
        more->NewShort(("Alpha Quality  " + number).c_str(), 1024);
    }
    FileClass file;
    // The steps run in order and stop at the first failure, so one message stands for all three.
    // CheckCastleSky must set the same key before it loads the file.
    if (FindNewFile(&file, (std::string(sky.name) + ".plist").c_str(), folder) != noErr ||
        OpenFile(&file) != noErr || root.SaveEncryptedFile(&file, builtInCryptKEY) != noErr)
        *problems += std::string(sky.name) + ": the sky map's file was not written\n";
    CloseFile(&file);
    root.DeleteChildren();
}

}  // namespace

void WriteCastleSky(const std::string& dataFolder, std::string* problems) {
    FileClass folder = SkyFolder(dataFolder);
    for (const SampleSky& sky : kSkies) {
        for (int i = 0; i < kSkyPictures; i++) {
            PixMapHandle picture = PaintSky(sky, i);
            const std::string name = std::string(sky.name) + kSuffix[i];
            // Picture and alpha are separate files, such as "Castle Sky (night)" and "Castle Sky
            // (night) (alpha)". If the first fails, the second is not tried, and one message
            // covers both.
            if (!ExportPixMapPNG(name.c_str(), picture, nullptr, &folder.ref, 0, 0) ||
                !ExportPixMapPNG((name + " (alpha)").c_str(), GetPixMapAlpha(picture), nullptr, &folder.ref, 1, 1))
                *problems += "the sky picture \"" + name + "\" was not written\n";
            DestroyPixMap(&picture);
        }
        WriteSkyFile(sky, &folder, problems);
    }
}

void CheckCastleSky(const std::string& dataFolder, std::string* problems) {
    FileClass folder = SkyFolder(dataFolder);
    for (const SampleSky& expected : kSkies) {
        const std::string where = std::string(expected.name) + ": ";
        SkyMap sky;
        // The loop variable is a reference, so the new maps land in the sky itself. They and the
        // key must be in place before Load.
        for (PixMapHandle& map : sky.pictMap) CreatePixMap2(16, &map, QuickRect(0, 0, kSkyWidth, kSkyHeight), 1, 0, 1);
        CopyString(builtInCryptKEY, sky.cryptKey);
        if (sky.Load(expected.name, &folder) != 0) {
            *problems += where + "the sky map does not load\n";
        } else {
            // The rates 0.5 and 0.25 are exact in binary, so a plain comparison works in float or
            // double; a rate such as 0.3 could differ between the two.
            if (sky.scrollH != kScrollH || sky.scrollV != kScrollV || sky.driftH != kDriftH || !sky.transitions)
                *problems += where + "the sky map's rates or transitions are not as written\n";
            if (sky.pictRect.right != kSkyWidth || sky.pictRect.bottom != kSkyHeight || !sky.alphaLoaded[0])
                *problems += where + "the sky's day picture or its alpha did not load\n";
            // PaintSky depends only on its arguments, so painting again gives the very pixels that
            // were exported. Colours alone are compared here, not the alpha, and one wrong count
            // is reported for each picture.
            for (int i = 0; i < kSkyPictures; i++) {
                PixMapHandle painted = PaintSky(expected, i);
                int32_t wrong = 0;
                for (int v = 0; v < kSkyHeight; v++)
                    for (int h = 0; h < kSkyWidth; h++)
                        if (PixelAt(painted, h, v) != PixelAt(sky.pictMap[i], h, v)) wrong++;
                if (wrong)
                    *problems += where + "sky picture " + std::to_string(i) + ": " + std::to_string(wrong) +
                                 " wrong pixels\n";
                DestroyPixMap(&painted);
            }
        }
        // Done whether or not the sky loaded, since the maps were created before the attempt.
        for (PixMapHandle& map : sky.pictMap) DestroyPixMap(&map);
    }
}
