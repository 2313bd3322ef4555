/*
 * Keeps a list's entries, lays out its lines, and turns its texts into pictures that are then
 * drawn on the screen. Texts go through one shared image buffer, one at a time: BeginListText
 * clears it, the text is drawn, and FinishListText copies it into the picture that keeps it.
 * RenderEntries does this just for the entries on visible lines, so it must run again after a text
 * changes or the list scrolls, and it needs the lines from SetupRects first. DrawEntries only
 * draws the finished pictures.
 */
#include "game/screens/ru3_list.h"

#include <cstring>
#include <memory>

#include "engine/gl/freetype_text.h"
#include "engine/gui/gui_vars.h"
#include "engine/math/geometry.h"
#include "game/core/game_fonts.h"
#include "game/screens/interface_layout.h"

ImageGL selectImage;
RU3List levelsLIST;
RU3List replayLIST;

namespace {

constexpr float kTitleSize = 46.0f;
constexpr float kEntrySize = 19.0f;
constexpr int16_t kLineWidth = 196;
constexpr int16_t kLineHeight = 22;
constexpr int16_t kLineLeft = 28;
constexpr int16_t kFirstLineTop = 48;
constexpr int16_t kArrowWidth = 16;
constexpr int16_t kArrowHeight = 12;
constexpr int16_t kTitleLeftOfCentre = 6;
constexpr int16_t kTitleCentreBelowTop = 28;
constexpr int16_t kIconCentreRightOfLine = 8;
constexpr int16_t kEntryTextLeft = 32;

// An empty entry of its own order slot.
std::unique_ptr<ListEntryGL> NewEntry(size_t index) {
    auto entry = std::make_unique<ListEntryGL>();
    entry->order = int16_t(index);
    return entry;
}

}  // namespace

// Size 46 gives 5 and size 19 gives 2.
int16_t ListTextMargin(float size) { return int16_t(size / 8.0f); }

FT_Face ListFace() { return blackchanceryFONT[1]; }

// The buffer is shared, so a text must be passed to FinishListText before the next call here wipes
// it.
ImageBuffer* BeginListText() {
    ImageBuffer* buffer = mainGUI.imageBuff;
    if (!buffer) return nullptr;
    buffer->Clear();
    buffer->color.Reset();
    buffer->color.SetBright(0.0f);
    return buffer;
}

void FinishListText(ImageBuffer* buffer, ImageGL* image, const Rect& used) {
    image->Update(*buffer, used);
    image->hasAlpha = 1;
}

// Leaves the title, the lines and the icon alone, so a list can be refilled without being laid out
// again. Callers must enable it afterwards.
void RU3List::Init(uint16_t count) {
    entries.clear();
    for (size_t i = 0; i < count; i++) entries.push_back(NewEntry(i));
    top = 0;
    scrollBy = 0;
    selected = -1;
    navEntry = -1;
    scrolled = 0;
    sorted = 0;
    enabled = 0;
    selectEmptyLines = 0;
    singleClickOpens = 0;
    clickKind = 0;
    blink = 0;
}

// Unlike Init, this keeps the selection, the scroll position and the sort mode as they were.
void RU3List::Resize(uint16_t count) {
    if (count < entries.size()) entries.resize(count);
    while (entries.size() < count) entries.push_back(NewEntry(entries.size()));
    // A sorted list may have slots that name dropped entries: with slots 2, 0, 1 cut to two
    // entries, slot 0 would still point at entry 2.
    for (size_t i = 0; i < entries.size(); i++) entries[i]->order = int16_t(i);
}

bool RU3List::SetEntryText(int16_t entry, const char* text) {
    if (entry < 0 || entry >= NumEntries() || std::strlen(text) > kMaxEntryText) return false;
    entries[size_t(entry)]->text = text;
    return true;
}

// The lines are absolute positions taken from rect, so this has to run again whenever rect
// changes.
void RU3List::SetupRects(int8_t count, int16_t topOffset, int8_t stepAfter) {
    lines.clear();
    for (int16_t i = 0; i < count; i++) {
        Rect line;
        line.left = int16_t(rect.left + kLineLeft);
        line.top = int16_t(rect.top + topOffset + kFirstLineTop + kLineHeight * i);
        line.right = int16_t(line.left + kLineWidth);
        line.bottom = int16_t(line.top + kLineHeight);
        if (i > stepAfter) {
            const int16_t step = int16_t(1.5f * float(i - stepAfter));
            line.left = int16_t(line.left + step);
            line.right = int16_t(line.right + step);
        }
        lines.push_back(line);
    }
    // front() and back() need at least one line; without any, the arrows keep their old
    // rectangles.
    if (lines.empty()) return;
    const Rect& first = lines.front();
    const Rect& last = lines.back();
    // Only the corners are set here; the loop below adds the size. At 12 high, each arrow overlaps
    // its line by 2 pixels.
    arrows[0].rect = Rect{int16_t(first.top - 10), int16_t(CentreH(first) - kArrowWidth / 2), 0, 0};
    arrows[1].rect = Rect{int16_t(last.bottom - 2), int16_t(CentreH(last) - kArrowWidth / 2), 0, 0};
    for (ButtonGL& arrow : arrows) {
        arrow.rect.right = int16_t(arrow.rect.left + kArrowWidth);
        arrow.rect.bottom = int16_t(arrow.rect.top + kArrowHeight);
    }
}

