// What a status bar field last drew into the build pixel map, so that a
// field drawn at every step draws only when it would come out otherwise.
//
// A field's drawing restores the field from the back pixel map and draws
// over it: the pixels it leaves depend only on the pixels it reads (the
// back pixel map's field, pictures it copies in), what the field shows, the
// build port's text and colour settings and the main colour table (fonts
// and places are fixed). The memo keeps all of these with the pixels drawn.
// While every one is the same and the build pixel map still shows those
// pixels, drawing again would change nothing and is left out; anything
// drawn over the field since (a glow, a room's set-up, the letterbox)
// leaves other pixels there, and the field is drawn anew. A drawing left
// out leaves the build port's pen and colour as the drawing would have.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/toolkit/pixmap.h"
#include "platform/types.h"

struct GWorld;

// A rectangle of a 16-bit pixel map, in the map's coordinates.
struct PixelArea {
    PixMapHandle map;
    Rect rect;
};

// What a field shows: its kind of content and the value shown.
struct FieldContent {
    int32_t kind;
    int32_t value;
};

class StatusFieldMemo {
public:
    // `draw` draws `field` of the build pixel map, reading `read`, to show
    // `content`; it runs unless its pixels are there already.
    template <class Drawing>
    void Draw(FieldContent content, const Rect& field, std::initializer_list<PixelArea> read, Drawing draw) {
        GWorld* const port = BuildPort();
        const Settings now = Current(content, port);
        if (Shows(now, field, read)) {
            LeavePortAsDrawn(port);
            return;
        }
        draw();
        Keep(now, field, read);
    }

private:
    struct Settings {
        FieldContent content{-1, 0};
        int16_t face = 0, mode = 0;
        RGBColor fore{}, back{};
        bool operator==(const Settings& other) const;
    };
    // The build pixel map's port, found once for the settings and the pen.
    static GWorld* BuildPort();
    static Settings Current(FieldContent content, const GWorld* port);
    bool Shows(const Settings& now, const Rect& field, std::initializer_list<PixelArea> read) const;
    void Keep(const Settings& now, const Rect& field, std::initializer_list<PixelArea> read);
    void LeavePortAsDrawn(GWorld* port) const;

    bool kept = false;
    Settings settings;
    Rect keptField{};
    std::vector<ColorSpec> colourTable;  // the main colour table's entries; none without a table
    std::vector<uint16_t> readPixels, shownPixels;
    Point penAfter{};
    RGBColor foreAfter{};
};
