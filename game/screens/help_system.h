// The training state (helpSYST): whether the training runs, its stage and
// the progress inside it, and one byte per player control that hero control
// reads before each gated action. Outside training every control byte is 1,
// so everything is allowed and no lesson event is counted. The training
// script (training_script.h) moves the stages on; hero control, hero animation, the switches
// and the extras report lesson events with NextStage; the alert screen sets
// helpRead when a help note closes and ends the training when the player
// ticks "Skip Help Screens"; the main and end screens end any training when
// they open.
//
// Names used for these bytes by hero control, the hero animation and the
// lesson script, and the byte each one is:
//   allowRun -> canRun;  allowCrawl -> canCrawl;  allowJump -> canJump;
//   allowDuck -> canDuck;  allowThrow (aiming, throwing and swinging with
//   the mouse) -> canAim;  allowStairs -> canUseStairs;  allowLadders ->
//   canClimb;  allowDoors (doors and crawl-in exits) -> canEnter;
//   allowSideExits -> canExitSide;  allowBombs -> canBomb;  allowTeleport ->
//   canTeleport;  allowWeapons -> canDrawWeapon;  allowUp -> canGoUp;
//   allowPickup -> canPickUp;  allowUse -> canAct;  allowDrop -> canDrop;
//   allowShield -> canShield;
//   stageCount -> subStep;  duckCounted -> duckDone;  swingCounted ->
//   swingDone;  the marker's confirmation counter -> trainMARK's alpha.
#pragma once

#include <cstdint>
#include <cstring>

// The 29 control bytes, set all together by HelpSystem::EnableControls.
struct TrainingControls {
    uint8_t canRun;
    uint8_t canJump;
    uint8_t canDuck;
    uint8_t canCrawl;       // crawling while ducked
    uint8_t canThrow;       // set by the throwing lessons; nothing reads it
    uint8_t canAim;         // aiming, throwing and swinging with the mouse
    uint8_t canUseStairs;
    uint8_t canClimb;       // ladders and ropes
    uint8_t canEnter;       // doors and exits
    uint8_t canPickUp;      // items and weapons
    uint8_t canAct;         // the action key: doors, blocking, switches
    uint8_t canDrop;        // the weapon, while ducked
    uint8_t canBomb;
    uint8_t canTeleport;    // drinking a teleport potion
    uint8_t canShield;      // the shield power
    uint8_t canDrawWeapon;  // drawing and putting away the weapon
    uint8_t canExitSide;    // the room's side exits
    uint8_t canGoUp;        // every action of the up key
    uint8_t spare18, spare19, spare20;
    uint8_t duckDone;  // the duck lesson's duck has been counted
    uint8_t spare22;
    uint8_t standJumpDone;  // the jump lesson's three jumps, each counted once
    uint8_t runJumpDone;
    uint8_t downJumpDone;
    uint8_t swingDone;  // the weapon lesson's swing and block, each counted once
    uint8_t blockDone;
    uint8_t spare28;

    void SetAll(uint8_t on) { std::memset(this, on, sizeof *this); }
};
static_assert(sizeof(TrainingControls) == 29, "one byte per control");

struct HelpSystem {
    // Training on at its first stage, every control off, no arrow shown.
    void StartTraining();
    // The next stage after `delay` game steps, its progress cleared.
    void NextStage(int16_t delay);
    void EnableControls(uint8_t on) { controls.SetAll(on); }
    void EnableAll() { EnableControls(1); }
    void DisableAll() { EnableControls(0); }
    // Training off: the marker hidden and every control on.
    void EndTraining();

    uint8_t active;
    uint8_t unused;
    uint8_t textShown;   // the instruction is shown and its reminder pending
    uint8_t helpRead;    // the current help note has been closed
    int16_t stageDelay;  // game steps until the stage's script runs (again); -1 once ended
    uint8_t stage;       // 0..26
    uint8_t subStep;     // markers reached, moves done or hits scored in the stage
    TrainingControls controls;
};

// Zero until the main screen's opening ends any training, which switches
// every control on.
extern HelpSystem helpSYST;

// A lesson step done: the training marker chimes ("Powers/Orb Place" an
// octave up, at the marker last placed) and its confirmation count falls by
// one, which starts its fade-out.
void LessonSignal();
// A lesson learnt at the stage: the signal, and the next stage follows
// `seconds` later. Nothing outside training or at another stage.
void CompleteLesson(uint8_t stage, float seconds = 1.0f);
// One of the three moves a lesson of the stage asks for (the jumps, the
// shovel's swing, block and duck), counted once while `done` is clear: the
// signal, `done` set, and the third move counted moves on to the next
// stage a second later. Nothing outside training or at another stage.
void CountLessonMove(uint8_t stage, uint8_t& done);
