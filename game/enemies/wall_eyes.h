// Wall eyes: an eye socket with an eyeball that looks around, blinks, locks
// on to the hero and shoots. The burning eye fires single fireballs, the
// slime eye drips acid, the medusa spits snakes, and the boss eye drifts
// along the view firing fans of fireballs, falling and exploding when its
// hit points are gone. The two slots of EYE run last first.
//
// Fields of an eye: kind -> byteJ; mode (eyeball: 0 looking, 1 closed,
// 2 wide open) -> byte10; targetH, targetV -> byteC, byteD; gazeMagnitude,
// gazeV, gazeH -> byte12, byte13, byte14; subState (gaze order) -> byteM;
// alive -> byteP; delay (recovery; -1 disabled; the boss eye's countdown
// between fans) -> shortD; interval (shot cooldown) -> shortC; countdown
// (the boss eye's steps wide open) -> shortB; speedTargetV -> longB;
// counter (to the bob's next sign change) -> shortG; engaged (fan toggle)
// -> byteQ; other (home rectangle) -> rect2; easeState, easeCount -> byteE,
// shortE; prevMain -> oldRect.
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
