// Wall eyes: an eye socket with an eyeball that looks around, blinks, locks
// on to the hero and shoots. The burning eye fires single fireballs, the
// slime eye drips acid, the medusa spits snakes, and the boss eye drifts
// along the view firing fans of fireballs, falling and exploding when its
// hit points are gone. The two slots of EYE run last first.
//
// An eye's roles, as enemy_roles.h names them: kind; its mode
// (enemy::LookState: eyeball 0 looking, 1 closed, 2 wide open); targetH,
// targetV; its gaze (enemy::GazeColumn, GazeRow, GazeH); subState (gaze
// order); alive; delay (recovery; -1 disabled; the boss eye's countdown
// between fans); interval (shot cooldown); countdown (the boss eye's steps
// wide open); speedTargetV; counter (to the bob's next sign change);
// engaged (fan toggle); other (home rectangle); easeState, easeCount. Its
// prevMain -> oldRect.
#pragma once

class SpriteVT;

// One game step of both eyes.
void MoveEyes();
// One animation step of the eye: its socket frame, blinking and the gaze
// turning one notch toward its targets.
void AnimateEye(SpriteVT& eye);
// One acid drop from the eye, with the eye's cooldown by skill.
void AcidDrop(SpriteVT* eye);
// Every eye closed and held so (recovery -1, not alive), and woken again:
// EnableEyes wakes only the eyes DisableEyes closed.
void DisableEyes();
void EnableEyes();
// The eye's gaze target taken from where the hero stands.
void AimEyeAtHero(SpriteVT& eye);
