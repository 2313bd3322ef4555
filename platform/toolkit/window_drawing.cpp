/*
 * Draws a window with its frame, title bar and controls into a 32-bit off-screen world that the
 * window keeps as its picture. PlatformDrawWindowPicture makes that world the current port, paints
 * the background, walks the control tree with DrawControl, lays an open pop-up list on top and
 * restores the port. Some helpers draw through the current port, others write pixels straight into
 * the picture they are given, so both must be the same world. The static text functions wrap with
 * the same code as the drawing, in a small world of their own.
 */
#include "platform/toolkit/window_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/toolkit/controls.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/font_registry.h"
#include "platform/toolkit/icons.h"
#include "platform/toolkit/pixel_access.h"
#include "platform/toolkit/popup_buttons.h"
#include "platform/toolkit/text.h"

namespace {

// The bar lies above the content, at negative rows, so content coordinates don't depend on whether
// there is a title.
constexpr int16_t kTitleBarHeight = 22;
constexpr int16_t kTabStripHeight = 24;

constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kFrame{0x8080, 0x8080, 0x8080};
constexpr RGBColor kTitleBar{0xD4D4, 0xD4D4, 0xD4D4};
constexpr RGBColor kButtonFace{0xFAFA, 0xFAFA, 0xFAFA};
constexpr RGBColor kButtonPressed{0xC8C8, 0xC8C8, 0xC8C8};
constexpr RGBColor kButtonBorder{0x9090, 0x9090, 0x9090};
constexpr RGBColor kDefaultFace{0x3434, 0x7878, 0xF6F6};
constexpr RGBColor kDefaultPressed{0x1F1F, 0x5858, 0xC8C8};
constexpr RGBColor kDisabledText{0xA0A0, 0xA0A0, 0xA0A0};
constexpr RGBColor kFocusRing{0x7A7A, 0xA7A7, 0xF0F0};
constexpr RGBColor kSelection{0xB4B4, 0xD5D5, 0xFEFE};
constexpr RGBColor kTrack{0xB0B0, 0xB0B0, 0xB0B0};
constexpr RGBColor kLinkText{0, 0, 0xFFFF};

// Changes the port's foreground colour and does not put it back, so later drawing must set its
// own.
void Fill(const Rect& r, const RGBColor& colour) {
    RGBForeColor(&colour);
    PaintRect(&r);
}

// The four strips lie inside the rectangle, so the frame takes `width` pixels from each side and
// nothing outside it is touched.
void Frame(const Rect& r, const RGBColor& colour, int16_t width = 1) {
    Fill(Rect{r.top, r.left, int16_t(r.top + width), r.right}, colour);
    Fill(Rect{int16_t(r.bottom - width), r.left, r.bottom, r.right}, colour);
    Fill(Rect{r.top, r.left, r.bottom, int16_t(r.left + width)}, colour);
    Fill(Rect{r.top, int16_t(r.right - width), r.bottom, r.right}, colour);
}

// Pixels inside a circle (or any shape given by a test) take the colour.
template <class Inside>
void FillShape(GWorld* picture, const Rect& box, const RGBColor& colour, Inside inside) {
    // Pixels are written directly, so only the bounds of the pixel map limit the shape and the
    // port's clip rectangle has no effect. The test gets positions relative to the box, which
    // keeps the shape right when the box is partly outside.
    PixMap* map = &picture->pixMap;
    const uint32_t pixel = ColorToPixel(colour, map);
    for (int32_t v = std::max(box.top, map->bounds.top); v < std::min(box.bottom, map->bounds.bottom); v++)
        for (int32_t h = std::max(box.left, map->bounds.left); h < std::min(box.right, map->bounds.right); h++)
            if (inside(h - box.left, v - box.top)) WritePixel(map, h, v, pixel);
}

// Tests the centre of each pixel, hence the 0.5. In a 12 by 12 box the corner pixel has dh = dv =
// -0.92, a sum of about 1.68, and stays out; an empty box visits no pixel, so the division by a
// zero radius is never reached.
void FillCircle(GWorld* picture, const Rect& box, const RGBColor& colour) {
    const double rh = (box.right - box.left) / 2.0, rv = (box.bottom - box.top) / 2.0;
    FillShape(picture, box, colour, [&](int32_t h, int32_t v) {
        const double dh = (h + 0.5 - rh) / rh, dv = (v + 0.5 - rv) / rv;
        return dh * dh + dv * dv <= 1.0;
    });
}

// Negative amounts make the rectangle larger, which DrawEditText uses.
Rect Inset(const Rect& r, int16_t dh, int16_t dv) {
    return Rect{int16_t(r.top + dv), int16_t(r.left + dh), int16_t(r.bottom - dv), int16_t(r.right - dh)};
}

// The port is shared by all controls and keeps what the last one set, so the settings are given
// together before each control's text. srcOr leaves the background under the letters as it was
// painted.
void SetText(int16_t font, int16_t face, int16_t size) {
    TextFont(font);
    TextFace(face);
    TextSize(size);
    TextMode(srcOr);
}

// TextWidth takes a 16-bit count, so a longer text is measured by its first 32767 bytes, the same
// part DrawLine draws.
int16_t TextWidthOf(const std::string& text) {
    return TextWidth(text.data(), 0, int16_t(std::min<size_t>(text.size(), 32767)));
}

// One line of text with its top at `top`, placed in [left, right) by the
// justification (0 left, 1 centred, -1 right), clipped to the rectangle.
void DrawLine(const std::string& text, const Rect& clip, int16_t top, int16_t left, int16_t right,
              int16_t justification, const RGBColor& colour) {
    FontInfo info{};
    GetFontInfo(&info);
    // Measured in the port's present settings, so callers must call SetText before they draw a
    // line.
    const int16_t width = TextWidthOf(text);
    int16_t h = left;
    // With left 10, right 110 and a width of 40 the text starts at 10 + (100 - 40) / 2 = 40. A
    // text wider than the space starts left of it and loses both ends to the clip.
    if (justification == 1) h = int16_t(left + (right - left - width) / 2);
    if (justification == -1) h = int16_t(right - width);
    CGrafPtr port = nullptr;
    GetGWorld(&port, nullptr);
    // The clip is put back afterwards, or the next control would be limited to this line's
    // rectangle.
    const Rect saved = port->clipRect;
    ClipRect(&clip);
    RGBForeColor(&colour);
    // The pen stands on the baseline, so the ascent is added to get from the top of the line to
    // it.
    MoveTo(h, int16_t(top + info.ascent));
    DrawText(text.data(), 0, int16_t(std::min<size_t>(text.size(), 32767)));
    ClipRect(&saved);
}

std::string StringOf(ConstStringPtr s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

// The height of one line in the port's text settings.
int16_t LineHeight() {
    FontInfo info{};
    GetFontInfo(&info);
    return int16_t(info.ascent + info.descent + info.leading);
}

// Where a line that had to cut a word wider than itself ends instead: just
// after the last "/" of the line, so that a path breaks between its folders
// ("RU3 Replays/" above "Game.ru3replay"), else where the word was cut.
int32_t AfterLastSlash(const std::string& text, int32_t start, int32_t cut) {
    // The search starts at the last character of the cut line. For \"/maps/longname\" cut at 9 it
    // finds the slash at 5 and the line ends at 6, as \"/maps/\". A slash that opens the line
    // doesn't count, since a break there would leave only the slash on the line.
    const size_t slash = text.find_last_of('/', size_t(cut - 1));
    return slash != std::string::npos && int32_t(slash) > start ? int32_t(slash) + 1 : cut;
}

// The text broken into the lines it takes in the width, in the port's text
// settings, each without the spaces and line ends it breaks at.
std::vector<std::string> WrappedLines(const std::string& text, int32_t width) {
    std::vector<std::string> lines;
    int32_t start = 0;
    const int32_t length = int32_t(text.size());
    while (start < length) {
        int32_t end = length;
        // The width is raised to at least one pixel and shifted to the 16.16 form that
        // StyledLineBreak takes. Only a cut word is moved back to a slash; a break after a whole
        // word stays.
        if (StyledLineBreak(text.data(), length, start, std::max(1, width) << 16, &end) == smBreakChar)
            end = AfterLastSlash(text, start, end);
        // Each pass must take at least one character, or the loop would not end.
        if (end <= start) end = start + 1;
        std::string line = text.substr(size_t(start), size_t(end - start));
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) line.pop_back();
        // Empty lines are kept, so two returns in a row show as a blank line. A return at the very
        // end adds no further line.
        lines.push_back(line);
        start = end;
    }
    return lines;
}

// Text wrapped into the rectangle's width, line after line from its top.
void DrawWrapped(const std::string& text, const Rect& r, int16_t justification, const RGBColor& colour) {
    // Callers choose the font first, because both the line height and the wrapping depend on it.
    const int16_t lineHeight = LineHeight();
    int32_t top = r.top;
    for (const std::string& line : WrappedLines(text, r.right - r.left)) {
        // A line that starts above the bottom is still drawn and clipped there; the first one that
        // starts at or below it ends the text.
        if (top >= r.bottom) break;
        DrawLine(line, r, int16_t(top), r.left, r.right, justification, colour);
        top += lineHeight;
    }
}

const ControlTextStyle& StyleOf(ControlRef c) { return c->style; }

// A size of 0 or less in the style means that none was chosen.
int16_t SizeOf(ControlRef c, int16_t fallback) { return c->style.size > 0 ? c->style.size : fallback; }

RGBColor TextColourOf(ControlRef c, bool normal) { return normal ? StyleOf(c).foreColor : kDisabledText; }

void DrawIconPicture(GWorld* picture, IconRef icon, const Rect& r) {
    // An empty rectangle is skipped here, which also keeps the divisions by `w` and `h` below from
    // dividing by zero.
    if (!icon || r.right <= r.left || r.bottom <= r.top) return;
    PixMap* map = &picture->pixMap;
    const int32_t w = r.right - r.left, h = r.bottom - r.top;
    for (int32_t y = 0; y < h; y++) {
        for (int32_t x = 0; x < w; x++) {
            const int32_t px = r.left + x, py = r.top + y;
            if (px < map->bounds.left || px >= map->bounds.right || py < map->bounds.top || py >= map->bounds.bottom)
                continue;
            // Scales by picking one source pixel for each target pixel, without smoothing. A
            // 32-pixel icon in a 16-pixel square takes column 5 * 32 / 16 = 10 for x = 5.
            const uint32_t argb = icon->pixels[size_t(y * icon->height / h) * size_t(icon->width) +
                                               size_t(x * icon->width / w)];
            const uint32_t alpha = argb >> 24;
            if (alpha == 0) continue;
            const uint32_t under = ReadPixel(map, px, py);
            // The icon's colours are not multiplied by their alpha beforehand, so that happens
            // here. Alpha 128 with 255 over 0 gives 128.
            auto mix = [alpha](uint32_t over, uint32_t below) { return (over * alpha + below * (255 - alpha)) / 255; };
            const uint32_t red = mix((argb >> 16) & 0xFF, (under >> 16) & 0xFF);
            const uint32_t green = mix((argb >> 8) & 0xFF, (under >> 8) & 0xFF);
            const uint32_t blue = mix(argb & 0xFF, under & 0xFF);
            // The channels are packed for a 32-bit pixel, so this relies on the picture being a
            // 32-bit world; its top byte becomes 0.
            WritePixel(map, px, py, (red << 16) | (green << 8) | blue);
        }
    }
}

// The three standard alert icons, drawn in a 32-pixel square.
void DrawStandardIcon(GWorld* picture, int16_t which, const Rect& r) {
    // The square is always 32 pixels, placed at the rectangle's top left corner whatever the
    // control's size.
    const Rect box{r.top, r.left, int16_t(r.top + 32), int16_t(r.left + 32)};
    // The bold letters of the caution and note icons use this setting.
    SetText(systemFont, kStyleBold, 22);
    switch (which) {
        case 0:  // stop: a red disc with a white bar
            FillCircle(picture, box, RGBColor{0xD0D0, 0x2020, 0x2020});
            Fill(Rect{int16_t(box.top + 13), int16_t(box.left + 7), int16_t(box.top + 19), int16_t(box.left + 25)},
                 kWhite);
            break;
        case 2: {  // caution: a yellow triangle with an exclamation mark
            // Each row is as wide as its distance from the top allows. Row 3 passes for h = 15 and
            // 16 only, and row 29 allows 27 * 32 / 28 = 30, which gives h from 1 to 30.
            FillShape(picture, box, RGBColor{0xF5F5, 0xC0C0, 0x1010}, [](int32_t h, int32_t v) {
                return v >= 2 && v < 30 && std::abs(2 * h - 31) <= (v - 2) * 32 / 28;
            });
            DrawLine("!", box, int16_t(box.top + 6), box.left, box.right, 1, kBlack);
            break;
        }
        // A number other than 0 and 2 gets this icon too.
        default:  // note: a blue disc with a white "i"
            FillCircle(picture, box, RGBColor{0x2020, 0x6060, 0xD0D0});
            DrawLine("i", box, int16_t(box.top + 3), box.left, box.right, 1, kWhite);
            break;
    }
}

// Serves push, round, bevel and pop-up buttons. They share face, border and corners and part ways
// only at the title.
void DrawButton(GWorld* picture, ControlRef c, bool normal) {
    const bool pressed = c->highlight != kControlNoHighlight && normal;
    // A default button for which PlatformControlIsNormal is false gets the plain face and border.
    const bool isDefault = c->isDefault && PlatformControlIsNormal(c);
    const Rect r = c->rect;
    const RGBColor face = isDefault ? (pressed ? kDefaultPressed : kDefaultFace) : (pressed ? kButtonPressed : kButtonFace);
    // The face stops one pixel short of the edge, where the border goes.
    Fill(Inset(r, 1, 1), face);
    Frame(r, isDefault ? kDefaultPressed : kButtonBorder);
    // Rounded corners: the four corner pixels take the window's colour.
    const RGBColor back = c->window->contentColor;
    for (Rect corner : {Rect{r.top, r.left, int16_t(r.top + 1), int16_t(r.left + 1)},
                        Rect{r.top, int16_t(r.right - 1), int16_t(r.top + 1), r.right},
                        Rect{int16_t(r.bottom - 1), r.left, r.bottom, int16_t(r.left + 1)},
                        Rect{int16_t(r.bottom - 1), int16_t(r.right - 1), r.bottom, r.right}})
        Fill(corner, back);
    SetText(StyleOf(c).font, StyleOf(c).face, SizeOf(c, kDialogTextSize));
    // The disabled colour comes before the white of a default button, so a disabled title is grey
    // in either case.
    const RGBColor textColour = !normal ? kDisabledText : isDefault ? kWhite : StyleOf(c).foreColor;
    FontInfo info{};
    GetFontInfo(&info);
    Rect textArea = Inset(r, 4, 0);
    // A bevel button without an icon falls through to the plain centred title below.
    if (c->kind == kBevelButtonKind && c->icon) {
        // The icon above, the title below.
        const int16_t size = int16_t(std::min(r.right - r.left, r.bottom - r.top) - info.ascent - info.descent - 8);
        const int16_t left = int16_t(r.left + (r.right - r.left - size) / 2);
        DrawIconPicture(picture, c->icon, Rect{int16_t(r.top + 3), left, int16_t(r.top + 3 + size), int16_t(left + size)});
        textArea.top = int16_t(r.bottom - info.ascent - info.descent - 3);
        DrawLine(StringOf(c->title), textArea, textArea.top, textArea.left, textArea.right, 1, textColour);
        return;
    }
    // Centres ascent and descent in the height: 13 rows of text in a button 21 high start 4 rows
    // down.
    const int16_t top = int16_t(r.top + (r.bottom - r.top - info.ascent - info.descent) / 2);
    if (c->kind == kPopupButtonKind) {
        // The chosen item on the left, the mark of a menu on the right.
        textArea.left = int16_t(r.left + 8);
        // The last 20 pixels are kept for the mark; as this rectangle also clips, a long item
        // can't run into it.
        textArea.right = int16_t(r.right - 20);
        DrawLine(PlatformPopupShownText(c), textArea, top, textArea.left, textArea.right, 0, textColour);
        const int16_t mid = int16_t((r.top + r.bottom) / 2);
        // A triangle pointing down in a box 10 wide and 6 high. Row 0 allows a distance of 10 and
        // takes all ten pixels, row 4 allows 2 and takes the middle two, and row 5 takes none.
        FillShape(picture, Rect{int16_t(mid - 3), int16_t(r.right - 16), int16_t(mid + 3), int16_t(r.right - 6)},
                  textColour, [](int32_t h, int32_t v) { return std::abs(2 * h - 9) <= (5 - v) * 2; });
        return;
    }
    DrawLine(StringOf(c->title), textArea, top, textArea.left, textArea.right, 1, textColour);
}

// A pop-up's open item list over the window, its chosen item marked.
void DrawPopupList(ControlRef popup) {
    const Rect list = PlatformPopupListRect(popup);
    Fill(list, kWhite);
    Frame(list, kButtonBorder);
    // Set before the metrics are read, which centre each item in its row.
    SetText(StyleOf(popup).font, StyleOf(popup).face, SizeOf(popup, kDialogTextSize));
    FontInfo info{};
    GetFontInfo(&info);
    for (size_t i = 0; i < popup->itemTitles.size(); i++) {
        // The first row starts one pixel down, inside the border.
        const int16_t top = int16_t(list.top + 1 + int32_t(i) * kPopupRowHeight);
        const Rect row{top, int16_t(list.left + 1), int16_t(top + kPopupRowHeight), int16_t(list.right - 1)};
        // The value counts items from 1, so with a value of 0 no row is marked.
        const bool chosen = popup->value == int32_t(i) + 1;
        if (chosen) Fill(row, kDefaultFace);
        DrawLine(popup->itemTitles[i], row, int16_t(top + (kPopupRowHeight - info.ascent - info.descent) / 2),
                 int16_t(row.left + 7), row.right, 0, chosen ? kWhite : kBlack);
    }
}

void DrawCheckOrRadio(GWorld* picture, ControlRef c, bool normal) {
    const Rect r = c->rect;
    const int16_t mid = int16_t((r.top + r.bottom) / 2);
    // The mark is 12 pixels square at the left edge, centred on the control's height.
    const Rect box{int16_t(mid - 6), r.left, int16_t(mid + 6), int16_t(r.left + 12)};
    const bool radio = c->kind == kRadioButtonKind;
    if (radio) {
        // The ring is made of filled discs laid over each other, 12 pixels wide and then 10 in
        // white, which leaves a one-pixel edge. The dot of a chosen button is 6 wide and comes
        // last.
        FillCircle(picture, box, normal ? kButtonBorder : kDisabledText);
        FillCircle(picture, Inset(box, 1, 1), kWhite);
        if (c->value) FillCircle(picture, Inset(box, 3, 3), normal ? kDefaultFace : kDisabledText);
    } else {
        Fill(box, kWhite);
        Frame(box, normal ? kButtonBorder : kDisabledText);
        // A value other than 0 shows as set; there is no separate look for a mixed state.
        if (c->value) {
            const Rect inner = Inset(box, 3, 3);
            Fill(inner, normal ? kDefaultFace : kDisabledText);
        }
    }
    SetText(StyleOf(c).font, StyleOf(c).face, SizeOf(c, kDialogTextSize));
    FontInfo info{};
    GetFontInfo(&info);
    // The title starts 16 pixels in, which leaves 4 between it and the mark.
    const Rect textArea{r.top, int16_t(r.left + 16), r.bottom, r.right};
    DrawLine(StringOf(c->title), textArea, int16_t(mid - (info.ascent + info.descent) / 2), textArea.left,
             textArea.right, 0, TextColourOf(c, normal));
}

void DrawEditText(ControlRef c, bool normal) {
    const Rect r = c->rect;
    const bool focused = c->window->focus == c;
    // The field is drawn 3 pixels outside the control's rectangle, so the text can start exactly
    // at the rectangle's left edge. The focus ring takes the 2 pixels beyond that, 5 outside in
    // all, and a layout must leave room for it.
    const Rect field = Inset(r, -3, -3);
    if (focused) Frame(Inset(field, -2, -2), kFocusRing, 2);
    Fill(field, kWhite);
    Frame(field, kButtonBorder);
    SetText(StyleOf(c).font, StyleOf(c).face, SizeOf(c, kDialogTextSize));
    std::string shown = c->text;
    // One bullet replaces each byte, so the selection offsets still fit, and the caret is placed
    // by the width of the bullets.
    if (c->kind == kPasswordTextKind) shown.assign(shown.size(), '\xA5');  // bullets
    // Both ends are held within the text and the end never comes before the start, so a selection
    // left over from a longer text does no harm to the substrings below.
    const size_t start = std::min<size_t>(c->selStart, shown.size());
    const size_t end = std::clamp<size_t>(c->selEnd, start, shown.size());
    const int16_t startH = int16_t(r.left + TextWidthOf(shown.substr(0, start)));
    const int16_t endH = int16_t(r.left + TextWidthOf(shown.substr(0, end)));
    // The selection lies under the letters and so must be painted before the line.
    if (focused && end > start) Fill(Rect{r.top, startH, r.bottom, endH}, kSelection);
    DrawLine(shown, r, r.top, r.left, r.right, 0, TextColourOf(c, normal));
    // An empty selection is the caret, a bar one pixel wide painted over the text.
    if (focused && end == start) Fill(Rect{r.top, endH, r.bottom, int16_t(endH + 1)}, kBlack);
}

void DrawTabs(GWorld* picture, ControlRef c, bool normal) {
    const Rect r = c->rect;
    const Rect pane{int16_t(r.top + kTabStripHeight), r.left, r.bottom, r.right};
    Frame(pane, kFrame);
    const int32_t count = int32_t(c->itemTitles.size());
    // Leaves before the division by the number of tabs; the pane is already drawn.
    if (count == 0) return;
    // Rounded down, so all tabs are equally wide and a few pixels may be left at the right: three
    // tabs in 100 pixels take 33 each and leave one.
    const int16_t width = int16_t((r.right - r.left) / count);
    SetText(StyleOf(c).font, StyleOf(c).face, SizeOf(c, kDialogTextSize));
    for (int32_t i = 0; i < count; i++) {
        const Rect tab{r.top, int16_t(r.left + i * width), int16_t(r.top + kTabStripHeight),
                       int16_t(r.left + (i + 1) * width)};
        // Tabs count from 1, like the items of a pop-up.
        const bool selected = c->value == i + 1;
        Fill(Inset(tab, 1, 1), selected ? kDefaultFace : kButtonFace);
        Frame(tab, kButtonBorder);
        DrawLine(c->itemTitles[size_t(i)], tab, int16_t(tab.top + 5), tab.left, tab.right, 1,
                 !normal ? kDisabledText : selected ? kWhite : kBlack);
    }
}

void DrawSlider(GWorld* picture, ControlRef c, bool normal) {
    const Rect r = c->rect;
    const int16_t mid = int16_t((r.top + r.bottom) / 2);
    Fill(Rect{int16_t(mid - 2), int16_t(r.left + 6), int16_t(mid + 2), int16_t(r.right - 6)}, kTrack);
    // At least 1, so that equal limits don't divide by zero. The difference is taken in 64 bits,
    // because two 32-bit limits can be further apart than 32 bits hold.
    const int64_t range = std::max<int64_t>(1, int64_t(c->maximum) - c->minimum);
    const int32_t travel = std::max(1, r.right - r.left - 12);
    // The thumb's centre keeps 6 pixels away from both ends. A slider 112 wide has a travel of
    // 100, so value 25 of 0 to 100 puts the centre at 6 + 25 = 31 from the left.
    const int16_t h = int16_t(r.left + 6 + (int64_t(c->value) - c->minimum) * travel / range);
    // The larger disc shows as a one-pixel border around the second one.
    FillCircle(picture, Rect{int16_t(mid - 7), int16_t(h - 7), int16_t(mid + 7), int16_t(h + 7)}, kButtonBorder);
    FillCircle(picture, Rect{int16_t(mid - 6), int16_t(h - 6), int16_t(mid + 6), int16_t(h + 6)},
               normal ? kButtonFace : kDisabledText);
}

void DrawProgress(ControlRef c) {
    const Rect r = c->rect;
    const int16_t mid = int16_t((r.top + r.bottom) / 2);
    const Rect bar{int16_t(mid - 6), r.left, int16_t(mid + 6), r.right};
    Fill(bar, kWhite);
    Frame(bar, kButtonBorder);
    const Rect inner = Inset(bar, 1, 1);
    // Here value, minimum and maximum play no part. Stripes of 8 pixels start every 16, and the
    // last is cut at the inside edge.
    if (c->indeterminate) {
        // Stripes: a bar that is busy without telling how far it is.
        for (int16_t h = inner.left; h < inner.right; h = int16_t(h + 16))
            Fill(Rect{inner.top, h, inner.bottom, int16_t(std::min<int32_t>(h + 8, inner.right))}, kDefaultFace);
        return;
    }
    const int64_t range = int64_t(c->maximum) - c->minimum;
    // Without a range there is no share to show, and the bar stays empty.
    if (range <= 0) return;
    // With 98 pixels inside the border, value 50 of 0 to 100 fills 49.
    const int16_t right = int16_t(inner.left + (int64_t(c->value) - c->minimum) * (inner.right - inner.left) / range);
    Fill(Rect{inner.top, inner.left, inner.bottom, right}, kDefaultFace);
}

void DrawGroupBox(ControlRef c, bool normal) {
    const Rect r = c->rect;
    // The frame starts 8 pixels down so that its top line runs behind the middle of the title.
    Frame(Rect{int16_t(r.top + 8), r.left, r.bottom, r.right}, kFrame);
    // This holds for a check box group as well: without a title it shows no mark either.
    if (c->title[0] == 0) return;
    SetText(StyleOf(c).font, StyleOf(c).face, SizeOf(c, kDialogTextSize));
    // The mark of a check box group is written as text in front of the title, so it is measured
    // and drawn with it.
    const std::string title = (c->kind == kCheckBoxGroupBoxKind ? std::string(c->value ? "[x] " : "[ ] ") : "") +
                              StringOf(c->title);
    const int16_t width = TextWidthOf(title);
    // Erases the top line behind the title, from 2 pixels before the text to 2 after it. It must
    // come after the frame and before the text.
    Fill(Rect{r.top, int16_t(r.left + 8), int16_t(r.top + 16), int16_t(r.left + 12 + width)}, c->window->contentColor);
    DrawLine(title, r, r.top, int16_t(r.left + 10), r.right, 0, TextColourOf(c, normal));
}

void DrawTriangle(GWorld* picture, ControlRef c) {
    const Rect r = c->rect;
    const bool open = c->value != 0;
    // Open, it points down: row 3 is 13 pixels wide and row 8 is 3. Closed, the same test with h
    // and v exchanged makes it point right.
    FillShape(picture, r, kBlack, [open](int32_t h, int32_t v) {
        return open ? (v >= 3 && v < 9 && std::abs(2 * h - 12) <= (9 - v) * 2) :
                      (h >= 3 && h < 9 && std::abs(2 * v - 12) <= (9 - h) * 2);
    });
}

// Draws a control and then what it holds, so children lie over their parent and later children
// over earlier ones.
void DrawControl(GWorld* picture, ControlRef c) {
    // Returning here skips the children too, so hiding a container hides all that is in it.
    if (!c->visible) return;
    // Any highlight makes the control count as normal here, so a button keeps its pressed look
    // while it is held.
    const bool normal = PlatformControlIsNormal(c) || c->highlight != kControlNoHighlight;
    // One disabled container on the way up is enough to grey out the control.
    const bool enabled = [c] {
        for (ControlRef p = c; p; p = p->parent)
            if (!p->enabled) return false;
        return true;
    }();
    switch (c->kind) {
        case kPushButtonKind:
        case kRoundButtonKind:
        case kBevelButtonKind:
        case kPopupButtonKind:
            // Only the buttons take `normal` into account; the other kinds go by `enabled` alone.
            DrawButton(picture, c, enabled && normal);
            break;
        case kCheckBoxKind:
        case kAutoCheckBoxKind:
        case kRadioButtonKind:
            DrawCheckOrRadio(picture, c, enabled);
            break;
        case kStaticTextKind:
            SetText(StyleOf(c).font, StyleOf(c).face, SizeOf(c, kDialogTextSize));
            DrawWrapped(c->text, c->rect, StyleOf(c).justification, TextColourOf(c, enabled));
            break;
        case kEditTextKind:
        case kPasswordTextKind:
            DrawEditText(c, enabled);
            break;
        case kIconKind:
        case kIconNoTrackKind:
        case kRegisteredIconNoTrackKind:
            if (c->icon) DrawIconPicture(picture, c->icon, c->rect);
            else if (c->standardIcon >= 0) DrawStandardIcon(picture, c->standardIcon, c->rect);
            break;
        case kTabsKind:
            DrawTabs(picture, c, enabled);
            break;
        case kSliderKind:
            DrawSlider(picture, c, enabled);
            break;
        case kProgressBarKind:
            DrawProgress(c);
            break;
        case kGroupBoxKind:
        case kCheckBoxGroupBoxKind:
            DrawGroupBox(c, enabled);
            break;
        case kDisclosureTriangleKind:
        case kDisclosureTriangleLeftKind:
            DrawTriangle(picture, c);
            break;
        case kLinkKind:
            // The face of the control's own style is not used here, only its font and size.
            SetText(StyleOf(c).font, int16_t(kStyleUnderline | kStyleCondense), SizeOf(c, kDialogTextSize));
            DrawLine(StringOf(c->title), c->rect, c->rect.top, c->rect.left, c->rect.right, 0,
                     enabled ? kLinkText : kDisabledText);
            break;
        default:
            break;  // containers draw only what they hold
    }
    for (ControlRef child : c->children) DrawControl(picture, child);
}

}  // namespace

