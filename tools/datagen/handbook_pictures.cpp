/*
 * Paints the handbook's book parts, buttons and eighteen manual pages, saves each as a PNG, and
 * can read them back to compare their sizes. Two constant tables drive both public functions, so a
 * new row is painted, saved and checked without another call. A failure adds a line to the
 * caller's problem text and the work goes on with the next picture. The check reads the saved
 * files, so writing has to come first.
 */
#include "handbook_pictures.h"

#include <filesystem>

#include "engine/gl/image_buffer.h"
#include "hero_poses.h"
#include "lettering.h"
#include "plain_art.h"

namespace {

constexpr Colour kLeather{0x60, 0x28, 0x18, 0xFF};
constexpr Colour kEdge{0x30, 0x18, 0x08, 0xFF};
constexpr Colour kGold{0xD0, 0xA8, 0x40, 0xFF};
constexpr Colour kPaper{0xF0, 0xE4, 0xC4, 0xFF};
constexpr Colour kInk{0x40, 0x30, 0x20, 0xFF};
constexpr Colour kKeyFace{0xC8, 0xC0, 0xB0, 0xFF};
constexpr Colour kKeyLit{0xE0, 0xB0, 0x30, 0xFF};
constexpr Colour kFrameFill{0xE0, 0xD4, 0xB0, 0xFF};

// The manual pages fill the page's picture area, 253 x 415 in the view.
constexpr int16_t kPageWidth = 404;
// This is 415 * 1.6; the width, 253 * 1.6 = 404.8, loses its fraction.
constexpr int16_t kPageHeight = 664;
constexpr int kPoseScale = 6;

enum class Shape { kBookHalf, kCover, kPaper, kButton };

// The pixel sizes are 1.6 times those in the view: a book half of 270 x 440 becomes 432 x 704, and
// Exit's 35 x 25 becomes 56 x 40. CheckSize() later compares the saved file with the same two
// fields.
struct BookPicture {
    const char* name;
    int16_t width, height;
    Shape shape;
    // Null for the other shapes; the kButton branch hands it straight to Letter(), so a button's
    // row must set it.
    const char* label = nullptr;  // a button's word
};

// Book halves 270 x 440 in the view, pages 260 x 430, the cover 240 x 430,
// Exit 35 x 25, Prev and Next 30 x 25.
constexpr BookPicture kBookPictures[] = {
    {"Handbook/Book-Left", 432, 704, Shape::kBookHalf}, {"Handbook/Book-Right", 432, 704, Shape::kBookHalf},
    {"Handbook/Book-Cover", 384, 688, Shape::kCover},   {"Handbook/Page-Left", 416, 688, Shape::kPaper},
    {"Handbook/Page-Right", 416, 688, Shape::kPaper},   {"Handbook/Exit", 56, 40, Shape::kButton, "Exit"},
    {"Handbook/Prev", 48, 40, Shape::kButton, "Prev"},  {"Handbook/Next", 48, 40, Shape::kButton, "Next"},
};

// The keys a page can light: the arrow keys and the space bar.
enum class Key { kNone, kLeft, kRight, kUp, kDown, kSpace };

// A page's number comes from its place in the table, so a row put in the middle renumbers the
// files of those after it.
struct ManualPage {
    const char* title;
    HeroPose pose;
    Key key;
};

// Pages 1 to 18: standing, walking and running, jumping, ducking and
// crawling, climbing and reaching, what hurts him, and getting up again.
constexpr ManualPage kManualPages[] = {
    {"Standing", HeroPose::kStand, Key::kNone},
    {"Walking", HeroPose::kStride, Key::kRight},
    {"Walking Back", HeroPose::kPass, Key::kLeft},
    {"Jumping", HeroPose::kLeap, Key::kSpace},
    {"Running Jump", HeroPose::kRunningLeap, Key::kSpace},
    {"Ducking", HeroPose::kCrouch, Key::kDown},
    {"Crawling", HeroPose::kCrawl, Key::kDown},
    {"Reaching Up", HeroPose::kReach, Key::kUp},
    {"Aiming", HeroPose::kArmAim, Key::kUp},
    {"Teetering", HeroPose::kTeeter, Key::kLeft},
    {"Falling", HeroPose::kFall, Key::kNone},
    {"Rolling", HeroPose::kRoll, Key::kDown},
    {"Hitting a Wall", HeroPose::kWallBump, Key::kRight},
    {"Bumping His Head", HeroPose::kHeadBump, Key::kUp},
    {"Dizzy", HeroPose::kDizzy, Key::kNone},
    {"Knocked Down", HeroPose::kToppleBack, Key::kNone},
    {"Lying Down", HeroPose::kLie, Key::kNone},
    {"Getting Up", HeroPose::kGetUp, Key::kUp},
};

// The caps bear the hero's keys as a new hero has them; the line under them
// says what the lit one does.
struct KeyCap {
    Key key;
    const char* name;
    const char* does;
};
// The order must match the boxes in PaintManualPage(), which are paired with these by index: up,
// left, down, right, space.
constexpr KeyCap kKeyCaps[] = {{Key::kUp, "W", "W: up, climb"},
                               {Key::kLeft, "A", "A: left"},
                               {Key::kDown, "S", "S: duck, crawl"},
                               {Key::kRight, "D", "D: right"},
                               {Key::kSpace, "Space", "Space: jump"}};

std::string PicturePath(const std::string& dataFolder, const std::string& name) {
    return dataFolder + "/RU3 Graphics.ru3data/" + name + ".png";
}

// Index 0 gives "Handbook/Page 1". Writing and checking both take the name from here, so they
// agree on it.
std::string ManualPageName(size_t index) { return "Handbook/Page " + std::to_string(index + 1); }

// Takes left, top, right, bottom and reorders them, since Rect lists top first; the casts let int
// sums go into its fields.
Rect Box(int left, int top, int right, int bottom) {
    return Rect{int16_t(top), int16_t(left), int16_t(bottom), int16_t(right)};
}

// In each branch the framed box covers the whole canvas and has to come first, as the fills and
// the word are painted over it.
Canvas PaintBookPicture(const BookPicture& picture) {
    const int16_t w = picture.width, h = picture.height;
    Canvas canvas = FilledCanvas(w, h, kClear);
    switch (picture.shape) {
        case Shape::kBookHalf:
            FramedBox(canvas, Box(0, 0, w, h), kLeather, kEdge);
            FillBox(canvas, Box(8, 8, w - 8, h - 8), kPaper);
            break;
        case Shape::kCover:
            FramedBox(canvas, Box(0, 0, w, h), kLeather, kEdge);
            FillBox(canvas, Box(24, 24, w - 24, 30), kGold);
            FillBox(canvas, Box(24, h - 30, w - 24, h - 24), kGold);
            // On the 384 x 688 cover the plate spans 132 to 252 across and 229 to 309 down, 688 /
            // 3 being cut to 229.
            FramedBox(canvas, Box(w / 2 - 60, h / 3, w / 2 + 60, h / 3 + 80), kGold, kEdge);
            break;
        case Shape::kPaper:
            FramedBox(canvas, Box(0, 0, w, h), kPaper, kFrameFill);
            break;
        case Shape::kButton:
            // A pale word on dark leather, so that it reads on the pale page
            // even while the button is drawn lighter away from the pointer.
            FramedBox(canvas, Box(0, 0, w, h), kLeather, kGold);
            Letter(canvas, picture.label, Typeface::kSansBold, 17.0f, w / 2, h / 2 + 6, Align::kCentre, kPaper);
            break;
    }
    return canvas;
}

// The pose as on the hero's sheets, each pixel grown to a square, its
// see-through white left out.
void DrawLargePose(Canvas& canvas, HeroPose pose, int16_t left, int16_t top) {
    // The pose is first drawn at its own size on a scratch canvas, so that its pixels can be read
    // back one by one.
    Canvas small(kPoseWidth, kPoseHeight);
    DrawPose(small, pose, 0, 0, false);
    for (int v = 0; v < kPoseHeight; v++)
        for (int h = 0; h < kPoseWidth; h++) {
            const uint8_t* pixel = &small.pixels[(size_t(v) * size_t(kPoseWidth) + size_t(h)) * 4];
            // Just the exact white is skipped, and the alpha byte is not looked at, so a pose
            // cannot show pure white of its own; what is drawn becomes opaque.
            if (pixel[0] == 0xFF && pixel[1] == 0xFF && pixel[2] == 0xFF) continue;
            const Colour colour{pixel[0], pixel[1], pixel[2], 0xFF};
            // With a scale of 6, pixel 2 of a row spans left + 12 to left + 18, where pixel 3
            // begins, so the squares meet without gaps.
            FillBox(canvas,
                    Box(left + h * kPoseScale, top + v * kPoseScale, left + (h + 1) * kPoseScale,
                        top + (v + 1) * kPoseScale),
                    colour);
        }
}

void DrawKey(Canvas& canvas, const Rect& box, const KeyCap& cap, bool lit) {
    FramedBox(canvas, box, lit ? kKeyLit : kKeyFace, kInk);
    Letter(canvas, cap.name, Typeface::kSansBold, 22.0f, (box.left + box.right) / 2, box.bottom - 12,
           Align::kCentre, kInk);
}

Canvas PaintManualPage(const ManualPage& page) {
    Canvas canvas = FilledCanvas(kPageWidth, kPageHeight, kClear);
    FramedBox(canvas, Box(40, 40, kPageWidth - 40, 420), kFrameFill, kInk);
    const int16_t poseLeft = int16_t((kPageWidth - kPoseWidth * kPoseScale) / 2);
    // 230 is the middle of the frame's 40 to 420. The frame must already be painted: the pose
    // leaves out its white and lets the fill show there.
    DrawLargePose(canvas, page.pose, poseLeft, int16_t(230 - kPoseHeight * kPoseScale / 2));
    Letter(canvas, page.title, Typeface::kSerifBold, 30.0f, kPageWidth / 2, 32, Align::kCentre, kInk);
    // The caps are centred on the page: the left one starts at 124 and the right one ends at 280,
    // which add up to the width, 404. Up, down and space each have their middle at 202.
    const Rect caps[] = {Box(178, 460, 226, 500), Box(124, 506, 172, 546), Box(178, 506, 226, 546),
                         Box(232, 506, 280, 546), Box(84, 570, 320, 610)};
    for (size_t i = 0; i < std::size(kKeyCaps); i++) {
        // kNone matches no cap, so such a page shows five plain caps and no line under them; any
        // other key lights one cap and writes its line.
        const bool lit = page.key == kKeyCaps[i].key;
        DrawKey(canvas, caps[i], kKeyCaps[i], lit);
        if (lit)
            Letter(canvas, kKeyCaps[i].does, Typeface::kSansBold, 26.0f, kPageWidth / 2, 648, Align::kCentre,
                   kInk);
    }
    return canvas;
}

void CheckSize(const std::string& dataFolder, const std::string& name, int16_t width, int16_t height,
               std::string* problems) {
    ImageBuffer buffer;
    // A nonzero result from LoadImage() counts as failure and ends the condition, so the sizes are
    // compared only after a load that worked. The pixels themselves are not compared.
    if (buffer.LoadImage(PicturePath(dataFolder, name).c_str(), 1.0f, 1) != 0 ||
        buffer.contentWidth != width || buffer.contentHeight != height)
        *problems += "\"" + name + "\" does not read back at its size\n";
}

}  // namespace

