// Compiled and linked, never run: one call of each form in which the game
// calls the engine and the platform, written as the game writes it, so that
// a call the game relies on cannot disappear or change shape unnoticed.
#include <cstdint>
#include <type_traits>

#include "engine/app/event_pump.h"
#include "engine/app/program_utilities.h"
#include "engine/app/startup.h"
#include "engine/blit/colour_effect_dispatch.h"
#include "engine/core/application.h"
#include "engine/display/gl_presentation.h"
#include "engine/gl/image_buffer.h"
#include "engine/gl/image_gl.h"
#include "engine/pixels/colour_tables.h"
#include "platform/toolkit/drawing.h"
#include "platform/toolkit/font_registry.h"
#include "platform/toolkit/rects.h"
#include "platform/toolkit/text.h"

namespace game_call_forms {

// The clock hands, the spider's thread, the tower clock's labels and the
// zoom fades: lines, pens, regions and the clip on off-screen ports.
void DrawingIntoPorts(PixMap** pmap, RgnHandle oldClip) {
    RGBColor grey{0x8000, 0x8000, 0x8000};
    RGBForeColor(&grey);
    PenSize(2, 2);
    MoveTo(10, 10);
    LineTo(20, 4);
    PenNormal();
    RgnHandle hand = NewRgn();
    OpenRgn();
    MoveTo(0, 0);
    LineTo(4, 0);
    LineTo(0, 4);
    LineTo(0, 0);
    CloseRgn(hand);
    PaintRgn(hand);
    DisposeRgn(hand);
    GetClip(oldClip);
    Rect box{0, 0, 32, 56}, other{4, 4, 8, 8}, common;
    ClipRect(&box);
    TextSize(9);
    TextFont(genevaFONT);
    SetClip(oldClip);
    if (SectRect(&box, &other, &common) && !EmptyRect(&common)) InsetRect(&common, 1, 1);
    EraseRect(&common);
    void* pixels = GetPixBaseAddr(pmap);
    GDHandle device = GetMainDevice();
    (void)pixels, (void)device;
    EventRecord event;
    EventAvail(0, &event);
}

// Lookup tables held by their entries' type.
void LookupTables(const char* path) {
    unsigned short* table = nullptr;
    unsigned short* copy = nullptr;
    NewLookupTable(&table);
    ResetLookupTable(&table);
    NewLookupTable(&copy);
    CopyLookupTable(table, copy);
    LoadLookupTable_PNG(&table, path);
    RGBColor rgb;
    int colour = 0x7FFF;
    IndexToRGB_16(colour, rgb);
}

// GL pictures given buffers and rectangles by address.
void GLPictures(ImageGL* image, ImageBuffer* buffer, PixMap** pmap, PixMap** alpha, Rect* area) {
    image->Update(pmap, area, alpha, 1);
    image->Update(buffer, area);
    image->Load(buffer, "Interface/Button.png", 1, 1.0f);
    image->New(buffer, area);
    image->SetTextureRect(area);
    image->Draw(area);
    image->DrawBright(area);
    OpenGLBeginDraw();
    OpenGLEndDraw();
}

// The colour-effect blit with its arguments named.
void ColourEffectSprite(PixMap** source, PixMap** destination, PixMap** alpha, Rect* frame, Rect* drawRect,
                        Rect* viewRect, void* lookup, RGBAColor16* tint) {
    CopySpriteRGB({.sprite = {.srcPmap = source,
                              .dstPmap = destination,
                              .srcRect = frame,
                              .dstRect = drawRect,
                              .clipRect = viewRect,
                              .flipH = 1},
                   .mode = 1,
                   .lookupTable = lookup,
                   .levels = tint,
                   .alphaPmap = alpha});
    ScaleSpriteRGB(
        {.sprite = {.srcPmap = source, .dstPmap = destination, .srcRect = frame, .dstRect = drawRect}});
}

// A positional list (source, mask, destination, source rectangle, mask
// rectangle, destination rectangle, ...) has the types of the 16-bit
// dispatchers' own order; the game's entry points take none.
template <class Blit>
constexpr bool kTakesAPositionalList =
    std::is_invocable_v<Blit, PixMap**, PixMap**, PixMap**, Rect*, Rect*, Rect*, int32_t, int32_t, void*,
                        RGBAColor16*, uint8_t, uint8_t, int8_t, Rect*, PixMap**, Rect*>;
static_assert(!kTakesAPositionalList<decltype(&CopySpriteRGB)>);
static_assert(!kTakesAPositionalList<decltype(&ScaleSpriteRGB)>);

// Start-up: the application's icon and the font numbers.
void StartUp(char* fontName) {
    LoadIconFile(&APPL.appIcon, "ru3app.icns", FourCC("????"), FourCC("????"), nullptr);
    const unsigned char geneva[] = "\006Geneva";
    int16_t numbers[] = {GetFontNum(geneva), GetFontNum(fontName), genevaFONT, chicagoFONT, monacoFONT};
    (void)numbers;
}

}  // namespace game_call_forms
