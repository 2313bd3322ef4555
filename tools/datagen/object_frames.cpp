#include "object_frames.h"

#include <algorithm>
#include <vector>

#include "engine/data/plist_tag.h"
#include "engine/sprites/layout.h"
#include "engine/text/strings.h"
#include "game/core/frame_registry.h"
#include "layout_files.h"
#include "plain_art.h"

namespace {

constexpr Colour kOutline{0x20, 0x18, 0x10, 0xFF};

// The frames of one action, side by side from `origin`. Align point 0 is
// where the object hangs or turns: the top centre, or the bottom centre for
// a flame standing on its holder; point 1 is the bottom centre, where a
// blade is held (a rope lies along its length, below); points 2 to 7 lie evenly along the top, inside the
// frame (the chandelier's candle holders), but for a blade's 4 and 5, the
// ends of its cutting edge along the bottom, under whose middle it cuts. A
// figure (a henchman) instead
// holds its weapon at point 4, its hands, and keeps its feet at points 6
// and 7, the points its poses are aligned on; its hot rectangle 0, its body
// where blows, bolts and weights meet it, is the whole box. A weapon's or
// the trophy's point 6 is its bottom centre, where it stands on a floor.
struct ObjectArt {
    int16_t action;
    Point origin;  // (v, h)
    int16_t width, height;
    bool anchorAtBottom;
    bool figure = false;
    bool restsOnFloor = false;  // a loose weapon, the treasure or the trophy: it rests on floors by point 6
    bool edge = false;    // a blade: points 4 and 5 end its cutting edge
    // Lying along its length: hung at the left end's middle (point 0) and
    // held at the right end's (point 1), so that a swing turned to 90
    // degrees hangs it straight down.
    bool lying = false;
    bool arrow = false;  // a gold arrow pointing down, on see-through white
};

// The layout loader takes a layout's arrays in registration order, one
// after the other, so a layout holds every action from its first to its
// last: the ones between the objects get small boxes in rows from
// `fillerOrigin`.
struct ObjectLayout {
    const char* name;
    int16_t firstAction, lastAction;
    const ObjectArt* art;
    int count;
    Point fillerOrigin;  // (v, h)
    int firstColour;     // the art colour of the layout's first frame
};

const ObjectArt kSpecialStuff[] = {
    {.action = 324, .origin = {176, 96}, .width = 120, .height = 12, .anchorAtBottom = false, .lying = true},  // rope
    {331, {64, 32}, 48, 112, false, false, false, true},  // swinging blade
    {332, {64, 96}, 128, 24, false},   // catapult's arm
    {334, {96, 96}, 32, 24, false},    // catapult's bowl
    {319, {136, 264}, 32, 32, false},  // rope winch
    {320, {104, 240}, 16, 80, false},  // its hook on the rope
    {347, {64, 296}, 48, 64, false},   // pounder
    {338, {400, 8}, 48, 64, false},    // moon gate, closed to open
    {339, {320, 8}, 32, 64, false},    // secret door: the wall it hides is copied here
    // The training's gold arrow, as wide as a cell: the spot under it where
    // the hero must stand is 16 pixels narrower.
    {.action = 325, .origin = {328, 48}, .width = 32, .height = 32, .anchorAtBottom = false, .arrow = true},
};
const ObjectArt kTorches[] = {
    {349, {8, 0}, 16, 32, true},   // torches
    {350, {8, 64}, 16, 32, true},  // flames
};

// The special objects' frames from the flag (314) to the pounder (347); the
// first colour keeps the rope winch's frames (319 on) in the colours they had
// when the layout began with them.
const ObjectLayout kSpecialStuffLayout{"Special Stuff", 314, 347, kSpecialStuff, int(std::size(kSpecialStuff)),
                                       {200, 8}, 4};
// The first colour keeps the flames in the colours they had before the
// torches joined the layout.
const ObjectLayout kTorchesLayout{"Torches", 349, 350, kTorches, int(std::size(kTorches)), {}, 4};

// The henchmen's figures, 26 by 44, in two columns of rows 46 apart on the
// 320 by 240 sheets the henchmen are loaded into. The brewery henchman's
// sheet repeats the rock henchman's standing, falling and throwing frames
// at the same places, since he shows them too.
constexpr int16_t kFigureWidth = 26, kFigureHeight = 44;
constexpr ObjectArt Figure(int16_t action, int row, int column, int offset = 0) {
    return ObjectArt{action,
                     Point{int16_t(4 + 46 * row), int16_t(4 + 158 * column + kFigureWidth * offset)},
                     kFigureWidth,
                     kFigureHeight,
                     false,
                     true};
}
const ObjectArt kRockHenchman[] = {
    Figure(283, 0, 0), Figure(284, 1, 0), Figure(285, 2, 0), Figure(286, 3, 0), Figure(287, 4, 0),
};
const ObjectArt kShovelHenchman[] = {
    Figure(288, 0, 0), Figure(289, 1, 0),    Figure(290, 2, 0), Figure(292, 3, 0),    Figure(294, 4, 0),
    Figure(291, 0, 1), Figure(293, 0, 1, 1), Figure(295, 0, 1, 2), Figure(296, 1, 1),
};
const ObjectArt kBreweryHenchman[] = {
    Figure(32, 0, 1), Figure(33, 1, 1), Figure(34, 2, 1), Figure(35, 2, 1, 1),
    Figure(36, 2, 1, 2), Figure(37, 3, 1), Figure(38, 4, 1),
};
const ObjectLayout kRockHenchmanLayout{"Rock Henchman", 283, 287, kRockHenchman, int(std::size(kRockHenchman)), {}, 0};
const ObjectLayout kShovelHenchmanLayout{"Shovel Henchman", 288, 296, kShovelHenchman,
                                         int(std::size(kShovelHenchman)), {}, 2};
const ObjectLayout kBreweryHenchmanLayout{"Brewery Henchman", 32, 38, kBreweryHenchman,
                                          int(std::size(kBreweryHenchman)), {}, 4};

const ObjectLayout* const kLayouts[] = {&kSpecialStuffLayout, &kTorchesLayout, &kRockHenchmanLayout,
                                        &kShovelHenchmanLayout, &kBreweryHenchmanLayout};

constexpr int16_t kFillerSize = 16, kFillerRowEnd = 632;

// The special objects that lie on floors: the whip, mace, shovel, hammer,
// knife, sword and crossbow, which fall, lie and ride belts, and the
// treasure and the trophy, which lie where a hero reaches down for them.
bool RestsOnFloor(int16_t action) {
    constexpr int16_t kOnFloors[] = {318, 322, 323, 327, 328, 330, 336, 342, 343};
    return std::find(std::begin(kOnFloors), std::end(kOnFloors), action) != std::end(kOnFloors);
}

// Every action of the layout in order with its art, a filler where the
// layout names none.
std::vector<ObjectArt> ArtOf(const ObjectLayout& layout) {
    std::vector<ObjectArt> all;
    Point filler = layout.fillerOrigin;
    for (int16_t action = layout.firstAction; action <= layout.lastAction; action++) {
        const ObjectArt* named = std::find_if(layout.art, layout.art + layout.count,
                                              [action](const ObjectArt& art) { return art.action == action; });
        if (named != layout.art + layout.count) {
            all.push_back(*named);
            continue;
        }
        const int16_t width = int16_t(kFrameArrays[action].count * kFillerSize);
        if (filler.h + width > kFillerRowEnd) filler = Point{int16_t(filler.v + kFillerSize), layout.fillerOrigin.h};
        all.push_back(ObjectArt{action, filler, kFillerSize, kFillerSize, false, false, RestsOnFloor(action)});
        filler.h = int16_t(filler.h + width);
    }
    return all;
}

Rect FrameBox(const ObjectArt& art, int step) {
    const auto left = int16_t(art.origin.h + step * art.width);
    return Rect{art.origin.v, left, int16_t(art.origin.v + art.height), int16_t(left + art.width)};
}

Point AlignPointOf(const ObjectArt& art, const Rect& box, int n) {
    const auto centre = int16_t((box.left + box.right) / 2);
    const auto bottom = int16_t(box.bottom - 1);
    if (art.lying && n < 2)
        return Point{int16_t((box.top + box.bottom) / 2), n == 0 ? box.left : int16_t(box.right - 1)};
    if (n == 0) return Point{art.anchorAtBottom ? bottom : box.top, centre};
    if (n == 1) return Point{bottom, centre};
    if (art.figure && n == 4) return Point{int16_t(box.top + art.height * 2 / 5), int16_t(box.right - 3)};
    if (art.figure && n >= 6) return Point{bottom, centre};
    if (art.restsOnFloor && n == 6) return Point{bottom, centre};
    if (art.edge && (n == 4 || n == 5)) return Point{bottom, int16_t(n == 4 ? box.left + 4 : box.right - 5)};
    const int16_t spacing = art.width / 6;
    return Point{int16_t(box.top + 2), int16_t(box.left + spacing / 2 + (n - 2) * spacing)};
}

// The three shirt colours a henchman's colour table replaces, 16-bit
// values 6, 6348 and 12691 at 8 bits a channel.
constexpr Colour kShirt[] = {{0x00, 0x00, 0x30, 0xFF}, {0x30, 0x30, 0x60, 0xFF}, {0x60, 0x60, 0x98, 0xFF}};

// A figure's shirt: three bands across the middle of its box.
void PaintShirt(Canvas& canvas, const Rect& box) {
    const int16_t band = int16_t((box.bottom - box.top) / 8);
    for (int i = 0; i < 3; i++) {
        const auto top = int16_t(box.top + band * (2 + i));
        FillBox(canvas, Rect{top, int16_t(box.left + 2), int16_t(top + band), int16_t(box.right - 2)}, kShirt[i]);
    }
}

// A gold arrow pointing down at the spot under the box: a shaft in the top
// half, a head narrowing to the bottom, outlined.
void PaintArrow(Canvas& canvas, const Rect& box) {
    constexpr Colour kGold{0xD8, 0xB0, 0x30, 0xFF};
    FillBox(canvas, box, kSeeThrough);
    const int width = box.right - box.left, height = box.bottom - box.top, centre = (box.left + box.right) / 2;
    const auto row = [&](int v, int halfWidth, Colour colour) {
        FillBox(canvas, Rect{int16_t(box.top + v), int16_t(centre - halfWidth), int16_t(box.top + v + 1),
                             int16_t(centre + halfWidth)},
                colour);
    };
    for (int v = 0; v < height; v++) {
        const bool shaft = v < height / 2;
        const int half = shaft ? width / 6 : (height - v) * width / height;
        row(v, half + 1, kOutline);
        if (v > 0 && v < height - 1) row(v, half, kGold);
    }
}

void Paint(Canvas& canvas, const ObjectLayout& layout) {
    int n = layout.firstColour;
    for (const ObjectArt& art : ArtOf(layout))
        for (int step = 0; step < kFrameArrays[art.action].count; step++) {
            if (art.arrow) {
                PaintArrow(canvas, FrameBox(art, step));
                n++;
                continue;
            }
            FramedBox(canvas, FrameBox(art, step), ArtColour(n++), kOutline);
            if (art.figure) PaintShirt(canvas, FrameBox(art, step));
        }
}

bool SaveLayout(const ObjectLayout& layout, const std::string& folder) {
    PlistTag root;
    PlistTag* frames = root.NewDictionary("Frames");
    for (const ObjectArt& art : ArtOf(layout)) {
        const FrameArrayEntry& entry = kFrameArrays[art.action];
        for (int step = 0; step < entry.count; step++) {
            const Rect box = FrameBox(art, step);
            PlistTag* frame = AddFrameEntry(frames, entry, step, box);
            PlistTag* align = frame->NewDictionary("Align Points");
            for (int n = 0; n < Frame::kAlignPointCount; n++)
                align->SetPoint(std::to_string(n).c_str(), AlignPointOf(art, box, n));
            if (art.figure) SetRectKey(frame->NewDictionary("Hot Rects"), "0", box);
        }
    }
    return SaveLayoutFile(root, folder + "/" + layout.name + ".plist");
}

bool FrameLoaded(const ObjectArt& art, int step) {
    const Frame& frame = frameLIST[art.action][step];
    const Rect box = FrameBox(art, step);
    if (!(frame.rect == box)) return false;
    if (art.figure && !(frame.HotRectCount() > 0 && frame.HotRect(0) == box)) return false;
    for (int n = 0; n < Frame::kAlignPointCount; n++)
        if (!(frame.AlignPoint(int16_t(n)) == AlignPointOf(art, box, n))) return false;
    return true;
}

}  // namespace

