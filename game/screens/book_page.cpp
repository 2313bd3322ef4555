/*
 * Lays out, fills and draws one page of the book. Each Render method draws its text into the
 * shared image buffer, passes it to one of the page's own images and registers that image with its
 * layout rectangle through AddContent; Draw then paints the paper and maps the registered
 * rectangles onto the page's present place. SetupRects has to run before RenderLogText and
 * RenderHint, which read the rectangles it computes. The title is placed from rect while Draw maps
 * from origRect, so the two must agree while a page is being filled.
 */
#include "game/screens/book_page.h"

#include "engine/gl/freetype_text.h"
#include "engine/gl/image_buffer.h"
#include "engine/files/file_texts.h"
#include "engine/text/strings.h"
#include "engine/text/text_encoding.h"
#include "game/core/game_fonts.h"
#include "game/core/globals.h"
#include "game/herofile/hero_file.h"
#include "game/screens/ru3_list.h"
#include "platform/toolkit/rects.h"

namespace {

constexpr int16_t kTextInset = 26;
constexpr int16_t kTextBelowTitle = 37;
constexpr int16_t kHintGap = 8;
constexpr float kLogTextSize = 28.0f;
constexpr float kLogLineSpacing = 1.3f;
constexpr float kHintHeadingSize = 28.0f;
constexpr float kHintHeadingBaseline = 24.0f;
constexpr float kHintTextSize = 24.0f;
constexpr float kHintLineSpacing = 1.2f;
constexpr int16_t kDividerTop = 16;
constexpr int16_t kDividerBottom = 24;

// The title box, 200 x 32 in the view, rendered into 320 x 51.
constexpr int16_t kTitleWidth = 200;
constexpr int16_t kTitleHeight = 32;
constexpr int16_t kTitleTop = 24;
constexpr int16_t kTitleTowardSpine = 8;
// Rect fields run top, left, bottom, right, so this is 51 high and 320 wide; 32 * 1.6 = 51.2 is
// cut to 51.
constexpr Rect kTitleImageRect{0, 0, 51, 320};
constexpr float kTitleSize = 46.0f;
constexpr float kTitleBaseline = 35.0f;

// The number tab, 20 x 16 in the view, rendered into 32 x 25.
constexpr int16_t kNumberWidth = 20;
constexpr int16_t kNumberHeight = 16;
constexpr int16_t kNumberFromLeft = 62;
constexpr int16_t kNumberFromRight = 82;
constexpr int16_t kNumberAboveBottom = 32;
constexpr Rect kNumberImageRect{0, 0, 25, 32};
constexpr float kNumberSize = 24.0f;
constexpr float kNumberBaseline = 18.0f;
constexpr float kNumberLeftX = 1.0f;   // left-aligned on left pages
constexpr float kNumberRightX = 29.0f;  // right-aligned on right pages

int16_t Width(const Rect& r) { return int16_t(r.right - r.left); }
int16_t Height(const Rect& r) { return int16_t(r.bottom - r.top); }

// The image rectangle texts are rendered into: 1.6 times the layout size.
Rect RenderRect(const Rect& layout) {
    // The casts cut fractions off: a layout 101 wide gives 161, not 161.6.
    return Rect{0, 0, int16_t(float(Height(layout)) * kListRenderScale),
                int16_t(float(Width(layout)) * kListRenderScale)};
}

std::string Utf8(const std::string& macRoman) { return ConvertCStrToUnicode(macRoman.c_str()); }

}  // namespace

// Numbers from 100 on get the same three spaces as 10 to 99, so their names start one digit
// further right.
std::string LogLine(int32_t k, const std::string& name) {
    return std::to_string(k) + "." + (k <= 9 ? "    " : "   ") + name + "\r";
}

std::string HintHeading(const std::string& level) {
    Str255 heading{};
    CToPStr(level.c_str(), heading);
    AddString(PStr(":"), heading);
    return TextOf(heading);
}

// For a picture area from 0 to 400 vertically, the inset gives 26 to 374 and the text starts at
// 63. The middle is 63 + 311 / 2 = 218, so the upper hint takes 63 to 210 and the lower one 218 to
// 366, each ending 8 short of its half.
void BookPage::SetupRects(const Rect& pictureRect) {
    textRect = pictureRect;
    InsetRect(&textRect, kTextInset, kTextInset);
    textRect.top = int16_t(textRect.top + kTextBelowTitle);
    const int16_t mid = int16_t(textRect.top + Height(textRect) / 2);
    hintRects[0] = Rect{textRect.top, textRect.left, int16_t(mid - kHintGap), textRect.right};
    hintRects[1] = Rect{mid, textRect.left, int16_t(textRect.bottom - kHintGap), textRect.right};
}

// The rectangle is copied but the image is kept by pointer, so it must outlive its entry here.
// Both vectors are paired by index and have to grow and empty together.
void BookPage::AddContent(ImageGL* image, const Rect* at) {
    contentImages.push_back(image);
    contentRects.push_back(*at);
}

