/*
 * Lays a random route of platforms by walking a grid of candidate spots. Build finds the end and a
 * first direction, then calls Walk until it reports the end or a failure; each Walk moves column
 * and row by a step or a long jump and turns the spot it lands on into a platform. The platforms
 * already laid are read back from the level to steer later choices, so the order of the writes
 * matters. The random draws must keep their order and number too, or the same seed gives another
 * puzzle.
 */
#include "game/levels/jump_puzzle.h"

#include <string>

#include "engine/app/random.h"
#include "engine/core/errors.h"
#include "engine/core/system_utils.h"
#include "engine/levels/level.h"
#include "game/herofile/hero_file.h"
#include "game/levels/mask_pixels.h"
#include "game/levels/rule_pieces.h"

uint32_t jumpPuzzleSeed = 0;

namespace {
constexpr uint16_t kSpot = rule_piece::kJumpSpot, kPlatform = rule_piece::kJumpPlatform;
constexpr uint16_t kStartStamp = rule_piece::kJumpPuzzleStart, kEndStamp = rule_piece::kJumpPuzzleEnd;
constexpr int8_t kSpotLayer = 3, kMarkLayer = 4, kStampLayer = 8;

struct SkillRule {
    int8_t climbLimit;  // the lowest depth from which the route still climbs
    int32_t longJumps;  // chance in percent
};
// Indexed by skill, clamped to 0 to 3: higher skills climb back less and jump far more often.
constexpr SkillRule kSkillRules[] = {{-3, 0}, {-2, 0}, {-2, 50}, {-1, 75}};

class PuzzleBuilder {
public:
    PuzzleBuilder(Level* level, int32_t startCell)
        : level(*level), column(int16_t(startCell % level->sizeX)), row(int16_t(startCell / level->sizeX)) {}

    void Build(int32_t startCell) {
        // Taken before the first draw, so that Fail can show the seed that repeats this build.
        jumpPuzzleSeed = randomSEED;
        if (!FindEnd(startCell)) {
            AlertDialog("Jump Puzzle failed because START must be above END.", "", "OK");
            return;
        }
        const int8_t skill = heroFILE.SkillLevel();
        const SkillRule rule = kSkillRules[skill < 0 ? 0 : skill > 3 ? 3 : skill];
        // An end at most three rows down adds 10 percent: skill 2 then jumps with a chance of 60
        // instead of 50.
        const int32_t chance = rule.longJumps + (rows <= 3 ? 10 : 0);
        if (Spot(-1, 2) || Spot(1, 2))
            d = 1;
        else if (Spot(-1, -2) || Spot(1, -2))
            d = -1;
        else {
            AlertDialog("Jump Puzzle failed because start is invalid.", "", "OK");
            return;
        }
        // The loop ends because each successful step uses up a spot, and only an unused spot can
        // be landed on.
        while (Walk(chance, rule.climbLimit)) {
        }
        if (level.GetPiece(kSpotLayer, startCell) == kSpot) MakePlatform(startCell);
    }

private:
    int32_t CellAt(int16_t dr, int16_t dc) const {
        const int16_t c = int16_t(column + dc), r = int16_t(row + dr);
        if (c < 0 || c >= level.sizeX || r < 0 || r >= level.sizeY) return -1;
        return int32_t(r) * level.sizeX + c;
    }
    uint16_t At(int8_t layer, int16_t dr, int16_t dc) const {
        const int32_t cell = CellAt(dr, dc);
        return cell < 0 ? 0 : level.GetPiece(layer, cell);
    }
    bool Spot(int16_t dr, int16_t dc) const { return At(kSpotLayer, dr, dc) == kSpot; }
    bool Platform(int16_t dr, int16_t dc) const { return At(kSpotLayer, dr, dc) == kPlatform; }
    bool StartStampAt(int16_t dr, int16_t dc) const { return At(kStampLayer, dr, dc) == kStartStamp; }
    int16_t Bottom() const { return int16_t((row + 1) * 32); }
    int16_t Left() const { return int16_t(column * 32); }
    void MakePlatform(int32_t cell) {
        level.SetPiece(kSpotLayer, cell, kPlatform);
        if (cell + 1 < level.NumPieces()) level.SetPiece(kSpotLayer, cell + 1, kPlatform + 1);
    }

    // The end stamp with the lowest cell gives the end; false as soon as one
    // lies above the start.
    bool FindEnd(int32_t startCell) {
        // Scanning from the last cell down lets the lowest one overwrite the others. With no end
        // stamp the level's bottom serves as the end, and rows stays 0.
        endTop = level.levelRect.bottom;
        endLeft = 0;
        for (int32_t cell = level.NumPieces() - 1; cell >= 0; cell--) {
            if (level.GetPiece(kStampLayer, cell) != kEndStamp) continue;
            const Rect r = level.GetPieceRect(cell);
            endTop = r.top;
            endLeft = r.left;
            rows = int8_t((cell - startCell) / level.sizeX);
            if (rows < 0) return false;
        }
        return true;
    }

