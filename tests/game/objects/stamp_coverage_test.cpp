// The sample castle shows every kind of object the rooms' marker stamps
// place: each stamp the placement table knows stands in layer 8 of at least
// one room of the built-in levels package, as the game's loader reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "engine/files/paths.h"
#include "engine/levels/level.h"
#include "game/objects/stamp_placement.h"
#include "levels/sample_package_fixture.h"

namespace {

constexpr int8_t kStampLayer = 8;

// Stamps no sample room holds, each with the reason.
const struct {
    uint16_t stamp;
    const char* why;
} kNotInTheCastle[] = {
    {2572, "falling out would lead into \"Trouble 3\", a room the sample castle does not have"},
    {2575, "falling out would lead into \"Cave Dungeon\", a room the sample castle does not have"},
    {19125, "Halvek's figure is placed with no clip and so draws nothing: a room would show an empty sprite"},
};

bool Excused(uint16_t stamp) {
    return std::any_of(std::begin(kNotInTheCastle), std::end(kNotInTheCastle),
                       [&](const auto& entry) { return entry.stamp == stamp; });
}

class CastleStamps : public SamplePackageTest {
protected:
    // The layer-8 pieces of every room of the package.
    std::set<uint16_t> StampsOfTheRooms() {
        std::set<uint16_t> stamps;
        for (const auto& entry : std::filesystem::directory_iterator(PackagePath())) {
            if (entry.path().extension() != ".plist") continue;
            Level room;
            room.loadPictures = 0;
            room.SetupFolders(&package, nullptr);
            room.SetCryptKey(builtInCryptKEY);
            FileClass file = FileClassOfPath(entry.path().string());
            EXPECT_EQ(room.Load(&file, 0, 1), 0) << entry.path().filename();
            for (int32_t cell = 0; cell < room.numCells; cell++) stamps.insert(room.GetPiece(kStampLayer, cell));
            room.Dispose();
        }
        return stamps;
    }
};

TEST_F(CastleStamps, EveryStampThePlacementKnowsStandsInSomeRoom) {
    const std::set<uint16_t> found = StampsOfTheRooms();
    ASSERT_GT(found.size(), 1u) << "no room of the package was read";
    std::string missing;
    for (const StampPlacement& row : StampPlacements())
        for (uint32_t stamp = row.first; stamp <= row.last; stamp++)
            if (!found.count(uint16_t(stamp)) && !Excused(uint16_t(stamp))) missing += " " + std::to_string(stamp);
    EXPECT_EQ(missing, "") << "stamps no sample room holds";
    for (const auto& entry : kNotInTheCastle)
        EXPECT_FALSE(found.count(entry.stamp)) << entry.stamp << " is in a room now: drop it from the list";
}

}  // namespace