std::vector<std::string> PlatformStaticTextLines(const std::string& text, int16_t width, int16_t* lineHeight) {
    CGrafPtr port = nullptr;
    GDHandle device = nullptr;
    GetGWorld(&port, &device);
    // The measuring calls read the current port, so a world of one pixel is made current for the
    // time of the measuring. Nothing is drawn in it, so its size doesn't matter.
    GWorldPtr measure = nullptr;
    const Rect one{0, 0, 1, 1};
    // On failure the list is empty and `*lineHeight` keeps what it held. The caller's port has not
    // been changed yet, so there is nothing to restore.
    if (NewGWorld(&measure, 32, &one, nullptr, nullptr, 0) != 0) return {};
    SetGWorld(measure, nullptr);
    ControlTextStyle plain{};
    // Text is measured in the default control style at the dialog size; a control with a font or
    // size of its own may wrap differently.
    SetText(plain.font, plain.face, kDialogTextSize);
    std::vector<std::string> lines = WrappedLines(text, width);
    if (lineHeight) *lineHeight = LineHeight();
    // The old port must be current again before the measuring world is disposed of, or the current
    // port would be one that is gone.
    SetGWorld(port, device);
    DisposeGWorld(measure);
    return lines;
}

// Three lines of 16 pixels give 48. When no world could be made there are no lines and the height
// is 0.
int16_t PlatformStaticTextHeight(const std::string& text, int16_t width) {
    int16_t lineHeight = 0;
    const size_t lines = PlatformStaticTextLines(text, width, &lineHeight).size();
    return int16_t(std::min<size_t>(lines * size_t(lineHeight), INT16_MAX));
}

