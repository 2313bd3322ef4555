#include "title_scene.h"

#include <filesystem>
#include <iterator>
#include <vector>

#include "engine/pixels/png_images.h"
#include "plain_art.h"
#include "sounds.h"

namespace {

constexpr int16_t kScreenWidth = 640, kScreenHeight = 480;
constexpr int16_t kSheetWidth = 200, kSheetHeight = 160;
constexpr int16_t kTitleWidth = 300, kTitleHeight = 100;
constexpr const char* kSky = "Title Screen/Title Sky";
constexpr const char* kLandscape = "Title Screen/Title Screen";
constexpr const char* kSheet = "Title Screen/Title Animations";
constexpr const char* kTitle = "Title Screen/Title";
constexpr const char* kSounds[] = {"Screens/Feather Shuffle", "Screens/Big Vulture", "Screens/Branch Creak",
                                   "Screens/Title Boom"};

constexpr Colour kGround{0x10, 0x14, 0x20, 0xFF};
constexpr Colour kFeathers{0x30, 0x28, 0x28, 0xFF};
constexpr Colour kBark{0x40, 0x30, 0x20, 0xFF};

std::string PicturePath(const std::string& dataFolder, const std::string& name) {
    return dataFolder + "/RU3 Graphics.ru3data/" + name + ".png";
}

Rect Box(int left, int top, int right, int bottom) {
    return Rect{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
}

// Deep blue at the top paling toward the horizon, with a few faint stars.
Canvas NightSky() {
    Canvas sky(kScreenWidth, kScreenHeight);
    for (int v = 0; v < kScreenHeight; v++)
        FillBox(sky, Box(0, v, kScreenWidth, v + 1), Colour{uint8_t(8 + v / 16), uint8_t(10 + v / 12), uint8_t(40 + v / 5), 0xFF});
    for (int i = 0; i < 40; i++) {
        const int h = (i * 157) % kScreenWidth, v = (i * 71) % 300;
        FillBox(sky, Box(h, v, h + 1, v + 1), Colour{0xC0, 0xC0, 0xD0, 0xFF});
    }
    return sky;
}

// Hills along the bottom, a dead tree on the right whose branch the vulture
// sits on, and the vulture's body; the sky is see-through.
Canvas Landscape() {
    Canvas land(kScreenWidth, kScreenHeight);
    for (int h = 0; h < kScreenWidth; h++) {
        const int ridge = 380 + (h % 160 < 80 ? h % 80 : 80 - h % 80) / 2;
        FillBox(land, Box(h, ridge, h + 1, kScreenHeight), kGround);
    }
    FillBox(land, Box(540, 300, 566, kScreenHeight), kBark);  // the trunk
    FillBox(land, Box(440, 320, 566, 330), kBark);            // the branch under the feet
    FillBox(land, Box(480, 160, 548, 300), kFeathers);        // the body
    FillBox(land, Box(470, 200, 490, 290), kFeathers);        // the folded wing
    return land;
}

// Head frames k (0, 32k)-(56, 32k + 32): the head, its eye shut in frame 0
// and its beak opening wider toward the cry of frame 4; branch frames
// (56, 28k)-(92, 28k + 28): the branch bent by k pixels; star frames
// (132 + 12k, 12)-(144 + 12k, 24): a star growing with k.
Canvas Animations() {
    Canvas sheet(kSheetWidth, kSheetHeight);
    for (int k = 0; k < 5; k++) {
        const int top = 32 * k;
        FillBox(sheet, Box(14, top + 6, 48, top + 30), Colour{0xB0, 0x70, 0x70, 0xFF});  // the bald head
        FillBox(sheet, Box(2, top + 12, 14, top + 16 + k), Colour{0xD0, 0xC0, 0x40, 0xFF});  // the beak
        if (k != 0) FillBox(sheet, Box(22, top + 12, 26, top + 16), Colour{0x10, 0x10, 0x10, 0xFF});  // the eye
        const int branchTop = 28 * k;
        FillBox(sheet, Box(56, branchTop + 10 + k, 92, branchTop + 18 + k), kBark);
        const int size = 4 + 2 * k / 2, left = 132 + 12 * k + (12 - size) / 2, starTop = 12 + (12 - size) / 2;
        FillBox(sheet, Box(left, starTop, left + size, starTop + size), Colour{0xE0, 0xE0, 0xA0, 0xFF});
    }
    return sheet;
}

// A framed plaque in the title's colours.
Canvas TitlePicture() {
    Canvas title(kTitleWidth, kTitleHeight);
    FramedBox(title, Box(0, 0, kTitleWidth, kTitleHeight), Colour{0x80, 0x10, 0x10, 0xFF}, Colour{0xD0, 0xB0, 0x40, 0xFF});
    for (int i = 0; i < 5; i++)
        FillBox(title, Box(30 + 50 * i, 30, 60 + 50 * i, 70), Colour{0xD0, 0xB0, 0x40, 0xFF});
    return title;
}

struct Picture {
    std::string name;
    int16_t width, height;
};

std::vector<Picture> Pictures() {
    return {{kSky, kScreenWidth, kScreenHeight},
            {kLandscape, kScreenWidth, kScreenHeight},
            {std::string(kLandscape) + " (alpha)", kScreenWidth, kScreenHeight},
            {kSheet, kSheetWidth, kSheetHeight},
            {kTitle, kTitleWidth, kTitleHeight},
            {std::string(kTitle) + " (alpha)", kTitleWidth, kTitleHeight}};
}

}  // namespace

void WriteTitleScene(const std::string& dataFolder, std::string* problems) {
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(PicturePath(dataFolder, kSky)).parent_path(), failure);
    const Canvas landscape = Landscape(), title = TitlePicture();
    bool written = SaveCanvas(NightSky(), PicturePath(dataFolder, kSky));
    written &= SaveCanvas(landscape, PicturePath(dataFolder, kLandscape));
    written &= SaveAlphaOf(landscape, PicturePath(dataFolder, std::string(kLandscape) + " (alpha)"));
    written &= SaveCanvas(Animations(), PicturePath(dataFolder, kSheet));
    written &= SaveCanvas(title, PicturePath(dataFolder, kTitle));
    written &= SaveAlphaOf(title, PicturePath(dataFolder, std::string(kTitle) + " (alpha)"));
    if (!written) *problems += "the title pictures could not be written\n";
    // Each sound a tone of its own, 40 Hz above the one before.
    for (int32_t i = 0; i < int32_t(std::size(kSounds)); i++)
        if (!WriteSoundTone(dataFolder, kSounds[i], 180.0f + 40.0f * float(i), 3000 + i))
            *problems += std::string("cannot write the sound ") + kSounds[i] + "\n";
}

void CheckTitleScene(const std::string& dataFolder, std::string* problems) {
    for (const Picture& p : Pictures()) {
        int32_t w = 0, h = 0;
        const std::string path = PicturePath(dataFolder, p.name);
        if (GetPNGDimensions(path.c_str(), &w, &h) != 0 || w != p.width || h != p.height)
            *problems += "\"" + path + "\" does not read back at " + std::to_string(p.width) + " x " +
                         std::to_string(p.height) + "\n";
    }
    for (const char* sound : kSounds)
        if (!CheckSoundTone(dataFolder, sound)) *problems += std::string("the sound ") + sound + " does not read back\n";
}
