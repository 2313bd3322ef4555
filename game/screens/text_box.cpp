/*
 * Measures text in the current port's font and places it by those widths, so port, font and size
 * must be set before any call here. The fit test and the box drawing both go through the same
 * split, so they agree on where a line breaks.
 */
#include "game/screens/text_box.h"

#include <algorithm>
#include <vector>

#include "platform/toolkit/pen.h"
#include "platform/toolkit/text.h"

namespace {

int16_t WidthOf(const std::string& text) { return TextWidth(text.data(), 0, int16_t(text.size())); }

}  // namespace

bool SplitIntoTwoLines(const std::string& text, int16_t limit, std::string* first, std::string* second) {
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size();) {
        // With no further space the end is the text's size; runs of spaces yield no empty words.
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (WidthOf(text) <= limit || words.size() < 2) return false;
    *first = words[0];
    size_t next = 1;
    while (next < words.size() && WidthOf(*first + " " + words[next]) <= limit) *first += " " + words[next++];
    second->clear();
    for (; next < words.size(); next++) *second += (second->empty() ? "" : " ") + words[next];
    return true;
}

bool FitsOnTwoLines(const std::string& text, int16_t limit) {
    std::string first, second;
    if (!SplitIntoTwoLines(text, limit, &first, &second)) return WidthOf(text) <= limit;
    // The split never limits the second line, nor a long first word, so both are measured.
    return WidthOf(first) <= limit && WidthOf(second) <= limit;
}

void DrawCentredLine(const std::string& line, const Rect& box, int16_t baseline) {
    // A line of 60 in a box of 100 starts 20 in; one of 120 starts 10 left of the box.
    MoveTo(int16_t(box.left + (box.right - box.left - WidthOf(line)) / 2), baseline);
    DrawText(line.data(), 0, int16_t(line.size()));
}

void DrawTextBox(ConstStringPtr text, const Rect* box) {
    const std::string all(reinterpret_cast<const char*>(text + 1), text[0]);
    const int16_t width = int16_t(box->right - box->left), height = int16_t(box->bottom - box->top);
    std::string first, second;
    if (!SplitIntoTwoLines(all, width, &first, &second)) {
        DrawCentredLine(all, *box, int16_t(box->top + height / 2 + 3));
        return;
    }
    // For a height of 30 the baselines are 13 and 25 below the top, against 18 for a single line.
    DrawCentredLine(first, *box, int16_t(box->top + height / 3 + 3));
    DrawCentredLine(second, *box, int16_t(box->top + 2 * (height / 3) + 5));
}
