#include "game/screens/text_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/toolkit/pen.h"
#include "platform/toolkit/text.h"

namespace {

int16_t WidthOf(const std::string& text) { return TextWidth(text.data(), 0, int16_t(text.size())); }

void DrawCentred(const std::string& line, const Rect& box, int16_t baseline) {
    MoveTo(int16_t(box.left + (box.right - box.left - WidthOf(line)) / 2), baseline);
    DrawText(line.data(), 0, int16_t(line.size()));
}

}  // namespace

void DrawTextBox(ConstStringPtr text, const Rect* box) {
    const std::string all(reinterpret_cast<const char*>(text + 1), text[0]);
    std::vector<std::string> words;
    for (size_t at = 0; at < all.size();) {
        const size_t end = std::min(all.find(' ', at), all.size());
        if (end > at) words.push_back(all.substr(at, end - at));
        at = end + 1;
    }
    const int16_t width = int16_t(box->right - box->left), height = int16_t(box->bottom - box->top);
    if (WidthOf(all) <= width || words.size() < 2) {
        DrawCentred(all, *box, int16_t(box->top + height / 2 + 3));
        return;
    }
    // The first line takes words while they fit, the first word always; the
    // second the rest.
    std::string first = words[0];
    size_t next = 1;
    while (next < words.size() && WidthOf(first + " " + words[next]) <= width) first += " " + words[next++];
    std::string second;
    for (; next < words.size(); next++) second += (second.empty() ? "" : " ") + words[next];
    DrawCentred(first, *box, int16_t(box->top + height / 3 + 3));
    DrawCentred(second, *box, int16_t(box->top + 2 * (height / 3) + 5));
}
