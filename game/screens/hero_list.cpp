/*
 * Draws the hero roster in two phases: each visible row's text and head are first rendered into
 * pictures kept with its entry, and those pictures are then drawn with the highlight and orb
 * marks. Hero records run parallel to the base list's entries and share their index, so both
 * vectors are resized together. Display rows are translated to entry indices before either vector
 * is read. Changing a record or the order redraws nothing by itself: the pictures must be rendered
 * again before drawing, as must those of rows newly scrolled into view.
 */
#include "game/screens/hero_list.h"

#include <string>

#include "engine/gl/freetype_text.h"
#include "engine/math/geometry.h"
#include "engine/pixels/depth_copies.h"
#include "engine/pixels/main_window.h"
#include "engine/pixels/port_stack.h"
#include "engine/blit/sprite_blitter.h"
#include "engine/text/strings.h"
#include "game/core/picture_rects.h"
#include "game/core/work_pixmaps.h"
#include "game/screens/interface_layout.h"

ImageGL miniOrbImage;
HeroList heroLIST;

namespace {

constexpr float kNameSize = 19.0f;
constexpr float kSkillSize = 17.0f;
constexpr float kOrbsSize = 19.0f;
constexpr float kScoreSize = 21.0f;
// The score ends this far left of the row's right edge, the "%" 3 pixels
// after it: far enough in that the "%" of the list's face ends inside the
// row.
constexpr float kScoreRightOfRow = 24.0f;
constexpr float kDimTextAlpha = 0.75f;
constexpr const char* kSkillAbbreviations[] = {"Nov.", "Beg.", "Int.", "Adv."};
// From here the offsets are in view coordinates; the text sizes above belong to the row picture,
// whose scale differs by kListRenderScale.
constexpr int16_t kHeadCentreRightOfLine = 8;
constexpr int16_t kOrbCentreLeftOfRight = 56;
constexpr int16_t kOrbCentreBelowMiddle = 2;
constexpr float kOrbScale = 0.75f;

void DrawRowText(ImageBuffer* buffer, const std::string& text, float size, float x, float baseline, char align) {
    DrawText(buffer, text.c_str(), ListFace(), size, x, baseline, align);
}

// CompString's order of two entry texts.
int16_t CompareNames(const std::string& a, const std::string& b) {
    Str255 pa, pb;
    CToPStr(a.c_str(), pa);
    CToPStr(b.c_str(), pb);
    return CompString(pa, pb);
}

}  // namespace

void HeroList::Init(uint16_t count) {
    RU3List::Init(count);
    heroEntries.clear();
    for (uint16_t i = 0; i < count; i++) heroEntries.push_back(std::make_unique<HeroListEntry>());
}

void HeroList::Resize(uint16_t count) {
    RU3List::Resize(count);
    if (count < heroEntries.size()) heroEntries.resize(count);
    while (heroEntries.size() < count) heroEntries.push_back(std::make_unique<HeroListEntry>());
}

void HeroList::RenderEntries() {
    for (int16_t i = 0; i < FilledLines(); i++) {
        ImageBuffer* buffer = BeginListText();
        // Without a buffer the remaining rows keep the pictures they had.
        if (!buffer) return;
        const int16_t e = ShownEntry(i);
        ListEntryGL& entry = *entries[size_t(e)];
        const HeroListEntry& hero = *heroEntries[size_t(e)];
        const Rect used = LineTextRect(i);
        const float mid = float(used.bottom / 2);
        const float right = float(used.right);

        DrawRowText(buffer, entry.text, kNameSize, 28.0f, mid + 6.0f, kAlignLeft);
        // The width is measured at the row picture's scale and divided back to view units.
        entry.textWidth = int16_t(float(DrawTextWidth(entry.text.c_str(), ListFace(), kNameSize)) / kListRenderScale);
        // The alpha stays with the buffer, so it dims both the skill and the orb count until it is
        // restored for the score.
        buffer->color.alpha = kDimTextAlpha;
        // A skill outside 0 to 3 leaves its column blank instead of indexing past the
        // abbreviations.
        if (hero.skill >= 0 && hero.skill < 4)
            DrawRowText(buffer, kSkillAbbreviations[hero.skill], kSkillSize, right - 136.0f, mid + 4.0f, kAlignLeft);
        DrawRowText(buffer, std::to_string(hero.orbs), kOrbsSize, right - 72.0f, mid + 4.0f, kAlignLeft);
        buffer->color.alpha = 1.0f;
        DrawRowText(buffer, std::to_string(hero.score), kScoreSize, right - kScoreRightOfRow, mid + 6.0f, kAlignRight);
        DrawRowText(buffer, "%", kScoreSize, right - kScoreRightOfRow + 3.0f, mid + 6.0f, kAlignLeft);
        FinishListText(buffer, &entry.image, used);
        RenderHead(e);
    }
}

