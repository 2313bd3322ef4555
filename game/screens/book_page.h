// One page of the handbook: where its paper lies now and where it lay when it
// was filled, and its contents, pictures and rendered texts each with its
// rectangle in the page as filled. While a turn squeezes or stretches the
// page, its contents are drawn mapped from the rectangle it was filled in to
// the one it has now, so that they scale with the paper.
//
// Odd pages are right pages, even pages left pages. A page owns its five
// images but none of the pictures its contents point at (the divider is
// shared).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gl/image_gl.h"
#include "platform/types.h"

class BookPage {
public:
    BookPage() = default;
    BookPage(const BookPage&) = delete;
    BookPage& operator=(const BookPage&) = delete;

    // 1 for a right (odd) page, 0 for a left one.
    int Side() const { return number & 1; }

    // The text area (the page's picture area inset by 26, its top 37 further
    // down) and the two hint areas, upper and lower, that share it.
    void SetupRects(const Rect& pictureRect);
    void AddContent(ImageGL* image, const Rect* rect);
    void ClearContent();
    bool InUse() const { return !contentImages.empty(); }
    // Releases the textures of the page's own images and empties it.
    void Dispose();
    // The paper of the page's side in `at` (nil: the page's rectangle), then
    // every content mapped from the rectangle the page was filled in.
    void Draw(ImageGL* paper, const Rect* at);

    // The log lines word-wrapped into the text area.
    void RenderLogText(const char* text);
    // The page's title in a box near its top, shifted 8 toward the spine.
    void RenderTitle(const char* text);
    // Hero hint `index` in hint area `slot`, with its level as heading and
    // a divider under it; nothing when the hero has no such hint.
    void RenderHint(int32_t index, int slot);
    // The page number in its tab at the foot of the book, whose rectangle
    // (the book's screen rectangle) places it.
    void RenderNumber(const Rect& bookScreen);

    Rect rect{};      // where the paper is drawn now
    Rect origRect{};  // where it lay when filled; contents are laid out in it
    Rect textRect{};
    Rect hintRects[2]{};
    int32_t number = 0;
    ImageGL image;  // the page picture or the rendered log text
    ImageGL numberImage;
    ImageGL titleImage;
    ImageGL hintImages[2];
    std::vector<ImageGL*> contentImages;  // drawn in this order
    std::vector<Rect> contentRects;       // in origRect's coordinates
};

// A line of a log: "k." then four spaces up to 9 and three from 10 on, the
// room or treasure, and a carriage return.
std::string LogLine(int32_t k, const std::string& name);
// A hint's heading: its level followed by ":", or the plain level when the
// colon would make it longer than 31 characters.
std::string HintHeading(const std::string& level);
