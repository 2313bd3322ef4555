// One walk through the three rooms of switches, as the castle joins them:
// from the start of "Winch Gallery" the hero works its side gate, spike
// wall, sliding platform and winch and leaves by its right edge into
// "Doors"; there he takes both keys off the hook, tries both locked doors
// with them, pulls the lever of the wide secret door and passes it, waits
// at the moon gate until midnight opens it and leaves by the right edge
// into "Puzzle Room"; up its doorway he comes back into "Doors" at the door
// beyond the gate, which closes behind him, and walks right again; in
// "Puzzle Room" he pulls the three levers in the combination's order and
// walks through the barrier they open. Each room's watch checks what he did
// there; the game recorded so plays back step for step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/action_numbers.h"
#include "game/core/globals.h"
#include "game/core/level_name.h"
#include "game/hero/action_entry.h"
#include "game/hero/hero_actions.h"
#include "game/herofile/hero_file.h"
#include "game/objects/door_sprite.h"
#include "scenarios/doors_room_watch.h"
#include "scenarios/puzzle_room_watch.h"
#include "scenarios/scenario_test.h"
#include "scenarios/winch_gallery_watch.h"
#include "scenarios/working_walk.h"
#include "support/scratch_folder.h"
#include "support/playback_match.h"

namespace {

// The door of "Doors" linked to the doorway of "Puzzle Room": its top-left
// cell, which holds its top-left piece while it is shut.
constexpr int kLinkedDoorColumn = 31, kLinkedDoorRow = 10;
constexpr uint16_t kShutDoorTopLeft = 3142;

enum class Room { gallery, doors, puzzle, elsewhere };

Room CurrentRoom() {
    if (IsLevel(winch_gallery::kRoom)) return Room::gallery;
    if (IsLevel(doors_room::kRoom)) return Room::doors;
    if (IsLevel(puzzle_room::kRoom)) return Room::puzzle;
    return Room::elsewhere;
}

bool HeroFree() { return IsAction(HERO.base.action, {act::stand, act::run}); }

// The step that takes the hero's centre toward `x`; none once he is near it.
uint32_t Toward(int x) {
    constexpr int kNear = 6;
    const int centre = CentreH(HERO.base.rect);
    if (centre < x - kNear) return kStepRight;
    if (centre > x + kNear) return kStepLeft;
    return 0;
}

// A person going through the three rooms, deciding each step from the room
// he is in, how often he has come into it and what he sees there.
class ThroughTheSwitchRooms {
public:
    ScriptedStep Next(int step) {
        const Room room = CurrentRoom();
        if (room != last) {
            visits[int(room)]++;
            last = room;
        }
        const int visit = visits[int(room)];
        switch (room) {
            case Room::gallery:
                return working.Next(step);
            case Room::doors:
                return visit == 1 ? FirstThroughDoors(step) : OnFromTheLinkedDoor();
            case Room::puzzle:
                return visit == 1 ? UpTheDoorway() : PullTheLeversAndPass();
            case Room::elsewhere:
                break;
        }
        return {0, 0};
    }

    // How many times he has come into the room.
    int Visits(Room room) const { return visits[int(room)]; }

private:
    // Over to where his centre stands at `x`, and there the action key
    // down every other step.
    ScriptedStep WorkAt(int x) {
        if (const uint32_t way = Toward(x)) return {way, 0};
        actionDown = !actionDown;
        return {actionDown ? uint32_t(kStepAction) : 0u, 0};
    }

    // Both keys off the hook first, one from each half; then working each
    // door on his way up to the moon gate, which he pushes at until it
    // opens; past it he only walks, leaving the door beyond it alone.
    ScriptedStep FirstThroughDoors(int step) {
        using namespace doors_room;
        const bool keysOnHook =
            At(kHookColumn, kHookRow, 4) == kFullHook[0] || At(kHookColumn + 1, kHookRow, 4) == kFullHook[1];
        if (keysOnHook) return HeroFree() ? WorkAt(kHookReach) : ScriptedStep{0, 0};
        if (HERO.base.rect.left <= (kGateColumn + 1) * 32) return working.Next(step);
        return {HeroFree() ? uint32_t(kStepRight) : 0u, 0};
    }

    // Standing where he came in until the door has shut behind him, then on
    // to the right edge.
    static ScriptedStep OnFromTheLinkedDoor() {
        const bool shut =
            !DOOR.base.on && doors_room::At(kLinkedDoorColumn, kLinkedDoorRow, 3) == kShutDoorTopLeft;
        return {shut && HeroFree() ? uint32_t(kStepRight) : 0u, 0};
    }

