// The sample castle shows every piece the game gives a rule: each stamp the
// placement table knows, each marker that comes alive in view, each piece
// the placement passes read and each piece or stamp the hero, the doors,
// the walls and the level builder act on stands in its layer of at least
// one room of the built-in levels package, as the game's loader reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "game/levels/rule_pieces.h"
#include "game/objects/marker_table.h"
#include "game/objects/place_objects.h"
#include "game/objects/stamp_placement.h"
#include "levels/sample_package_fixture.h"

namespace {

constexpr int8_t kStampLayer = 8;

// Pieces no sample room holds, by layer, each with the reason. The first two
// lead out of the castle, the hedge maze's doors and the jump puzzle's
// platforms stand only in rooms the game builds; the rest wait for a room
// that shows their rule.
const struct {
    int8_t layer;
    uint16_t piece;
    const char* why;
} kNotInTheCastle[] = {
    {kStampLayer, 2572, "falling out would lead into \"Trouble 3\", a room the sample castle does not have"},
    {kStampLayer, 2575, "falling out would lead into \"Cave Dungeon\", a room the sample castle does not have"},
    {3, 4545, "the hedge maze's door stands only in the maze's rooms, which the game builds as the hero walks"},
    {3, 4541, "the maze's door stands only in the maze's rooms, which the game builds as the hero walks"},
    {3, 2600, "the builder lays the jump puzzle's platforms as the room is built, over the spots the room holds"},
    {3, 2601, "the builder lays the jump puzzle's platforms as the room is built, over the spots the room holds"},
};

bool Excused(int8_t layer, uint16_t piece) {
    return std::any_of(std::begin(kNotInTheCastle), std::end(kNotInTheCastle),
                       [&](const auto& entry) { return entry.layer == layer && entry.piece == piece; });
}

class CastleStamps : public SamplePackageTest {
protected:
    // The pieces of every room of the package, by layer.
    std::map<int8_t, std::set<uint16_t>> PiecesOfTheRooms() {
        std::map<int8_t, std::set<uint16_t>> pieces;
        for (const auto& entry : std::filesystem::directory_iterator(PackagePath())) {
            if (entry.path().extension() != ".plist") continue;
            Level room;
            room.loadPictures = 0;
            room.SetupFolders(&package, nullptr);
            room.SetCryptKey(builtInCryptKEY);
            FileClass file = FileClassOfPath(entry.path().string());
            EXPECT_EQ(room.Load(&file, 0, 1), 0) << entry.path().filename();
            for (int8_t layer = 0; layer <= kStampLayer; layer++)
                for (int32_t cell = 0; cell < room.numCells; cell++) pieces[layer].insert(room.GetPiece(layer, cell));
            room.Dispose();
        }
        return pieces;
    }

    // The pieces of the layer that no room holds and the list does not excuse.
    static std::string Missing(const std::set<uint16_t>& found, int8_t layer, uint32_t first, uint32_t last) {
        std::string missing;
        for (uint32_t piece = first; piece <= last; piece++)
            if (!found.count(uint16_t(piece)) && !Excused(layer, uint16_t(piece)))
                missing += " " + std::to_string(piece) + (layer == kStampLayer ? "" : "/" + std::to_string(layer));
        return missing;
    }
};

TEST_F(CastleStamps, EveryPieceWithARuleStandsInSomeRoom) {
    auto found = PiecesOfTheRooms();
    const std::set<uint16_t>& stamps = found[kStampLayer];
    ASSERT_GT(stamps.size(), 1u) << "no room of the package was read";
    std::string missing;
    for (const StampPlacement& row : StampPlacements()) missing += Missing(stamps, kStampLayer, row.first, row.last);
    EXPECT_EQ(missing, "") << "stamps no sample room holds";
    missing.clear();
    for (const uint16_t marker : ActingMarkers()) missing += Missing(stamps, kStampLayer, marker, marker);
    EXPECT_EQ(missing, "") << "markers no sample room holds";
    missing.clear();
    for (const PlacedPieces& run : PiecesPlacedOutsideTheStampTable())
        missing += Missing(found[run.layer], run.layer, run.first, run.last);
    EXPECT_EQ(missing, "") << "pieces (/layer) no sample room holds";
    missing.clear();
    for (const RulePieces& run : PiecesWithRules()) {
        const std::string pieces = Missing(found[run.layer], run.layer, run.first, run.last);
        if (!pieces.empty()) missing += pieces + " (" + run.rule + ")";
    }
    EXPECT_EQ(missing, "") << "pieces (/layer) with a rule that no sample room holds";
    for (const auto& entry : kNotInTheCastle)
        EXPECT_FALSE(found[entry.layer].count(entry.piece)) << entry.piece << " is in a room now: drop it from the list";
}

}  // namespace