void RU3List::RenderTitle() {
    ImageBuffer* buffer = BeginListText();
    if (!buffer) return;
    const int16_t m = ListTextMargin(kTitleSize);
    const int32_t width = DrawTextWidth(title.c_str(), ListFace(), kTitleSize);
    // 73 high (46 x 1.6 truncated), and as wide as the text with a margin of 5 at both ends.
    const Rect used{0, 0, int16_t(kTitleSize * kListRenderScale), int16_t(width + 2 * m)};
    DrawText(buffer, title.c_str(), ListFace(), kTitleSize, float(used.right / 2), float(used.bottom / 2 + 2 * m),
             kAlignCentre);
    FinishListText(buffer, &titleImage, used);
}

void RU3List::DrawTitle() {
    const int16_t w = LayoutSize(titleImage.Width());
    const int16_t h = LayoutSize(titleImage.Height());
    const int16_t left = int16_t(CentreH(rect) - w / 2 - kTitleLeftOfCentre);
    const int16_t t = int16_t(rect.top + kTitleCentreBelowTop - h / 2);
    titleImage.Draw(Rect{t, left, int16_t(t + h), int16_t(left + w)});
}

Rect RU3List::LineTextRect(int16_t line) const {
    const Rect& r = lines[size_t(line)];
    return Rect{0, 0, int16_t(kListRenderScale * float(r.bottom - r.top)),
                int16_t(kListRenderScale * float(r.right - r.left))};
}

int16_t RU3List::FilledLines() const {
    // With 12 entries, top 5 and 9 lines this gives 7. A top beyond the last entry makes the
    // difference negative, which the next line turns into 0.
    const int16_t shown = NumLines() < NumEntries() - top ? NumLines() : int16_t(NumEntries() - top);
    return shown > 0 ? shown : 0;
}

void RU3List::RenderEntries() {
    // 2 x 2 + 2 = 6, so in a picture 35 high the text is placed at 17 + 6 = 23.
    const int16_t d = int16_t(2 * ListTextMargin(kEntrySize) + 2);
    for (int16_t i = 0; i < FilledLines(); i++) {
        ImageBuffer* buffer = BeginListText();
        if (!buffer) return;
        ListEntryGL& entry = *entries[size_t(ShownEntry(i))];
        const Rect used = LineTextRect(i);
        DrawText(buffer, entry.text.c_str(), ListFace(), kEntrySize, kEntryTextLeft, float(used.bottom / 2 + d),
                 kAlignLeft);
        // Measured at the rendering size, so it is divided back to layout units: 160 becomes 100.
        entry.textWidth = int16_t(float(DrawTextWidth(entry.text.c_str(), ListFace(), kEntrySize)) / kListRenderScale);
        FinishListText(buffer, &entry.image, used);
    }
}

void RU3List::DrawEntries() {
    const int16_t line = int16_t(selected - top);
    // With nothing selected, -1 lies below top and no highlight is drawn. It comes before the
    // entries so that their icons and texts lie over it.
    if (blink % 2 == 0 && selected >= top && line < NumLines()) {
        const Rect& r = lines[size_t(line)];
        selectImage.Draw(CentredAt(CentreH(r), CentreV(r), LayoutSize(selectImage.Width()),
                                   LayoutSize(selectImage.Height())));
    }
    for (int16_t i = 0; i < FilledLines(); i++) {
        const Rect& r = lines[size_t(i)];
        iconImage.Draw(CentredAt(int16_t(r.left + kIconCentreRightOfLine), CentreV(r), LayoutSize(iconImage.Width()),
                                 LayoutSize(iconImage.Height())));
        entries[size_t(ShownEntry(i))]->image.Draw(r);
    }
}

// Adds the missing distance to scrollBy and leaves the move to Scroll. With 9 lines and top 0,
// selection 11 adds 3, which makes it the last line; with top 4, selection 1 adds -3, which makes
// it the first. Scroll is called even when the selection is already visible.
void RU3List::ScrollToSelection(uint8_t animate) {
    if (selected == -1) return;
    if (selected < top)
        scrollBy = int16_t(scrollBy - (top - selected));
    else if (selected - top >= NumLines())
        scrollBy = int16_t(scrollBy + (selected - top - NumLines() + 1));
    Scroll(animate);
}

void RU3List::SelectEntryString(const char* text, uint8_t animate) {
    selected = -1;
    if (!text || !*text) return;
    for (int16_t p = 0; p < NumEntries(); p++) {
        // p is what gets stored, not the entry index: in sort mode 1, if position 0 shows entry 4
        // and its text matches, selected becomes 0. Of equal texts the first in this order wins.
        const int16_t entry = sorted == 1 ? SortedEntry(p) : sorted == 0 ? p : -1;
        if (entry < 0) return;
        if (entries[size_t(entry)]->text == text) {
            selected = p;
            ScrollToSelection(animate);
            return;
        }
    }
}
