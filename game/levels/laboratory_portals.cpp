/*
 * Brings the Laboratory's portals into line with the hero's record. Custom level sets that are no
 * longer in the folder are struck from the record first, so that their trophies are not drawn, and
 * then the stamps around each portal are written into layer 8.
 */
#include "game/levels/laboratory_portals.h"

#include <string>

#include "engine/files/file_class.h"
#include "engine/levels/level.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/herofile/hero_file.h"
#include "game/levels/rule_pieces.h"

namespace {
constexpr uint16_t kPortal = rule_piece::kLaboratoryPortal, kStartOnFoot = rule_piece::kFootStart, kTrophy = 10;
constexpr uint16_t kShift8Down = 2835, kShift32Left = 3344, kShift16Left = 3088;

// The custom-levels folder holds "<name>.ru3levels", name compared exactly.
bool SetIsInFolder(ConstStringPtr name) {
    // The name carries its length in its first byte, with the text after it.
    const std::string wanted(reinterpret_cast<const char*>(name) + 1, name[0]);
    FolderIterator items(&levelsFOLD);
    // Each item found overwrites levelsFILE.ref, which is left at the match or the last item read.
    while (items.Next(&levelsFILE.ref) == 0) {
        const std::string& path = levelsFILE.ref.path;
        const std::string item = path.substr(path.rfind('/') + 1);
        const size_t dot = item.rfind('.');
        if (dot != std::string::npos && item.substr(dot + 1) == "ru3levels" && item.substr(0, dot) == wanted)
            return true;
    }
    return false;
}

void Put(Level* level, int32_t cell, uint16_t stamp) {
    if (cell >= 0 && cell < level->NumPieces()) level->SetPiece(8, cell, stamp);
}
}  // namespace

void BuildLaboratoryPortals(Level* level) {
    if (!IsLevel("Laboratory")) return;
    const int8_t skill = heroFILE.SkillLevel();
    // Without a custom levels folder nothing tells which sets are gone: the
    // hero keeps his sets and their trophies.
    const bool folderUsable = !levelsFOLD.ref.path.empty();
    for (int32_t slot = 0; slot < 4 && folderUsable; slot++) {
        if (SetIsInFolder(heroFILE.customLevels[slot])) continue;
        heroFILE.customLevels[slot][0] = 0;
        heroFILE.trophy[skill & 3][slot] = 0;
    }
    const int32_t row = level->sizeX;
    int32_t portal = 0;
    // Runs backwards, so portal 0 is the one with the highest cell. The order also protects the
    // new start stamp: it goes one cell to the right, which has already been passed, so the line
    // that clears old start stamps does not remove it.
    for (int32_t cell = level->NumPieces() - 1; cell >= 0; cell--) {
        if (heroFILE.customSlot >= 0 && level->GetPiece(8, cell) == kStartOnFoot) level->SetPiece(8, cell, 0);
        if (level->GetPiece(2, cell) != kPortal) continue;
        if (portal < 4 && heroFILE.trophy[skill & 3][portal]) {
            Put(level, cell - 2 * row, kShift8Down);
            Put(level, cell - row, kTrophy);
        }
        if (heroFILE.customSlot == portal) {
            Put(level, cell - 2 * row + 1, kShift32Left);
            Put(level, cell - row + 1, kShift16Left);
            Put(level, cell + 1, kStartOnFoot);
        }
        portal++;
    }
}
