/*
 * Each name is unpacked from its length byte into a std::string, edited there and packed back.
 * NextCopyName takes off the extension, has StripCopyCount take the number off the stem, then
 * joins stem, raised count and extension within the limit. Nothing is kept between calls, so a
 * caller feeds each result back in while the name is still taken.
 */
#include "engine/files/copy_names.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/text/string_numbers.h"

namespace {
std::string TextOf(ConstStringPtr name) { return std::string(reinterpret_cast<const char*>(name + 1), name[0]); }

void StoreText(const std::string& text, StringPtr name) {
    size_t length = std::min<size_t>(text.size(), 255);
    name[0] = uint8_t(length);
    std::memcpy(name + 1, text.data(), length);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int32_t StripCopyCount(StringPtr name, Boolean numbersOnly) {
    std::string text = TextOf(name);
    // Fewer than five characters would make the unsigned subtraction below wrap round.
    if (text.size() <= 4) return 0;
    const std::string copy = " copy";
    if (text.compare(text.size() - copy.size(), copy.size(), copy) == 0) return -1;
    size_t digits = 0;
    while (digits < text.size() && IsDigit(text[text.size() - 1 - digits])) digits++;
    size_t stem = text.size() - digits;
    // " copy " is six characters, so the comparison below cannot start before the text. "Notes
    // copy 12" has two digits and a stem of 11, and gives 12 and "Notes copy ".
    if (stem < 6) return 0;
    if (!numbersOnly && (digits == 0 || text.compare(stem - 6, 6, " copy ") != 0)) return 0;
    Str255 number;
    StoreText(text.substr(stem), number);
    StoreText(text.substr(0, stem), name);
    return digits == 0 ? 0 : NumStr(number);
}

bool GetNameExtension(ConstStringPtr name, StringPtr extension) {
    std::string text = TextOf(name);
    size_t dot = text.rfind('.');
    if (dot == std::string::npos) return false;
    StoreText(text.substr(dot + 1), extension);
    return true;
}

void NextCopyName(StringPtr name, int limit, Boolean numbersOnly, bool hasExtension, ConstStringPtr extension) {
    std::string tail = hasExtension ? '.' + TextOf(extension) : std::string();
    std::string text = TextOf(name);
    if (!tail.empty() && text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
        text.erase(text.size() - tail.size());
    Str255 stem;
    StoreText(text, stem);
    int32_t count = StripCopyCount(stem, numbersOnly);
    text = TextOf(stem);

    std::string suffix;
    size_t marker = 0;  // the end of the name that carries the count and must stay
    if (count < 0) {
        suffix = " 1";
        marker = 5;  // " copy"
    } else if (count > 0) {
        suffix = std::to_string(int64_t(count) + 1);
        marker = numbersOnly ? 0 : 6;  // " copy "
    } else {
        suffix = numbersOnly ? " 2" : " copy";
    }
    size_t room = size_t(limit);
    if (marker + suffix.size() + tail.size() > room) tail.clear();
    size_t length = text.size() + suffix.size() + tail.size();
    // Only the stem before the marker is cut. With a limit of 31, 24 characters plus " copy 9"
    // become 24 + 6 + 2 = 32, so one character goes and " copy 10" stays whole.
    if (length > room) {
        size_t excess = length - room;
        size_t stemEnd = text.size() - marker;
        size_t cut = std::min(excess, stemEnd);
        text.erase(stemEnd - cut, cut);
    }
    StoreText(text + suffix + tail, name);
}
