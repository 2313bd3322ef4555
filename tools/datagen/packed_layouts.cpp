#include "packed_layouts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/data/plist_tag.h"
#include "engine/sprites/layout.h"
#include "engine/text/strings.h"
#include "game/core/frame_registry.h"
#include "game/core/picture_rects.h"
#include "platform/toolkit/rects.h"
#include "colour_math_tables.h"
#include "eye_art.h"
#include "layout_files.h"
#include "plain_art.h"

namespace {

constexpr Colour kBorder{0x20, 0x18, 0x10, 0xFF};
constexpr Colour kPip{0x10, 0x10, 0x10, 0xFF};
constexpr int16_t kDefaultSize = 16, kGap = 2;

struct FrameSize {
    int16_t action;
    int16_t width, height;
    int16_t narrowing = 0;  // each step's frame this much narrower than the one before
};

// An action whose rows of frames come in sizes of their own: the walking
// broom's large, middle and small rows, each as tall as twice its feet lie
// below its centre; the four armour pieces of the status bar, each the size
// of its slot, into which it is copied; the door's frames, the shut one as
// wide as the door's two cells, so that a door closing behind the hero comes
// to rest with its right edge in the right half of its key column, where the
// wide door, closing 16 pixels further right, finds its key cell too.
struct RowSizes {
    int16_t action;
    int16_t rowLength;
    Point sizes[4];  // height, width by row
};
const RowSizes kRowSizes[] = {{80, 4, {{48, 32}, {36, 24}, {28, 16}}},
                              {277, 1, {{36, 24}, {36, 28}, {36, 24}, {36, 25}}},
                              {241, 7, {{96, 40}, {96, 64}}}};

// A family of actions drawn in one hue.
struct Family {
    int16_t firstAction, lastAction;
    Colour hue;
};

// A colour of "Shadows CLUT": the objects drawn through the shadow table
// (the lock bolt, the sliding platform) darken what lies below them.
Colour ShadowHue(int index) {
    const uint32_t rgb = SampleShadowRGB(index);
    return Colour{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 0xFF};
}

// An action whose frames do not fit the rows, each frame placed where it is
// given instead, at its size from the tables above.
struct PlacedApart {
    int16_t action;
    const Point* origins;  // (v, h), one for each of the action's frames
};

struct PackedLayout {
    const char* name;
    int16_t firstAction, lastAction;
    Rect area;  // where the frames are packed
    const FrameSize* sizes;
    int sizeCount;
    const Family* families;
    int familyCount;
    const PlacedApart* apart = nullptr;
    int apartCount = 0;
};

const FrameSize kEnemySizes[] = {
    {78, 24, 40},  {79, 32, 32},  {81, 24, 40},  {89, 40, 24},  {90, 40, 40},  {91, 12, 12},
    {92, 12, 12},  {96, 32, 12},  {100, 32, 24}, {101, 32, 24}, {104, 40, 40}, {105, 14, 16}, {107, 24, 12},
    {109, 24, 12}, {111, 12, 12}, {112, 20, 20}, {114, 24, 24}, {119, 64, 40}, {120, 64, 40}, {121, 12, 12},
    {124, 48, 32}, {128, 16, 24}, {129, 20, 6},  {131, 24, 16}, {132, 40, 40}, {134, 32, 48}, {136, 48, 16},
    {137, 24, 24}, {138, 24, 24}, {139, 12, 20}, {149, 24, 16}, {151, 20, 8, 2},  // the grub crawls by its narrowing frames
};
const Family kEnemyFamilies[] = {
    {78, 78, {0x80, 0x80, 0xC0, 0xFF}},   {79, 79, {0x90, 0x80, 0x70, 0xFF}},
    {80, 80, {0xC0, 0xA0, 0x40, 0xFF}},   {81, 88, {0x50, 0xA0, 0x50, 0xFF}},
    {89, 89, {0x80, 0x80, 0xC0, 0xFF}},   {90, 93, {0xD0, 0x60, 0x30, 0xFF}},
    {94, 98, {0x40, 0xB0, 0x40, 0xFF}},   {99, 99, {0xA0, 0x30, 0xA0, 0xFF}},
    {100, 103, {0x70, 0x50, 0x30, 0xFF}}, {104, 105, {0x70, 0x70, 0x70, 0xFF}},
    {106, 111, {0x60, 0x40, 0x60, 0xFF}}, {112, 112, {0xD0, 0xA0, 0x80, 0xFF}},
    {113, 118, {0x70, 0x70, 0x70, 0xFF}}, {119, 120, {0xC0, 0x40, 0x40, 0xFF}},
    {121, 124, {0xA0, 0x60, 0x30, 0xFF}}, {125, 128, {0x30, 0x90, 0x30, 0xFF}},
    {129, 130, {0x80, 0x60, 0x20, 0xFF}}, {131, 131, {0xD0, 0xD0, 0xD0, 0xFF}},
    {132, 133, {0x40, 0xA0, 0x80, 0xFF}}, {134, 135, {0x90, 0x90, 0xD0, 0xFF}},
    {136, 138, {0x90, 0x60, 0x30, 0xFF}}, {139, 140, {0x30, 0x80, 0xA0, 0xFF}},
    {141, 144, {0x30, 0x30, 0x30, 0xFF}}, {145, 149, {0x20, 0x20, 0x60, 0xFF}},
    {150, 151, {0xC0, 0xC0, 0x70, 0xFF}}, {152, 154, {0x80, 0x80, 0xC0, 0xFF}},
};

const FrameSize kOtherSizes[] = {
    {237, 8, 40},  {238, 12, 20}, {239, 16, 24}, {240, 24, 16}, {242, 12, 24}, {243, 12, 24},
    {244, 32, 12}, {245, 32, 16}, {248, 12, 24}, {250, 24, 12}, {251, 32, 12}, {259, 24, 24}, {261, 48, 8},
    {262, 32, 12}, {263, 24, 24}, {264, 20, 28}, {265, 28, 12}, {267, 8, 8},   {268, 16, 16}, {269, 16, 16}, {272, 48, 12}, {273, 32, 12},
    {274, 34, 88}, {275, 32, 12}, {276, 20, 32}, {278, 24, 32}, {279, 34, 64}, {281, 24, 24}, {282, 32, 12},
};
// The first family that holds an action gives its hue.
const Family kOtherFamilies[] = {
    {248, 248, ShadowHue(20)},            {262, 262, ShadowHue(14)},
    {237, 238, {0x90, 0x90, 0x90, 0xFF}}, {239, 239, {0xE0, 0x80, 0x20, 0xFF}},
    {240, 240, {0x40, 0x80, 0xE0, 0xFF}}, {241, 241, {0x80, 0x50, 0x30, 0xFF}},
    {242, 245, {0xA0, 0xA0, 0x90, 0xFF}}, {246, 249, {0x40, 0x40, 0x40, 0xFF}},
    {250, 251, {0x70, 0x70, 0x80, 0xFF}}, {252, 257, {0xD0, 0xD0, 0x60, 0xFF}},
    {258, 259, {0xE0, 0x60, 0x20, 0xFF}}, {260, 266, {0x60, 0x60, 0x70, 0xFF}},
    {267, 267, {0xC0, 0xB0, 0x90, 0xFF}}, {268, 271, {0xA0, 0xA0, 0xA0, 0xFF}},
    {272, 273, {0x80, 0x50, 0x20, 0xFF}}, {274, 276, {0x60, 0x60, 0x60, 0xFF}},
    {277, 277, {0xB0, 0xB0, 0xC0, 0xFF}}, {278, 282, {0x80, 0x80, 0x70, 0xFF}},
};

// The door's frames, three cells high, in the room the rows and the fixed
// pictures leave: four under the rows right of the shut one, which stands
// at the left edge, two under those at the left edge, one down the right
// edge, clear of the gate's masks and of where a gate's mask is read as far
// as a gate comes down.
constexpr Point kDoorOrigins[] = {{252, 66},  {252, 108}, {252, 150}, {252, 192},
                                  {350, 0},   {350, 42},  {246, 598}, {252, 0}};
// The status bar's stored weapon and armour pieces, each the size of its
// slot: side by side right of those four doors, above the hull masks.
constexpr Point kWeaponOrigins[] = {{252, 420}, {252, 442}, {252, 464}, {252, 486}, {252, 508}, {252, 530}};
constexpr Point kArmorOrigins[] = {{252, 310}, {252, 336}, {252, 366}, {252, 392}};
const PlacedApart kOtherApart[] = {
    {241, kDoorOrigins}, {276, kWeaponOrigins}, {277, kArmorOrigins}};

// Clear of the fixed pictures: the item, status and hull pictures lie below
// row 320, the door masks and the barrier right of column 596.
const PackedLayout kEnemies{"Enemies",
                            78,
                            154,
                            {0, 0, 480, 640},
                            kEnemySizes,
                            int(std::size(kEnemySizes)),
                            kEnemyFamilies,
                            int(std::size(kEnemyFamilies))};
const PackedLayout kOtherStuff{"Other Stuff",
                               237,
                               282,
                               {0, 0, 320, 590},
                               kOtherSizes,
                               int(std::size(kOtherSizes)),
                               kOtherFamilies,
                               int(std::size(kOtherFamilies)),
                               kOtherApart,
                               int(std::size(kOtherApart))};
const PackedLayout* const kPackedLayouts[] = {&kEnemies, &kOtherStuff};

Point SizeOf(const PackedLayout& layout, int16_t action, int step) {
    for (const RowSizes& rows : kRowSizes)
        if (rows.action == action) return rows.sizes[step / rows.rowLength];
    const FrameSize* end = layout.sizes + layout.sizeCount;
    const FrameSize* found =
        std::find_if(layout.sizes, end, [action](const FrameSize& size) { return size.action == action; });
    if (found == end) return Point{kDefaultSize, kDefaultSize};
    return Point{found->height, int16_t(found->width - found->narrowing * step)};
}

Colour HueOf(const PackedLayout& layout, int16_t action) {
    for (int i = 0; i < layout.familyCount; i++)
        if (action >= layout.families[i].firstAction && action <= layout.families[i].lastAction)
            return layout.families[i].hue;
    return ArtColour(action);
}

struct PlacedFrame {
    int16_t action;
    int step;
    Rect box;
};

const PlacedApart* ApartOf(const PackedLayout& layout, int16_t action) {
    const PlacedApart* end = layout.apart + layout.apartCount;
    const PlacedApart* found =
        std::find_if(layout.apart, end, [action](const PlacedApart& apart) { return apart.action == action; });
    return found == end ? nullptr : found;
}

// Row after row: an action's frames stay on one row, a new row starts below
// the tallest frame of the last one. Frames that do not fit are left out
// (the check reports them). The frames placed apart take their own places.
std::vector<PlacedFrame> Pack(const PackedLayout& layout) {
    std::vector<PlacedFrame> placed;
    int16_t h = layout.area.left, v = layout.area.top, rowHeight = 0;
    for (int16_t action = layout.firstAction; action <= layout.lastAction; action++) {
        const int count = kFrameArrays[action].count;
        if (const PlacedApart* apart = ApartOf(layout, action)) {
            for (int step = 0; step < count; step++) {
                const Point at = apart->origins[step];
                const Point size = SizeOf(layout, action, step);
                placed.push_back({action, step, Rect{at.v, at.h, int16_t(at.v + size.v), int16_t(at.h + size.h)}});
            }
            continue;
        }
        int16_t runWidth = 0;
        for (int step = 0; step < count; step++) runWidth = int16_t(runWidth + SizeOf(layout, action, step).h + kGap);
        if (h + runWidth > layout.area.right) {
            h = layout.area.left;
            v = int16_t(v + rowHeight + kGap);
            rowHeight = 0;
        }
        for (int step = 0; step < count; step++) {
            const Point size = SizeOf(layout, action, step);
            const Rect box{v, h, int16_t(v + size.v), int16_t(h + size.h)};
            if (box.bottom <= layout.area.bottom) placed.push_back({action, step, box});
            h = int16_t(h + size.h + kGap);
            rowHeight = std::max(rowHeight, size.v);
        }
    }
    return placed;
}

Point AnchorOf(const Rect& box) { return Point{int16_t(box.top + 2), int16_t((box.left + box.right) / 2)}; }

// A mutant's frames also carry his bomb, hot rectangle 1: the upper half of
// the box, where a rock sets a carrier's bomb off rather than glancing off
// his body; and his feet, align point 6, on which his throw's frames are
// aligned.
bool IsMutantAction(int16_t action) {
    return (action >= 81 && action <= 88) || action == 118 || (action >= 125 && action <= 127);
}
// The morning star, held and lying: it rests on floors and rides belts by
// align point 6 at its bottom, like the other weapons.
bool IsWeaponAction(int16_t action) { return action == 264 || action == 265; }
bool HasFeet(int16_t action) { return IsMutantAction(action) || IsWeaponAction(action); }
constexpr int16_t kFeet = 6;
Rect BombOf(const Rect& box) {
    return Rect{box.top, box.left, int16_t(box.top + (box.bottom - box.top) / 2), box.right};
}
Point FeetOf(const Rect& box) { return Point{int16_t(box.bottom - 1), int16_t((box.left + box.right) / 2)}; }

void Paint(Canvas& canvas, const PackedLayout& layout) {
    for (const PlacedFrame& frame : Pack(layout)) {
        if (PaintEyeFrame(canvas, frame.action, frame.step, frame.box)) continue;
        FramedBox(canvas, frame.box, HueOf(layout, frame.action), kBorder);
        // step + 1 pips of 2 x 2 along the top, as many as fit
        for (int pip = 0; pip <= frame.step; pip++) {
            const auto left = int16_t(frame.box.left + 2 + 3 * pip);
            if (left + 2 > frame.box.right - 1) break;
            FillBox(canvas,
                    Rect{int16_t(frame.box.top + 2), left, int16_t(frame.box.top + 4), int16_t(left + 2)},
                    kPip);
        }
    }
}

bool Save(const PackedLayout& layout, const std::string& folder) {
    PlistTag root;
    PlistTag* frames = root.NewDictionary("Frames");
    for (const PlacedFrame& frame : Pack(layout)) {
        PlistTag* entry = AddFrameEntry(frames, kFrameArrays[frame.action], frame.step, frame.box);
        PlistTag* align = entry->NewDictionary("Align Points");
        align->SetPoint("0", AnchorOf(frame.box));
        PlistTag* hot = entry->NewDictionary("Hot Rects");
        SetRectKey(hot, "0", frame.box);  // the body: the whole box
        if (HasFeet(frame.action)) align->SetPoint(std::to_string(kFeet).c_str(), FeetOf(frame.box));
        if (IsMutantAction(frame.action)) SetRectKey(hot, "1", BombOf(frame.box));
    }
    return SaveLayoutFile(root, folder + "/" + layout.name + ".plist");
}

bool AnyOverlap(const std::vector<PlacedFrame>& placed) {
    for (size_t i = 0; i < placed.size(); i++)
        for (size_t j = i + 1; j < placed.size(); j++) {
            Rect common{};
            if (SectRect(&placed[i].box, &placed[j].box, &common)) return true;
        }
    return false;
}

int FrameCount(const PackedLayout& layout) {
    int count = 0;
    for (int16_t action = layout.firstAction; action <= layout.lastAction; action++)
        count += kFrameArrays[action].count;
    return count;
}

}  // namespace

