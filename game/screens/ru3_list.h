// The game's scrolling lists on the engine's ListGL: a title rendered in
// the lists' face, entry texts rendered into GL pictures, a picture beside
// every entry and a fixed line layout whose lower lines step to the right.
// The level chooser and the custom-level chooser show levelsLIST, the
// replay chooser replayLIST; their owners fill them (Init or Resize, the
// texts, SetupRects, the title, RenderEntries) and the list screens show
// them; clicks, scrolling and the arrows are ListGL's.
//
// Layout is in the 640 x 480 view; every text is rendered at 1.6 times its
// layout size into the GUI's image buffer and drawn scaled down into its
// rectangle. Without that buffer nothing is rendered and the old pictures
// stay. Positions are display positions: position p shows the entry in the
// order slot of entry p (SortedEntry), whatever the sort mode, and the
// selection is such a position.
//
// The list's title is the control's title (any length; the owner assigns
// it before RenderTitle) and it is rendered into the control's title image.
#pragma once

#include <cstdint>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/gl/image_buffer.h"
#include "engine/gui/list_gl.h"

class RU3List : public ListGL {
public:
    // Entry texts hold at most this many characters.
    static constexpr size_t kMaxEntryText = 31;

    // `count` entries with empty texts, each in its own order slot; nothing
    // scrolled, selected or focused, sort mode 0, the list disabled.
    void Init(uint16_t count);
    // Keeps the first entries, adds empty ones or drops the tail; every
    // order slot back to its own entry.
    void Resize(uint16_t count);
    // The entry's text; a text of more than 31 characters is refused (the
    // entry keeps its text). False when refused or out of range.
    bool SetEntryText(int16_t entry, const char* text);
    // `lines` visible lines of 196 x 22 from 28 right and topOffset + 48
    // below the control's corner, each line after `stepAfter` moved right by
    // 1.5 pixels a line (truncated); the up arrow above the first line, the
    // down arrow below the last.
    void SetupRects(int8_t lines, int16_t topOffset, int8_t stepAfter);
    // The title, centred, at size 46.
    void RenderTitle();
    // The title over the list, 6 left of its centre line.
    void DrawTitle();
    // The texts of the entries on the visible lines, at size 19.
    void RenderEntries();
    // The selection's highlight (while blink is even), then each visible
    // line's icon and entry picture.
    void DrawEntries();
    // Scrolls just far enough to show the selection; nothing without one.
    void ScrollToSelection(uint8_t animate);
    // Selects the first display position (sort mode 1) or entry index (sort
    // mode 0) whose text is exactly `text`, and scrolls to it; no match, a
    // nil or empty text, or another sort mode leaves no selection.
    void SelectEntryString(const char* text, uint8_t animate);

    // The picture beside every entry; the list screens load it.
    ImageGL iconImage;
    uint8_t blink = 0;  // the highlight shows while it is even

protected:
    // The number of lines that show an entry.
    int16_t FilledLines() const;
    // The entry shown on a visible line, through its order slot.
    int16_t ShownEntry(int16_t line) const { return SortedEntry(int16_t(top + line)); }
    // The picture rectangle a line's text is rendered into: the line's size
    // times 1.6, truncated (313 x 35 for a standard line).
    Rect LineTextRect(int16_t line) const;
};

// The selection highlight of the lists, "Interface/Select" (loaded by the
// main screen).
extern ImageGL selectImage;

extern RU3List levelsLIST;
extern RU3List replayLIST;

// Texts are rendered at this many times their layout size.
constexpr float kListRenderScale = 1.6f;
// The lists' face, the italic of blackchanceryFONT.
FT_Face ListFace();
// The margin of a text size: size / 8, truncated.
int16_t ListTextMargin(float size);
// Rendering a list text: the GUI's image buffer cleared, its colour opaque
// black; nil without a buffer.
ImageBuffer* BeginListText();
// The buffer's rectangle uploaded into the picture, with alpha.
void FinishListText(ImageBuffer* buffer, ImageGL* image, const Rect& used);
