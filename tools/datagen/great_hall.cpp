/*
 * Lays out a piece set of one candle and a square recess, and the plan characters that put those
 * pieces in a room. Both functions walk the recess's parts in the same order and work out column
 * and row alike, so that a character stands for the part drawn at its place. The places come from
 * the holiday picture's pixel position, 192 and 128, which makes column 6 and row 4.
 */
#include "great_hall.h"

namespace {

// The holiday candle, at the set's first place; the recess where the
// holiday picture is drawn, in the set's last columns and rows.
constexpr uint16_t kHolidayCandle = 8830;
constexpr int16_t kPieceSize = 32;
constexpr int16_t kRecessColumn = kHolidayPictureH / kPieceSize, kRecessRow = kHolidayPictureV / kPieceSize;
constexpr int16_t kSetColumns = kRecessColumn + kAlcoveParts, kSetRows = kRecessRow + kAlcoveParts;
// Division drops a remainder, so multiplying back exposes a position off the 32-pixel grid: 200
// would give column 6, then 192.
static_assert(kRecessColumn * kPieceSize == kHolidayPictureH && kRecessRow * kPieceSize == kHolidayPictureV,
              "the holiday picture starts at a piece's corner");
constexpr uint8_t kBackLayer = 0, kPictureLayer = 4;
// Indexed by part, so it must hold a character for each one; N and R are not among them.
constexpr const char* kRecessSymbols = "FGHIJKLMOPQSTUVW";

}  // namespace

std::vector<SamplePieceSet> GreatHallPieceSets() {
    SamplePieceSet hall{.name = "Great Hall",
                        .basePiece = kHolidayCandle,
                        .piecesH = kSetColumns,
                        .piecesV = kSetRows,
                        .hidden = 0,
                        .isPrivate = 0,
                        .pieces = {{"holiday candle", 0, 0, PieceArt::kCandle, kNoMask, 2, kPictureLayer}}};
    for (int part = 0; part < kAlcoveParts * kAlcoveParts; part++)
        hall.pieces.push_back(SamplePiece{.what = "recess",
                                          .column = int16_t(kRecessColumn + part % kAlcoveParts),
                                          .row = int16_t(kRecessRow + part / kAlcoveParts),
                                          .art = PieceArt::kAlcove,
                                          .mask = kNoMask,
                                          .prop = 1,
                                          .layer = kBackLayer,
                                          .variant = part});
    return {hall};
}

std::vector<PieceLegend> GreatHallLegend() {
    std::vector<PieceLegend> legend;
    for (int part = 0; part < kAlcoveParts * kAlcoveParts; part++) {
        const int column = kRecessColumn + part % kAlcoveParts, row = kRecessRow + part / kAlcoveParts;
        // Part 5 is 'K': column 6 + 1, row 4 + 1, number 8830 + 7 + 256 * 5 = 10117.
        legend.push_back({kRecessSymbols[part], uint16_t(kHolidayCandle + column + 256 * row), kBackLayer});
    }
    legend.push_back({'X', kHolidayCandle, kPictureLayer});
    return legend;
}