void PaintEnemyFrames(Canvas& canvas) { Paint(canvas, kEnemies); }
Rect EnemyFrameBox(int16_t action, int step) {
    for (const PlacedFrame& frame : Pack(kEnemies))
        if (frame.action == action && frame.step == step) return frame.box;
    return Rect{};
}
void PaintOtherStuffFrames(Canvas& canvas) { Paint(canvas, kOtherStuff); }

void PaintBarrier(Canvas& canvas) {
    // Where the game cuts the barrier picture from the sheet (barrierPICT).
    constexpr Rect kBarrier{0, 632, 80, 640};
    FramedBox(canvas, kBarrier, Colour{0xB0, 0x40, 0x30, 0xFF}, kBorder);
}

void PaintDoorMask(Canvas& canvas) {
    const Rect& r = doormaskPICT;
    constexpr int16_t kFrame = 4;
    const Colour stone{0x70, 0x70, 0x78, 0xFF};
    FillBox(canvas, Rect{r.top, r.left, int16_t(r.top + kFrame), r.right}, stone);
    FillBox(canvas, Rect{r.top, r.left, r.bottom, int16_t(r.left + kFrame)}, stone);
    FillBox(canvas, Rect{r.top, int16_t(r.right - kFrame), r.bottom, r.right}, stone);
}

