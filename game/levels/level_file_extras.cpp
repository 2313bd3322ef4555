/*
 * Works out facts about a loaded level from its piece sets. Two of the entry points walk the sets
 * in slot order and write their findings into the LevelExtra, clearing the old ones first, so they
 * have to run after the sets are loaded. The third judges a single piece by its pixels: the alpha
 * picture is asked first, and the shadow table only when that gives no property.
 */
#include "game/levels/level_file_extras.h"

#include "engine/blit/pixel_colors.h"
#include "engine/levels/level.h"
#include "engine/levels/piece_set.h"
#include "engine/text/string_classes.h"
#include "engine/text/strings.h"
#include "game/core/level_extra.h"
#include "game/core/level_name.h"
#include "game/levels/shadow_table.h"

namespace {
constexpr int32_t kOpaqueAlpha = 32;  // alpha pictures hold 0 to 32
constexpr uint16_t kTransparent16 = 0x7FFF;

// The sets of the level in load order (empty slots left out).
template <class Visit>
void ForEachPieceSet(Level* level, Visit visit) {
    // Both bounds are checked, so a count larger than the array can't read past its end; a visitor
    // returning false ends the walk.
    for (int16_t slot = 0; slot < level->numPsets && uint32_t(slot) < level->pset.Size(); slot++)
        if (PieceSet* set = level->pset[uint32_t(slot)]) {
            if (!visit(*set)) return;
        }
}

bool NamedExactly(const PieceSet& set, const char* name) { return EqualStr(set.name, PStr(name), 1, 1); }

// Whether some pixel of the 16-bit picture's rectangle is a shadow colour,
// and whether none is transparent. The shadow table has an entry for every
// 15-bit colour; the unused top bit is left out of the lookup.
bool HasShadowColours(PixMapHandle picture, const Rect& rect, bool* noTransparent) {
    const PixMap& map = **picture;
    const uint8_t* base = PixMapBase(picture);
    const int32_t rowBytes = PixMapRowBytes(picture);
    const int32_t width = map.bounds.right - map.bounds.left, height = map.bounds.bottom - map.bounds.top;
    bool shadow = false;
    *noTransparent = true;
    // The rectangle is clipped to the picture; if nothing is left, the answer is no shadow and no
    // transparent pixel.
    for (int32_t y = rect.top < 0 ? 0 : rect.top; y < rect.bottom && y < height; y++) {
        const auto* row = reinterpret_cast<const uint16_t*>(base + y * rowBytes);
        for (int32_t x = rect.left < 0 ? 0 : rect.left; x < rect.right && x < width; x++) {
            const uint16_t pixel = row[x];
            if (pixel == kTransparent16) *noTransparent = false;
            // A pixel of 0xFFFF is looked up as entry 0x7FFF, though the comparison above doesn't
            // take it for transparent.
            if (shadTABLE[pixel & 0x7FFF] & 0x8000) shadow = true;
        }
    }
    return shadow;
}
}  // namespace

void RU3_SetupCustomStairs(Level* level, LevelExtra* extra) {
    extra->customStair1 = extra->customStair2 = 0;
    ForEachPieceSet(level, [&](PieceSet& set) {
        const int32_t count = set.NumPieces() < int32_t(set.piece.Size()) ? set.NumPieces() : int32_t(set.piece.Size());
        // The first piece of a set has no piece before it to pair with.
        for (int32_t i = 1; i < count; i++) {
            if (set.piece[uint32_t(i)].prop != kStairStepProperty) continue;
            // A match at index 5 stores the global numbers of pieces 4 and 5.
            extra->customStair1 = set.GlobalPiece(uint16_t(i - 1));
            extra->customStair2 = set.GlobalPiece(uint16_t(i));
            break;
        }
        // Zero stands for not found, so a pair with a zero number lets the walk go on, and a later
        // pair replaces it.
        return !(extra->customStair1 && extra->customStair2);
    });
}

void RU3_CheckPieceSets(Level* level, LevelExtra* extra) {
    extra->laboratory = extra->hasWater = extra->hasRoots = 0;
    ForEachPieceSet(level, [&](PieceSet& set) {
        if (NamedExactly(set, "Water")) extra->hasWater = 1;
        if (NamedExactly(set, "Tangled Roots")) extra->hasRoots = 1;
        return true;
    });
    if (IsLevel("Laboratory")) extra->laboratory = 1;
}

int16_t CalcCustomPieceProp(PieceSet* set, uint16_t piece) {
    if (!set || !set->pixMap || !*set->pixMap || piece >= set->rect.Size()) return -1;
    const Rect rect = set->PieceRect(piece);
    if (set->alphaMap && set->hasAlpha) {
        switch (RectHasColor(set->alphaMap, &rect, kOpaqueAlpha)) {
            case 0:
                return kAlphaProperty;
            case 1:
                return RectHasColorAlpha16(set->pixMap, &rect, kTransparent16, kOpaqueAlpha)
                           ? kAlphaWithOpaqueKeyProperty
                           : kAlphaProperty;
            // Other answers leave the piece to the shadow test below.
            default:
                break;
        }
    }
    // HasShadowColours reads two bytes per pixel and indexes the table, so it needs both a 16-bit
    // picture and a table that is set.
    if (!shadTABLE || (*set->pixMap)->pixelSize != 16) return -1;
    bool noTransparent = true;
    if (!HasShadowColours(set->pixMap, rect, &noTransparent)) return -1;
    return noTransparent ? kShadowProperty : kShadowWithHolesProperty;
}
