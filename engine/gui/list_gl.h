// The scrolling list: its entries (text and a picture each, rendered and
// drawn by the owner), the rectangles of its visible lines, the scroll
// position, the selection, the line that has the focus and two buttons as
// its up and down arrows. It takes clicks and double-clicks on lines and
// the arrows, scrolls with its sound, plays the selection sound and pulses
// the arrow picture; the owner draws the entries and then calls DrawArrows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/button_gl.h"

struct ListEntryGL {
    ImageGL image;          // the rendered entry, made and drawn by the owner
    std::string text;       // at most 255 characters
    int16_t order = 0;      // sorted lists: the entry shown at this one's position
    int16_t textWidth = 0;  // of the rendered text, in game pixels
};

class ListGL : public ControlGL {
public:
    ListGL();

    using ControlGL::HandleInput;
    // The selection sound at the selected line.
    void PlaySound() override;
    // Arrows, the arrow pulse, clicks and double-clicks (clickKind 2, and
    // *clickKindOut 2 when given). The list when a press landed on a line,
    // else nil.
    virtual ListGL* HandleInput(UserInput* input, uint8_t* clickKindOut);

    // The arrows' maps emptied; the list's Up and Down are its arrows, and
    // the arrows lead back to it.
    void DefaultControlNavigation();
    // Appends an entry with the text (cut to 255 characters).
    ListEntryGL& AddEntry(const char* text);
    int16_t NumEntries() const { return int16_t(entries.size()); }
    int16_t NumLines() const { return int16_t(lines.size()); }
    int16_t SortedEntry(int16_t position) const { return entries[size_t(position)]->order; }
    // Empty for an index outside the entries; no sorting applied.
    std::string GetEntryText(int16_t index) const;
    int16_t NavigationEntry() const { return navEntry; }
    Rect LineRect(int16_t line) const { return lines[size_t(line)]; }
    void SelectEntry(int16_t line);
    // Applies scrollBy, kept within the entries; a list whose entries all
    // fit its lines keeps it pending. Returns scrolled.
    uint8_t Scroll(uint8_t playSound);
    // Centres the visible arrows to the arrow picture's size and draws them.
    void DrawArrows();
    // The entry shown on the visible line.
    int16_t EntryOnLine(int16_t line) const;
    bool UpArrowShown() const { return top != 0; }
    bool DownArrowShown() const { return top < NumEntries() - NumLines() && NumEntries() > NumLines(); }

    std::vector<std::unique_ptr<ListEntryGL>> entries;
    std::vector<Rect> lines;  // the visible lines, top to bottom
    ImageGL* arrowImage;
    ALSound* selectSound;
    ALSound* scrollSound;
    int16_t scrollBy = 0;   // pending scroll in entries, negative up
    int16_t navEntry = -1;  // the visible line with the focus
    int16_t selected = -1;
    int16_t top = 0;  // the entry on the first line
    uint8_t scrolled = 0;
    uint8_t sorted = 0;
    ButtonGL arrows[2];  // up, down
    uint8_t selectEmptyLines = 0;
    uint8_t singleClickOpens = 0;
    uint8_t clickKind = 0;  // 2 after a double-click; the owner clears it
    int8_t arrowFade = 1;   // the pulse's direction
};