bool SavePackedLayouts(const std::string& layoutsFolder) {
    bool saved = true;
    for (const PackedLayout* layout : kPackedLayouts) saved &= Save(*layout, layoutsFolder);
    return saved;
}

void CheckPackedLayouts(const std::string& layoutsFolder, std::string* problems) {
    const FSRef folder{layoutsFolder};
    for (const PackedLayout* layout : kPackedLayouts) {
        const std::vector<PlacedFrame> placed = Pack(*layout);
        if (int(placed.size()) != FrameCount(*layout))
            *problems += std::string("the frames of \"") + layout->name + "\" do not fit its area\n";
        if (AnyOverlap(placed)) *problems += std::string("frames of \"") + layout->name + "\" overlap\n";
        Layout read;
        CToPStr(layout->name, read.name);
        if (!LoadLayout_PLIST(&read, nullptr, 0, &folder)) {
            *problems += std::string("the layout \"") + layout->name + "\" does not load\n";
            continue;
        }
        for (const PlacedFrame& frame : placed) {
            const Frame& loaded = frameLIST[frame.action][frame.step];
            if (!(loaded.rect == frame.box) || !(loaded.AlignPoint(0) == AnchorOf(frame.box)) ||
                (HasFeet(frame.action) && !(loaded.AlignPoint(kFeet) == FeetOf(frame.box))) ||
                (IsMutantAction(frame.action) && !(loaded.HotRect(1) == BombOf(frame.box))))
                *problems += "frame " + std::to_string(frame.step) + " of " +
                             kFrameArrays[frame.action].name + " (layout \"" + layout->name +
                             "\") did not load\n";
        }
    }
}
