#include "moon_court.h"

#include "set_builder.h"

namespace {

constexpr uint8_t kWalls = 3, kSurface = 6, kPictures = 7, kStamps = 8;
// The quest gate: closed two cells wide and five high from 168, open (its
// bars drawn up) two by two from 1448.
constexpr uint16_t kQuestGate = 168, kQuestGateOpen = 1448;
// A frame's top-left marker over its bottom marker; each marker becomes a
// piece of its diagonal run (16188 + u and 15420 + u), and the frame gets
// one of eight two-by-two pictures from 17468.
constexpr uint16_t kFrameTop = 17231, kFrameBottom = 17230, kFrameRun = 16188, kPatternRun = 15420, kPictures0 = 17468;
constexpr int kRunLength = 20, kPictureCount = 8;
// The secret wall's decoration, over the wall's two cells.
constexpr uint16_t kDecorationTop = 13205, kDecoration = 13461;
constexpr uint32_t kGateIron = 0x5A5A66, kFrameGilt = 0xC8A040, kPatternStone = 0x7A6A8A, kCanvas = 0x3A7A5A,
                   kIvy = 0x3A8A3A;

}  // namespace

std::vector<SamplePieceSet> MoonCourtPieceSets() {
    using enum PieceArt;
    return {
        SetBuilder("Quest Gate", kQuestGate, 2, 7)
            .Add({168, 169, 424, 425, 680, 681, 936, 937, 1192, 1193}, "quest gate, closed", kMarker, kGateIron,
                 kWallMask, kWalls)
            .Add({kQuestGateOpen, 1449, 1704, 1705}, "quest gate, open", kMarker, kGateIron, kNoMask, kWalls)
            .Done(),
        SetBuilder("Framed Pictures", kPictures0, 2 * kPictureCount, 2)
            .AddRun(kPictures0, 2 * kPictureCount, "framed picture, top", kTinted, kCanvas, kNoMask, kPictures)
            .AddRun(kPictures0 + 256, 2 * kPictureCount, "framed picture, bottom", kTinted, kCanvas, kNoMask,
                    kPictures)
            .Done(),
        // Rows 60 to 63 of the pattern block: the runs of the markers 17230
        // (row 60) and 17231 (row 63).
        SetBuilder("Diagonal Patterns", kPatternRun, kRunLength, 4)
            .AddRun(kPatternRun, kRunLength, "diagonal pattern", kTinted, kPatternStone, kNoMask, kSurface)
            .AddRun(kFrameRun, kRunLength, "picture frame", kTinted, kFrameGilt, kNoMask, kSurface)
            .Done(),
        SetBuilder("Wall Decorations", kDecorationTop, 1, 2)
            .Add({kDecorationTop, kDecoration}, "ivy on a secret wall", kMarker, kIvy, kNoMask, kSurface)
            .Done(),
    };
}

RoomPlan MoonCourt() {
    return {.name = "Moon Court",
            .columns = 20,
            .rows = 14,
            .back = std::vector<const char*>(14, "bbbbbbbbbbbbbbbbbbbb"),
            .front = {"sssssssssssssssss|ss",  // a ladder up through the ceiling
                      "s................|.s",
                      "s................|.s",
                      "s.P..............|.s",  // the frame: its top over its bottom
                      "s.p..............|.s",
                      "s................|.s",
                      "s.dddddd.........|.s",  // the diagonal pattern
                      "s................|.s",
                      "s....Qq..........|.s",  // the quest gate
                      "s....12..........|.s",
                      "s....34..MNO.....|.)",  // the moon gate
                      "sI...56..JKL.....|.)",  // the ivy
                      "si...78..GHU.....|.)",
                      "ffffffffffffffffffff"},
            .sideExits = {"", "Workshop", "Workshop"},
            .doorExits = 0,
            .skyMap = "Castle Sky",
            .pieceSets = {"Quest Gate", "Moon Gate", "Framed Pictures", "Diagonal Patterns", "Wall Decorations",
                          "Range Walls", "Range Rubble", "Ladders"},
            .stamps = {".................^..",  // the way up into the workshop's stairs
                       ".~............C.....",  // the end water; the leaf column
                       "....................",
                       "....................",
                       "....................",
                       "....................",
                       "....................",
                       "....................",
                       "....................",
                       "....................",
                       "....................",
                       ".k..................",  // the secret wall
                       "................@...",
                       "...................."},
            .ownLegend = {
                {'P', kFrameTop, kSurface},
                {'p', kFrameBottom, kSurface},
                {'d', kFrameBottom, kSurface},
                {'Q', kQuestGate, kWalls},
                {'q', 169, kWalls},
                {'1', 424, kWalls},
                {'2', 425, kWalls},
                {'3', 680, kWalls},
                {'4', 681, kWalls},
                {'5', 936, kWalls},
                {'6', 937, kWalls},
                {'7', 1192, kWalls},
                {'8', 1193, kWalls},
                {'M', 5852, kWalls},  // the moon gate, closed: three by three
                {'N', 5853, kWalls},
                {'O', 5854, kWalls},
                {'J', 6108, kWalls},
                {'K', 6109, kWalls},
                {'L', 6110, kWalls},
                {'G', 6364, kWalls},
                {'H', 6365, kWalls},
                {'U', 6366, kWalls},
                {'I', kDecorationTop, kSurface},
                {'i', kDecoration, kSurface},
                {'~', 19124, kStamps},  // the end-scene water backdrop
                {'C', 1549, kStamps},   // a leaf column, filled down to the floor
                {'k', 1042, kStamps},   // a secret wall
            }};
}
