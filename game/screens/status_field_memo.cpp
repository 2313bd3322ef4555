/*
 * Decides whether a status field must be drawn again by comparing stored pixels and settings with
 * the present ones. Draw takes the settings first, then asks Shows; on a match LeavePortAsDrawn
 * stands in for the drawing, otherwise the drawing runs and Keep records its result. Whatever
 * cannot be compared, such as a map that is not 16-bit, counts as different, so the field is
 * drawn.
 */
#include "game/screens/status_field_memo.h"

#include <algorithm>
#include <cstring>

#include "engine/pixels/graphics_hooks.h"
#include "engine/pixels/main_colour_table.h"
#include "engine/pixels/main_window.h"
#include "platform/toolkit/drawing.h"

namespace {

// The area's rows within its map, or nil when it is not a whole 16-bit area
// of the map.
const uint16_t* FirstRow(const PixelArea& area) {
    // Both the handle and the pointer it leads to may be nil.
    if (!area.map || !*area.map) return nullptr;
    const PixMap& map = **area.map;
    const Rect& r = area.rect;
    if (map.pixelSize != 16 || r.left < map.bounds.left || r.top < map.bounds.top || r.right > map.bounds.right ||
        r.bottom > map.bounds.bottom || r.left >= r.right || r.top >= r.bottom)
        return nullptr;
    // Rows are counted from the map's own top, in bytes: with bounds.top 440 and r.top 450, ten
    // strides are skipped. The column is added after the cast, so it counts pixels.
    const auto* base = static_cast<const uint8_t*>(map.baseAddr) +
                       size_t(r.top - map.bounds.top) * PixMapStride(&map);
    return reinterpret_cast<const uint16_t*>(base) + (r.left - map.bounds.left);
}

size_t Width(const Rect& r) { return size_t(r.right - r.left); }

// Appends the area's pixels; false when it has none.
bool Append(const PixelArea& area, std::vector<uint16_t>& pixels) {
    const uint16_t* row = FirstRow(area);
    if (!row) return false;
    // From bytes to pixels, as `row` steps in 16-bit units. A stride may be wider than the area,
    // so only the area's width is taken from each row.
    const uint32_t stride = PixMapStride(*area.map) / sizeof(uint16_t);
    for (int16_t v = area.rect.top; v < area.rect.bottom; v++, row += stride)
        pixels.insert(pixels.end(), row, row + Width(area.rect));
    return true;
}

// The area's pixels equal `pixels` from `at` on; `at` moves past them.
bool Matches(const PixelArea& area, const std::vector<uint16_t>& pixels, size_t& at) {
    const uint16_t* row = FirstRow(area);
    if (!row) return false;
    const uint32_t stride = PixMapStride(*area.map) / sizeof(uint16_t);
    const size_t width = Width(area.rect);
    // The size check comes before the comparison and keeps it from reading past the end of the
    // kept pixels.
    for (int16_t v = area.rect.top; v < area.rect.bottom; v++, row += stride, at += width)
        if (at + width > pixels.size() || std::memcmp(row, &pixels[at], width * sizeof(uint16_t)) != 0) return false;
    return true;
}

bool SameColour(const RGBColor& a, const RGBColor& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// The main colour table's entries, none without a table.
const ColorSpec* TableBegin() { return mainCLUT && *mainCLUT ? (*mainCLUT)->ctTable : nullptr; }
const ColorSpec* TableEnd() {
    // ctSize holds the number of entries less one, so 255 means 256 entries, and no more than 256
    // are used.
    return mainCLUT && *mainCLUT ? (*mainCLUT)->ctTable + std::min(int32_t((*mainCLUT)->ctSize) + 1, 256) : nullptr;
}

// An entry is four 16-bit numbers, with no padding to compare.
static_assert(sizeof(ColorSpec) == 4 * sizeof(uint16_t));
bool SameTable(const std::vector<ColorSpec>& kept) {
    const ColorSpec *begin = TableBegin(), *end = TableEnd();
    // Without a table both pointers are nil and the length is 0, which equals an empty kept table.
    // The empty test then avoids a comparison through nil pointers.
    return size_t(end - begin) == kept.size() &&
           (kept.empty() || std::memcmp(begin, kept.data(), kept.size() * sizeof(ColorSpec)) == 0);
}

}  // namespace

// Font and size are not compared, because the field routines set those themselves; face and mode
// they take over from the port.
bool StatusFieldMemo::Settings::operator==(const Settings& other) const {
    return content.kind == other.content.kind && content.value == other.content.value && face == other.face &&
           mode == other.mode && SameColour(fore, other.fore) && SameColour(back, other.back);
}

GWorld* StatusFieldMemo::BuildPort() { return GetPixMapGWorld(buildPMAP); }

// Without a port the default settings stand. Keep refuses to record in that case, so they never
// lead to a skipped drawing.
StatusFieldMemo::Settings StatusFieldMemo::Current(FieldContent content, const GWorld* port) {
    Settings now;
    now.content = content;
    if (port) {
        now.face = port->txFace;
        now.mode = port->txMode;
        now.fore = port->foreColor;
        now.back = port->backColor;
    }
    return now;
}

bool StatusFieldMemo::Shows(const Settings& now, const Rect& field, std::initializer_list<PixelArea> read) const {
    // The small comparisons come first, so a changed value or colour is found before any pixels
    // are read.
    if (!kept || !(now == settings) || !(field == keptField) || !SameTable(colourTable)) return false;
    size_t at = 0;
    for (const PixelArea& area : read)
        if (!Matches(area, readPixels, at)) return false;
    // Kept pixels left over mean that the areas read now are smaller than those recorded, so the
    // match does not count.
    if (at != readPixels.size()) return false;
    at = 0;
    return Matches(PixelArea{buildPMAP, field}, shownPixels, at) && at == shownPixels.size();
}

void StatusFieldMemo::Keep(const Settings& now, const Rect& field, std::initializer_list<PixelArea> read) {
    // Cleared first and set again only at the end: if an area cannot be read, the early return
    // leaves an invalid memo and the next Draw draws.
    kept = false;
    readPixels.clear();
    shownPixels.clear();
    for (const PixelArea& area : read)
        if (!Append(area, readPixels)) return;
    const GWorld* port = GetPixMapGWorld(buildPMAP);
    if (!port || !Append(PixelArea{buildPMAP, field}, shownPixels)) return;
    settings = now;
    keptField = field;
    colourTable.assign(TableBegin(), TableEnd());
    // Taken after the drawing, unlike `now`, which describes the port before it. These are the
    // values a skipped drawing has to leave behind.
    penAfter = port->pen;
    foreAfter = port->foreColor;
    kept = true;
}

void StatusFieldMemo::LeavePortAsDrawn(GWorld* port) const {
    if (port) {
        port->pen = penAfter;
        port->foreColor = foreAfter;
    }
}