void PaintSpecialStuffObjects(Canvas& canvas) { Paint(canvas, kSpecialStuffLayout); }
void PaintTorchObjects(Canvas& canvas) { Paint(canvas, kTorchesLayout); }
void PaintRockHenchman(Canvas& canvas) { Paint(canvas, kRockHenchmanLayout); }
void PaintShovelHenchman(Canvas& canvas) { Paint(canvas, kShovelHenchmanLayout); }
void PaintBreweryHenchman(Canvas& canvas) {
    Paint(canvas, kRockHenchmanLayout);
    Paint(canvas, kBreweryHenchmanLayout);
}

bool SaveObjectLayouts(const std::string& layoutsFolder) {
    bool saved = true;
    for (const ObjectLayout* layout : kLayouts) saved &= SaveLayout(*layout, layoutsFolder);
    return saved;
}

void CheckObjectLayouts(const std::string& layoutsFolder, std::string* problems) {
    const FSRef folder{layoutsFolder};
    for (const ObjectLayout* layout : kLayouts) {
        Layout read;
        CToPStr(layout->name, read.name);
        if (!LoadLayout_PLIST(&read, nullptr, 0, &folder)) {
            *problems += std::string("the layout \"") + layout->name + "\" does not load\n";
            continue;
        }
        for (const ObjectArt& art : ArtOf(*layout)) {
            const FrameArrayEntry& entry = kFrameArrays[art.action];
            for (int step = 0; step < entry.count; step++)
                if (!FrameLoaded(art, step))
                    *problems += "frame " + std::to_string(step) + " of " + entry.name + " (layout \"" +
                                 layout->name + "\") did not load with its align points and body\n";
        }
    }
}
