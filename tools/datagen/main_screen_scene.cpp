#include "main_screen_scene.h"

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/pixels/png_images.h"
#include "game/core/action_numbers.h"
#include "holiday_pictures.h"
#include "layout_files.h"
#include "lettering.h"
#include "plain_art.h"
#include "sounds.h"

namespace {

constexpr int16_t kScreenWidth = 640, kScreenHeight = 480;
constexpr int16_t kWaterLine = 320;
constexpr int16_t kBridgeWidth = 48, kBridgeHeight = 96, kBridgeFrames = 11;
constexpr int16_t kWaterWidth = 256, kWaterHeight = 120;
// 225 x 113 in the view, centred on (499, 375): its left edge at 387 keeps
// clear of the skill radios' names, which end by 385.
constexpr int16_t kTitleWidth = 360, kTitleHeight = 182;
constexpr int kTitleMargin = 20;
constexpr int16_t kButtonsWidth = 64, kButtonsHeight = 64;
constexpr int16_t kRadioTitleWidth = 200, kRadioTitleHeight = 26;

constexpr const char* kCastle = "Main Screen/Main Screen";
constexpr const char* kDrawbridge = "Main Screen/Drawbridge";
constexpr const char* kWater = "Main Screen/Water";
constexpr const char* kTitle = "Main Screen/Title";
constexpr const char* kButtons = "Interface/Buttons";
constexpr const char* kRadioTitles[] = {"Interface/Controls/Novice", "Interface/Controls/Beginner",
                                        "Interface/Controls/Intermediate", "Interface/Controls/Advanced"};
constexpr const char* kSounds[] = {"Loops/Wind", "Screens/DB Creak", "Screens/DB Slam", "Animals/Wolf"};

constexpr Colour kStone{0x70, 0x68, 0x60, 0xFF};
constexpr Colour kDarkStone{0x40, 0x3C, 0x38, 0xFF};
constexpr Colour kGrass{0x30, 0x50, 0x20, 0xFF};
constexpr Colour kWood{0x60, 0x40, 0x20, 0xFF};
constexpr Colour kWaterBlue{0x20, 0x30, 0x60, 0xFF};
constexpr Colour kGold{0xD0, 0xB0, 0x40, 0xFF};
constexpr Colour kCream{0xE0, 0xE0, 0xC0, 0xFF};

// The drawbridge's frames side by side: frame 0 the raised bridge, frame 10
// lowered across the moat.
const GridLayout kDrawbridgeLayout{"Drawbridge", action::drawbridge, action::drawbridge, Point{0, 0},
                                   kBridgeWidth, kBridgeHeight, kBridgeFrames};

std::string LayoutsFolder(const std::string& dataFolder) { return dataFolder + "/Resources/Layouts"; }

std::string PicturePath(const std::string& dataFolder, const std::string& name) {
    return dataFolder + "/RU3 Graphics.ru3data/" + name + ".png";
}

Rect Box(int left, int top, int right, int bottom) {
    return Rect{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
}

// Left of the road to the gate a low wall of the castle's outer ring stands
// on the near bank: in the Halloween week the pumpkin sits on it, its
// picture placed at row 328.
constexpr int kBankWallTop = 328 + kPumpkinFoot;

// The bank wall's stones: a coping along its top, courses of blocks below,
// a merlon at either end.
void BankWall(Canvas& castle) {
    constexpr int left = 16, right = 148, merlon = 20;
    FillBox(castle, Box(left - 4, kBankWallTop - 14, left - 4 + merlon, kBankWallTop), kStone);
    FillBox(castle, Box(right + 4 - merlon, kBankWallTop - 14, right + 4, kBankWallTop), kStone);
    FillBox(castle, Box(left, kBankWallTop, right, kScreenHeight), kStone);
    for (int course = 0; kBankWallTop + 8 + 12 * course < kScreenHeight; course++) {
        const int top = kBankWallTop + 8 + 12 * course;
        FillBox(castle, Box(left, top, right, top + 1), kDarkStone);
        for (int h = left + (course % 2 ? 12 : 0); h < right; h += 24)
            FillBox(castle, Box(h, top, h + 1, top + 12), kDarkStone);
    }
    FillBox(castle, Box(left - 4, kBankWallTop, right + 4, kBankWallTop + 8), kDarkStone);
}

// The castle front: walls and towers with a gate over the moat, the near
// bank in front with the bank wall; the sky and the water are see-through
// white.
Canvas Castle() {
    Canvas castle(kScreenWidth, kScreenHeight);
    FillBox(castle, Box(60, 150, 360, kWaterLine), kStone);    // the wall
    FillBox(castle, Box(40, 90, 110, kWaterLine), kDarkStone);  // the towers
    FillBox(castle, Box(300, 90, 370, kWaterLine), kDarkStone);
    for (int h = 40; h < 370; h += 20) FillBox(castle, Box(h, 130, h + 10, 150), kStone);  // battlements
    FillBox(castle, Box(172, 212, 220, kWaterLine), Colour{0x10, 0x10, 0x10, 0xFF});     // the gate
    FillBox(castle, Box(0, kWaterLine, 408, kScreenHeight), kGrass);                      // the near bank
    FillBox(castle, Box(408, 440, kScreenWidth, kScreenHeight), kGrass);
    FillBox(castle, Box(370, 280, 408, kWaterLine), kGrass);
    BankWall(castle);
    return castle;
}

// Frame k: the bridge turned down by k tenths of its swing, seen from the
// front as a plank growing shorter toward the viewer and darker.
Canvas Drawbridge() {
    Canvas sheet(int16_t(kBridgeWidth * kBridgeFrames), kBridgeHeight);
    for (int k = 0; k < kBridgeFrames; k++) {
        const int left = k * kBridgeWidth, height = 48 + 48 * k / 10;
        FramedBox(sheet, Box(left + 2, kBridgeHeight - height, left + kBridgeWidth - 2, kBridgeHeight),
                  Colour{uint8_t(0x60 + 4 * k), 0x40, 0x20, 0xFF}, kDarkStone);
        for (int plank = kBridgeHeight - height + 8; plank < kBridgeHeight; plank += 8)
            FillBox(sheet, Box(left + 3, plank, left + kBridgeWidth - 3, plank + 1), kWood);
    }
    return sheet;
}

// Still water with a few lighter streaks.
Canvas Water() {
    Canvas water = FilledCanvas(kWaterWidth, kWaterHeight, kWaterBlue);
    for (int i = 0; i < 12; i++) {
        const int h = (i * 53) % (kWaterWidth - 40), v = (i * 37) % kWaterHeight;
        FillBox(water, Box(h, v, h + 40, v + 2), Colour{0x40, 0x58, 0x90, 0xFF});
    }
    return water;
}

// The game's name in gold on a framed plaque, on a clear ground.
Canvas Title() {
    Canvas title = FilledCanvas(kTitleWidth, kTitleHeight, kClear);
    FramedBox(title, Box(0, 0, kTitleWidth, kTitleHeight), Colour{0x80, 0x10, 0x10, 0xFF}, kGold);
    const float size = FittingSize("to Vantrel", Typeface::kSerifBold, 56.0f, kTitleWidth - 2 * kTitleMargin);
    Letter(title, "Duravu", Typeface::kSerifBold, size, kTitleWidth / 2, 76, Align::kCentre, kGold);
    Letter(title, "to Vantrel", Typeface::kSerifBold, size, kTitleWidth / 2, 146, Align::kCentre, kGold);
    return title;
}

Canvas Buttons() {
    Canvas buttons(kButtonsWidth, kButtonsHeight);
    FramedBox(buttons, Box(0, 0, kButtonsWidth, kButtonsHeight), kStone, kDarkStone);
    return buttons;
}

// The skill's name in cream, beside its radio button.
constexpr const char* kSkillNames[] = {"Novice", "Beginner", "Intermediate", "Advanced"};
Canvas RadioTitle(int skill) {
    Canvas title = FilledCanvas(kRadioTitleWidth, kRadioTitleHeight, kClear);
    Letter(title, kSkillNames[skill], Typeface::kSansBold, 20.0f, 2, 20, Align::kLeft, kCream);
    return title;
}

struct Picture {
    std::string name;
    int16_t width, height;
};

std::vector<Picture> Pictures() {
    std::vector<Picture> all{{kCastle, kScreenWidth, kScreenHeight},
                             {kDrawbridge, int16_t(kBridgeWidth * kBridgeFrames), kBridgeHeight},
                             {kWater, kWaterWidth, kWaterHeight},
                             {kTitle, kTitleWidth, kTitleHeight},
                             {kButtons, kButtonsWidth, kButtonsHeight},
                             {std::string(kButtons) + " (alpha)", kButtonsWidth, kButtonsHeight}};
    for (const char* radio : kRadioTitles) all.push_back({radio, kRadioTitleWidth, kRadioTitleHeight});
    return all;
}

}  // namespace

void WriteMainScreenScene(const std::string& dataFolder, std::string* problems) {
    std::error_code failure;
    for (const char* folder : {"Main Screen", "Interface/Controls"})
        std::filesystem::create_directories(dataFolder + "/RU3 Graphics.ru3data/" + folder, failure);
    std::filesystem::create_directories(LayoutsFolder(dataFolder), failure);
    const Canvas buttons = Buttons();
    bool written = SaveCanvas(Castle(), PicturePath(dataFolder, kCastle));
    written &= SaveCanvas(Drawbridge(), PicturePath(dataFolder, kDrawbridge));
    written &= SaveCanvas(Water(), PicturePath(dataFolder, kWater));
    written &= SaveCanvas(Title(), PicturePath(dataFolder, kTitle));
    written &= SaveCanvas(buttons, PicturePath(dataFolder, kButtons));
    written &= SaveAlphaOf(buttons, PicturePath(dataFolder, std::string(kButtons) + " (alpha)"));
    for (int skill = 0; skill < 4; skill++)
        written &= SaveCanvas(RadioTitle(skill), PicturePath(dataFolder, kRadioTitles[skill]));
    written &= SaveGridLayout(kDrawbridgeLayout, LayoutsFolder(dataFolder));
    if (!written) *problems += "the main screen's pictures could not be written\n";
    // Each sound a low tone of its own.
    for (int32_t i = 0; i < int32_t(std::size(kSounds)); i++)
        if (!WriteSoundTone(dataFolder, kSounds[i], 90.0f + 30.0f * float(i), 3100 + i))
            *problems += std::string("cannot write the sound ") + kSounds[i] + "\n";
}

void CheckMainScreenScene(const std::string& dataFolder, std::string* problems) {
    for (const Picture& p : Pictures()) {
        int32_t w = 0, h = 0;
        const std::string path = PicturePath(dataFolder, p.name);
        if (GetPNGDimensions(path.c_str(), &w, &h) != 0 || w != p.width || h != p.height)
            *problems += "\"" + path + "\" does not read back at " + std::to_string(p.width) + " x " +
                         std::to_string(p.height) + "\n";
    }
    CheckGridLayout(kDrawbridgeLayout, LayoutsFolder(dataFolder), problems);
    for (const char* sound : kSounds)
        if (!CheckSoundTone(dataFolder, sound)) *problems += std::string("the sound ") + sound + " does not read back\n";
}