void BookPage::ClearContent() {
    contentImages.clear();
    contentRects.clear();
}

// The contents are cleared too, because they may point at the images just released; InUse is false
// afterwards.
void BookPage::Dispose() {
    for (ImageGL* own : {&image, &numberImage, &titleImage, &hintImages[0], &hintImages[1]}) own->Dispose();
    ClearContent();
}

// The paper argument is an array of two images, the left page's at 0 and the right page's at 1.
void BookPage::Draw(ImageGL* paper, const Rect* at) {
    const Rect r = at ? *at : rect;
    paper[Side()].Draw(r);
    for (size_t i = 0; i < contentImages.size(); i++) {
        Rect placed = contentRects[i];
        // On a page filled 300 wide and now drawn 150 wide, a picture 40 from the left edge lands
        // 20 from it at half its width.
        MapRect(&placed, &origRect, &r);
        contentImages[i]->Draw(placed);
    }
}

void BookPage::RenderLogText(const char* text) {
    ImageBuffer* buffer = BeginListText();
    // Without a buffer the method leaves before AddContent, so an image that was not rendered is
    // not drawn either.
    if (!buffer) return;
    const Rect used = RenderRect(textRect);
    DrawTextInRect(buffer, Utf8(text).c_str(), noteFONT, kLogTextSize, &used, 1.0f, kLogLineSpacing);
    FinishListText(buffer, &image, used);
    AddContent(&image, &textRect);
}

void BookPage::RenderTitle(const char* text) {
    // The spine is to the left of a right page, so the shift is negative there. A right page from
    // 400 to 700 gets its title box at 550 - 100 - 8 = 442.
    const int16_t towardSpine = Side() ? int16_t(-kTitleTowardSpine) : kTitleTowardSpine;
    const int16_t left = int16_t(rect.left + Width(rect) / 2 - kTitleWidth / 2 + towardSpine);
    const int16_t top = int16_t(rect.top + kTitleTop);
    const Rect box{top, left, int16_t(top + kTitleHeight), int16_t(left + kTitleWidth)};
    ImageBuffer* buffer = BeginListText();
    if (!buffer) return;
    DrawText(buffer, Utf8(text).c_str(), noteFONT, kTitleSize, float(kTitleImageRect.right / 2), kTitleBaseline,
             kAlignCentre);
    FinishListText(buffer, &titleImage, kTitleImageRect);
    AddContent(&titleImage, &box);
}

void BookPage::RenderHint(int32_t index, int slot) {
    Str255 text{}, level{};
    // Leaving here keeps the slot wholly empty, without even a divider.
    if (!heroFILE.GetHintText(int16_t(index), text, level)) return;
    ImageBuffer* buffer = BeginListText();
    if (!buffer) return;
    const Rect& area = hintRects[slot];
    const Rect used = RenderRect(area);
    DrawText(buffer, Utf8(HintHeading(TextOf(level))).c_str(), noteFONT, kHintHeadingSize, 0.0f,
             kHintHeadingBaseline, kAlignLeft);
    // The body's first line is empty: it starts under the heading.
    const std::string body = "\r  " + TextOf(text);
    DrawTextInRect(buffer, Utf8(body).c_str(), noteFONT, kHintTextSize, &used, 1.0f, kHintLineSpacing);
    FinishListText(buffer, &hintImages[slot], used);
    AddContent(&hintImages[slot], &area);
    // The heading's baseline, 24 in the rendered image, is 24 / 1.6 = 15 in the layout, so the
    // divider begins just under it. It is added after the hint's image and is therefore painted
    // over it.
    const Rect divider{int16_t(area.top + kDividerTop), area.left, int16_t(area.top + kDividerBottom), area.right};
    AddContent(&dividerIMAGE, &divider);
}

void BookPage::RenderNumber(const Rect& bookScreen) {
    const bool right = Side() == 1;
    // The tab is measured from the book's edge, not the page's. As 82 is 62 plus the tab's width
    // of 20, its outer edge lies 62 inside the book on either side.
    const int16_t left = right ? int16_t(bookScreen.right - kNumberFromRight) : int16_t(bookScreen.left + kNumberFromLeft);
    const int16_t top = int16_t(bookScreen.bottom - kNumberAboveBottom);
    const Rect tab{top, left, int16_t(top + kNumberHeight), int16_t(left + kNumberWidth)};
    ImageBuffer* buffer = BeginListText();
    if (!buffer) return;
    const float x = right ? kNumberRightX : kNumberLeftX;
    DrawText(buffer, std::to_string(number).c_str(), noteFONT, kNumberSize, x, kNumberBaseline,
             right ? kAlignRight : kAlignLeft);
    FinishListText(buffer, &numberImage, kNumberImageRect);
    AddContent(&numberImage, &tab);
}
