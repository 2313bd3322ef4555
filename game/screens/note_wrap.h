// Word wrap of the alert's note text. Words are taken in order: a word runs
// up to and including the next space, or up to a carriage return (which is
// not part of it and breaks the line), or to the end of the text. A word
// starts a new line when the line's width plus its own reaches the limit,
// so a first word wider than the box leaves an empty line above it, and a
// word too wide to end its line before a carriage return stands on a line
// of its own. The last line is always given, even when empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using TextWidthFunction = std::function<int32_t(const std::string& text)>;

std::vector<std::string> WrapNoteText(const char* text, const TextWidthFunction& width, int32_t limit);
