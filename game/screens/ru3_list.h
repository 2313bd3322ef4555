// The list widget of the dialog screens: a column of text entries the
// player scrolls and picks from. For now it holds its entries and the flag
// that marks it for redrawing; the drawing and the scrolling come with the
// dialog screens.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/string_classes.h"

class RU3List {
public:
    // count empty entries.
    void Init(int16_t count) { entries.assign(count > 0 ? size_t(count) : 0, PStrClass{}); }
    // Renders the entries' texts for drawing: nothing to render yet.
    void RenderEntries() {}

    std::vector<PStrClass> entries;
    uint8_t changed{};  // the list must be drawn again
};

// The level chooser's list of levels.
extern RU3List levelsLIST;