    bool Walk(int32_t chance, int8_t climbLimit) {
        int16_t step = 0;
        // With no spot to go to on this side the route turns round. Depth restarts at -1, and a
        // spot below on the new side presets a step down.
        if (!Spot(-1, 2 * d) && !Spot(1, 2 * d) && !Spot(0, 4 * d)) {
            d = int8_t(-d);
            depth = -1;
            if (Spot(1, 2 * d)) step = 1;
        }
        // Once level with the end, the direction is set toward it, whatever was chosen above.
        if (Bottom() + 4 >= endTop) d = endLeft < Left() ? -1 : endLeft > Left() ? 1 : d;
        const bool up = Spot(-1, 2 * d) && !Platform(-2, 0);
        const bool down = Spot(1, 2 * d);
        const bool ahead = Spot(0, 4 * d);
        bool jump = false;
        if (step == 0 && ahead) {
            // Later lines override earlier ones: the draw proposes, a landing without a way on or
            // close to a platform vetoes, and having neither up nor down forces the jump. The draw
            // is made before the vetoes, so they do not change how many numbers are used.
            jump = int32_t(RandomOf(100) % 100) < chance;
            if (!Spot(-1, 4 * d) && !Spot(1, 4 * d) && !Spot(0, 8 * d)) jump = false;
            if (Platform(-1, 6 * d)) jump = false;
            if (!Spot(1, 2 * d) && Platform(-1, 2 * d)) jump = true;
            if (StartStampAt(-1, 6 * d)) jump = false;
            if (!up && !down) jump = true;
        }
        if (jump) {
            column = int16_t(column + 4 * d);
            step = 0;
        } else {
            step = ChooseStep(step, up, down, climbLimit);
            if (step != 0) {
                column = int16_t(column + 2 * d);
                row = int16_t(row + step);
            }
        }
        const int32_t spot = CellAt(0, 0);
        // Landing outside the grid or on anything but an unused spot ends the build as a failure.
        if (spot < 0 || level.GetPiece(kSpotLayer, spot) != kSpot) {
            Fail(spot);
            return false;
        }
        MakePlatform(spot);
        depth = int8_t(depth + step);
        count++;
        const int16_t centre = int16_t(Left() + 16);
        // Done when floor lies beside the platform, 4 pixels below its bottom. For column 5 the
        // platform covers 160 to 224, and the probes are at 144 and 240, one cell to either side.
        return !(Bottom() + 4 >= endTop &&
                 (WallPixel(&level, int16_t(centre - 32), int16_t(Bottom() + 4)) >= kFloorMask ||
                  WallPixel(&level, int16_t(centre + 64), int16_t(Bottom() + 4)) >= kFloorMask));
    }

    int16_t ChooseStep(int16_t step, bool up, bool down, int8_t climbLimit) {
        // When neither way is open the second test wins and gives 1. The draw is made only when
        // both ways are open and no step is preset.
        if (!down) step = -1;
        if (!up) step = 1;
        if (!up || !down || step != 0) return step;
        // 0 tries to climb, 1 descends. A depth above 2 asks for a climb, but a start stamp above
        // the landing overrides that.
        int32_t coin = int32_t(RandomOf(2) & 1);
        if (depth > 2 && up) coin = 0;
        if (StartStampAt(-2, 4 * d)) coin = 1;
        // Above the starting depth, climbing also needs more than two platforms laid and a depth
        // not below the limit, here -3 to -1. The landing must offer a way on; if any condition
        // fails, the next line steps down instead.
        if (coin == 0 && (depth >= 0 || (depth >= climbLimit && count > 2)) && Spot(-1, 2 * d) &&
            !Platform(-2, 4 * d) && !Platform(-2, 0) && (Spot(0, 4 * d) || Spot(1, 6 * d)))
            step = -1;
        if ((coin == 1 || step == 0) && Spot(1, 2 * d)) step = 1;
        return step;
    }

    void Fail(int32_t spot) {
        Beep();
        AlertDialog("Jump Puzzle failed because end is invalid.", "", "OK");
        if (spot >= 0) {
            level.SetPiece(kMarkLayer, spot, kEndStamp);
            if (spot + 1 < level.NumPieces()) level.SetPiece(kMarkLayer, spot + 1, kEndStamp);
        }
        AlertDialog("Random seed", std::to_string(jumpPuzzleSeed).c_str(), "OK");
    }

    Level& level;
    int16_t column, row;
    int8_t d = 1, depth = 0, rows = 0;
    int32_t count = 0;
    int16_t endTop = 0, endLeft = 0;
};
}  // namespace

void BuildJumpPuzzle(Level* level, int32_t startCell) { PuzzleBuilder(level, startCell).Build(startCell); }