void HeroList::RenderHead(int16_t e) {
    if (e < 0 || e >= NumEntries() || size_t(e) >= heroEntries.size()) return;
    HeroListEntry& hero = *heroEntries[size_t(e)];
    // A face-sized rectangle at the origin: the head is composed in the top-left corner of the
    // build pixmaps, overwriting what was there.
    const Rect work{0, 0, int16_t(facePICT.bottom - facePICT.top), int16_t(facePICT.right - facePICT.left)};
    PushPort();
    SetPort_(buildWORLD, nullptr);
    EraseRect(&work);
    CopySprite(heroPMAP, buildPMAP, nullptr, &facePICT, &work, nullptr, 1, -1,
               hero.colorTable, nullptr, 0, 0, 0, nullptr);
    // Clipped to the work rectangle: a copy without a clip copies nothing.
    CopyRect16To32(buildPMAP, build32PMAP, &work, &work, &work, nullptr);
    hero.head.Update(build32PMAP, &work, nullptr, 1);
    PopPort();
}

void HeroList::DrawEntries() {
    const int16_t line = int16_t(selected - top);
    if (selected >= top && line < NumLines()) {
        const Rect& r = lines[size_t(line)];
        selectImage.Draw(CentredAt(CentreH(r), CentreV(r), LayoutSize(selectImage.Width()),
                                   LayoutSize(selectImage.Height())));
    }
    for (int16_t i = 0; i < FilledLines(); i++) {
        const Rect& r = lines[size_t(i)];
        const int16_t e = ShownEntry(i);
        ImageGL& head = heroEntries[size_t(e)]->head;
        head.Draw(CentredAt(int16_t(r.left + kHeadCentreRightOfLine), CentreV(r), LayoutSize(head.Width()),
                            LayoutSize(head.Height())));
        // Truncated twice: a mark 40 pixels wide becomes 25 in the view, then 18 at three-quarter
        // scale.
        const int16_t orbWidth = int16_t(float(LayoutSize(miniOrbImage.Width())) * kOrbScale);
        const int16_t orbHeight = int16_t(float(LayoutSize(miniOrbImage.Height())) * kOrbScale);
        miniOrbImage.Draw(CentredAt(int16_t(r.right - kOrbCentreLeftOfRight), int16_t(CentreV(r) + kOrbCentreBelowMiddle),
                                    orbWidth, orbHeight));
        entries[size_t(e)]->image.Draw(r);
    }
}

void HeroList::UpdateEntry(int16_t row, HeroFile* hero) {
    // The row is range-checked before SortedEntry translates it. The new score does not move the
    // row until Sort runs again.
    if (row < 0 || row >= NumEntries() || size_t(SortedEntry(row)) >= heroEntries.size()) return;
    HeroListEntry& entry = *heroEntries[size_t(SortedEntry(row))];
    entry.score = hero->CalculateScore();
    entry.orbs = hero->CalculateOrbs();
    entry.skill = hero->SkillLevel();
    entry.time = hero->time;
}

void HeroList::Sort(uint8_t on) {
    sorted = on;
    if (!on) return;
    // Each order field holds the entry shown at that position, not the entry's own place. Starting
    // from 0, 1, 2... is required by the a < b test below: from an older order such as 2, 0, that
    // test would refuse to bring entry 0 forward.
    for (size_t i = 0; i < entries.size(); i++) entries[i]->order = int16_t(i);
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int16_t j = 1; j < NumEntries(); j++) {
            const int16_t a = SortedEntry(int16_t(j - 1));
            const int16_t b = SortedEntry(j);
            const int16_t scoreA = heroEntries[size_t(a)]->score;
            const int16_t scoreB = heroEntries[size_t(b)]->score;
            const bool before = scoreB > scoreA ||
                                (scoreB == scoreA && CompareNames(entries[size_t(a)]->text, entries[size_t(b)]->text) == 1);
            // An exchanged pair has a > b and is not exchanged back, so the passes must end.
            // Scores 40, 90, 90 named Cy, Bo, Al go from 0, 1, 2 to 1, 2, 0 in the first pass and
            // to 2, 1, 0 in the second; a third finds nothing to exchange. Equal scores with equal
            // names stay in entry order.
            if (before && a < b) {
                entries[size_t(j - 1)]->order = b;
                entries[size_t(j)]->order = a;
                exchanged = true;
            }
        }
    }
}