    // Over to the doorway by the room's left edge, and up through it.
    static ScriptedStep UpTheDoorway() {
        if (!HeroFree()) return {0, 0};
        const uint32_t way = Toward(puzzle_room::kDoorwayColumn * 32 + 16);
        return {way ? way : uint32_t(kStepUp), 0};
    }

    // To each lever in the combination's order, pulled and let go back;
    // then, the barrier risen, through it.
    ScriptedStep PullTheLeversAndPass() {
        using namespace puzzle_room;
        if (SWITCH.base.on) {
            pulling = true;
            return {0, 0};
        }
        if (!HeroFree()) return {0, 0};
        if (pulling) {
            pulling = false;
            pulled++;
        }
        if (pulled < 3)
            return WorkAt(kLeverColumns[levelEXTRA.comboMatch[uint32_t(pulled)]] * 32 + 16 + kReachRight);
        if (BARRIER.base.on) return {0, 0};
        return {HERO.base.rect.left < (kBarrierColumn + 2) * 32 ? uint32_t(kStepRight) : 0u, 0};
    }

    WorkingWalk working;
    Room last = Room::elsewhere;
    int visits[4] = {};
    int pulled = 0;
    bool pulling = false, actionDown = false;
};

class SwitchRooms : public SteppedScenario {
protected:
    void SetUp() override {
        SteppedScenario::SetUp();
        // Nothing is set up for him but the clock, so that the recording
        // plays the same in the program: he takes his keys from the hook.
        // Late enough in the evening that he reaches the moon gate before
        // midnight and waits there for it.
        settings.time = Time{23, 30, 0};
    }
    void TearDown() override {
        game.Close();
        SteppedScenario::TearDown();
    }

    GameHarness::Settings settings;
};

TEST_F(SwitchRooms, OneWalkWorksEverySwitchAndDoorOfTheThreeRoomsAndPlaysBackStepForStep) {
    const std::string file = ScratchPath("scenario-switch-rooms.ru3replay");
    constexpr int kSteps = 760;
    ThroughTheSwitchRooms person;
    winch_gallery::Watch gallery;
    doors_room::Watch doors;
    puzzle_room::Watch puzzle;
    bool gateSwung = false, gateOpen = false, linkedDoorClosed = false, linkedDoorShut = false;
    const std::vector<StepHashes> recorded = game.Record(
        file, winch_gallery::kRoom, kSteps,
        [&](int step) {
            const ScriptedStep next = person.Next(step);
            gallery.Look();
            puzzle.Look();
            if (CurrentRoom() == Room::doors && person.Visits(Room::doors) == 1) {
                doors.Look();
                gateSwung |= DOOR.base.on && DOOR.base.action == action::moongate;
                gateOpen |= doors_room::MoonGateOpen();
            }
            if (CurrentRoom() == Room::doors && person.Visits(Room::doors) == 2) {
                linkedDoorClosed |= DOOR.base.on && DOOR.base.action == action::door;
                linkedDoorShut =
                    !DOOR.base.on && doors_room::At(kLinkedDoorColumn, kLinkedDoorRow, 3) == kShutDoorTopLeft;
            }
            return next;
        },
        settings);
    ASSERT_EQ(recorded.size(), size_t(kSteps));

    gallery.ExpectAllWorked();
    doors.ExpectDoorsTriedAndSecretDoorPassed();
    EXPECT_TRUE(gateSwung) << "the moon gate swung open at midnight";
    EXPECT_TRUE(gateOpen);
    EXPECT_EQ(heroFILE.vtShieldOpen, 1) << "the hero file keeps it open";
    EXPECT_GT(doors.furthest, (doors_room::kGateColumn + 1) * 32) << "through the moon gate";
    EXPECT_EQ(person.Visits(Room::doors), 2) << "back in through the door linked to the doorway";
    EXPECT_TRUE(linkedDoorClosed) << "the door closed behind him";
    EXPECT_TRUE(linkedDoorShut) << "and stood shut as he walked on";
    EXPECT_EQ(person.Visits(Room::puzzle), 2);
    puzzle.ExpectSolvedAndPassed();

    const std::vector<StepHashes> played = game.Play(file, settings);
    EXPECT_TRUE(PlaysAsRecorded(recorded, played));
}

}  // namespace