// In content coordinates, with the content's top left corner at 0, 0 and one pixel of border
// around it. Content 200 wide and 100 high gives top -1, or -23 with a title, left -1, bottom 101
// and right 201.
Rect PlatformWindowFrameRect(WindowRef window) {
    const int16_t width = int16_t(window->bounds.right - window->bounds.left);
    const int16_t height = int16_t(window->bounds.bottom - window->bounds.top);
    const int16_t top = window->title[0] ? int16_t(-kTitleBarHeight - 1) : int16_t(-1);
    return Rect{top, -1, int16_t(height + 1), int16_t(width + 1)};
}

// The returned world stays with the window, which uses it again on later calls and may replace it,
// so a caller should neither dispose of it nor keep it beyond the next call. Null means that the
// window doesn't exist or that no world could be made.
GWorld* PlatformDrawWindowPicture(WindowRef window, bool force) {
    if (!PlatformWindowExists(window)) return nullptr;
    const Rect frame = PlatformWindowFrameRect(window);
    // A change of size makes the picture unfit, and so does a title that appears or goes away,
    // since that moves the top of the frame.
    if (window->picture && !(window->picture->portRect == frame)) {
        DisposeGWorld(window->picture);
        window->picture = nullptr;
    }
    if (!window->picture) {
        if (NewGWorld(&window->picture, 32, &frame, nullptr, nullptr, 0) != 0) return nullptr;
        // A new world holds no drawing yet, so it is drawn even when the window didn't ask for it.
        force = true;
    }
    if (!window->needsDrawing && !force) return window->picture;
    // Cleared before the drawing starts, so a request made while drawing stays for the next call.
    window->needsDrawing = false;

    CGrafPtr savedPort = nullptr;
    GDHandle savedDevice = nullptr;
    GetGWorld(&savedPort, &savedDevice);
    GWorld* picture = window->picture;
    SetGWorld(picture, nullptr);
    // The port starts at negative coordinates, so the clip is set to the whole frame to take in
    // the title bar.
    ClipRect(&frame);
    Fill(frame, window->contentColor);
    Frame(frame, kFrame);
    if (window->title[0]) {
        const Rect bar{int16_t(frame.top + 1), int16_t(frame.left + 1), -1, int16_t(frame.right - 1)};
        Fill(bar, kTitleBar);
        // The line between title bar and content lies in row -1, just above the content's first
        // row.
        Fill(Rect{-1, 0, 0, int16_t(frame.right - 1)}, kFrame);
        SetText(systemFont, kStyleBold, kDialogTextSize);
        DrawLine(StringOf(window->title), bar, int16_t(bar.top + 4), bar.left, bar.right, 1, kBlack);
    }
    if (window->root) DrawControl(picture, window->root);
    // Drawn after the whole tree, because the list may reach over controls that come later in it.
    if (window->openPopup && PlatformControlIsVisible(window->openPopup)) DrawPopupList(window->openPopup);
    ClipRect(&frame);
    SetGWorld(savedPort, savedDevice);
    return picture;
}
