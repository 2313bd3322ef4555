#include "engine/levels/sky_map.h"

#include <cstring>
#include <string>

#include "engine/data/plist_tag.h"
#include "engine/files/file_finding.h"
#include "engine/files/paths.h"
#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/png_images.h"
#include "engine/pixels/unread_pictures.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "platform/result_codes.h"

namespace {

constexpr const char* kPictureSuffix[kSkyPictures] = {"", " (sunset)", " (night)", " (sunrise)"};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
constexpr int16_t kDefaultQuality = 1024;

bool IsEmpty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// Draws one picture of the sky at (0, 0) of its pixel map; the sky goes on
// without a picture that does not read, and gives an empty rectangle. The
// sky's own pictures belong to it: one that is not there or does not read
// is said once on standard error. An alpha picture may be left out, and is
// said only when it is there but does not read.
Rect PlaceSkyPicture(const std::string& path, PixMapHandle map, bool mayBeLeftOut = false) {
    imagePARAMS.reportMissing = 0;
    const Rect placed = PlacePNG_Point(path.c_str(), map, 0, 0, nullptr);
    if (IsEmpty(placed)) SayPictureGoneWithout(path, mayBeLeftOut);
    return placed;
}

// The alpha picture is stored as 8-bit grays and kept as shares 0 to 32.
Rect PlaceSkyAlpha(const std::string& path, PixMapHandle map) {
    const Rect placed = PlaceSkyPicture(path, map, true);
    if (!IsEmpty(placed)) Convert8BitTo5Bit(map, &placed);
    return placed;
}

}  // namespace

SkyMap::SkyMap() { Init(); }

void SkyMap::Init() {
    version = 1;
    transitions = 0;
    skyObjects = 1;
    for (int i = 0; i < kSkyPictures; i++) {
        skyColor[i] = kWhite;
        compressed[i][0] = compressed[i][1] = 0;
        quality[i][0] = quality[i][1] = kDefaultQuality;
        alphaLoaded[i] = 0;
    }
    scrollH = scrollV = driftH = driftV = 0.0;
    ClearString(skyName);
    transitionAlpha = 0;
    driftPosH = driftPosV = driftSumH = driftSumV = 0;
    ClearString(cryptKey);
}

int16_t SkyMap::Load(const char* name, FileClass* folder) {
    if (std::strlen(name) > 31) return -1;  // not a name the record can hold
    const std::string fileName = std::string(name) + ".plist";
    FileClass file;
    OSErr result = FindFile(&file, fileName.c_str(), folder);
    if (result == noErr) result = OpenFile(&file, 0);
    if (result != noErr) return result;

    PlistTag root;
    const int16_t parsed = root.LoadEncryptedFile(&file, cryptKey);
    CloseFile(&file);
    if (parsed != 0) return -1;

    for (int i = 0; i < kSkyPictures; i++) {
        if (pictMap[i]) alphaMap[i] = GetPixMapAlpha(pictMap[i]);
        alphaLoaded[i] = 0;
    }
    root.GetChar("Version", &version, 0);
    root.GetRealNumber("Scroll H", &scrollH, 0);
    root.GetRealNumber("Scroll V", &scrollV, 0);
    root.GetRealNumber("Drift H", &driftH, 0);
    root.GetRealNumber("Drift V", &driftV, 0);
    root.GetBoolean("Transitions", &transitions, 0);
    root.GetBoolean("Sky Objects", &skyObjects, 0);
    root.GetRGBColor("Sky Color", &skyColor[0]);
    root.GetBoolean("Pict Compressed", &compressed[0][0], 0);
    root.GetShort("Pict Quality", &quality[0][0], 0);
    root.GetBoolean("Alpha Compressed", &compressed[0][1], 0);
    root.GetShort("Alpha Quality", &quality[0][1], 0);

    const std::string base = PathOfFSRef(&folder->ref) + PathStr() + FileSystemName(name);
    pictRect = PlaceSkyPicture(base + ".png", pictMap[0]);
    if (!IsEmpty(PlaceSkyAlpha(base + " (alpha).png", alphaMap[0]))) alphaLoaded[0] = 1;

    if (transitions) {
        if (PlistTag* more = root.FindDictionary("Transitions", 0)) {
            for (int n = 1; n < kSkyPictures; n++)
                more->GetRGBColor(("Sky Color " + std::to_string(n)).c_str(), &skyColor[n]);
        }
        // The three later pictures count as having alphas whether or not
        // their files are there: the game's cross-fade always blends them.
        for (int i = 1; i < kSkyPictures; i++) {
            PlaceSkyPicture(base + kPictureSuffix[i] + ".png", pictMap[i]);
            PlaceSkyAlpha(base + kPictureSuffix[i] + " (alpha).png", alphaMap[i]);
            alphaLoaded[i] = 1;
        }
    }
    root.DeleteChildren();

    CopyString(PStr(name), skyName);
    transitionAlpha = alphaLoaded[1] || alphaLoaded[2] || alphaLoaded[3];
    // Whether the sky has sun, moon and stars follows its transitions,
    // whatever "Sky Objects" says.
    skyObjects = transitions;
    return 0;
}