void WriteHandbookPictures(const std::string& dataFolder, std::string* problems) {
    std::error_code failure;
    // With an error_code this call does not throw, and a folder that already exists is no error.
    // The code is not read; what gets reported is each picture that SaveCanvas() fails to write.
    std::filesystem::create_directories(dataFolder + "/RU3 Graphics.ru3data/Handbook", failure);
    for (const BookPicture& picture : kBookPictures)
        if (!SaveCanvas(PaintBookPicture(picture), PicturePath(dataFolder, picture.name)))
            *problems += std::string("could not write \"") + picture.name + "\"\n";
    for (size_t i = 0; i < std::size(kManualPages); i++)
        if (!SaveCanvas(PaintManualPage(kManualPages[i]), PicturePath(dataFolder, ManualPageName(i))))
            *problems += "could not write \"" + ManualPageName(i) + "\"\n";
}

// Goes through the same tables as the writing, so each missing or wrongly sized picture gets its
// own line; the manual pages all share one size.
void CheckHandbookPictures(const std::string& dataFolder, std::string* problems) {
    for (const BookPicture& picture : kBookPictures)
        CheckSize(dataFolder, picture.name, picture.width, picture.height, problems);
    for (size_t i = 0; i < std::size(kManualPages); i++)
        CheckSize(dataFolder, ManualPageName(i), kPageWidth, kPageHeight, problems);
}
