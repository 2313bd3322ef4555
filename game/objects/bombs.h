// The hero's bombs in the BOMB pool: the fuse burning down, the flame
// flickering with its sparks, and the blast's frames.
//
// A bomb's fields: the fuse flame's flicker (effect::Flame, 0 or 1);  the
// spark beat (effect::Angle, 0 to 3);  ready (effect::Ready);  soundChannel
// -> count0.
#pragma once

class SpriteVT;

// One step of every bomb, from the top slot down: a laid bomb burns 4 steps
// a frame and blows up after its fifth.
void AnimateBombs();
// One step of a blast: frames 0, 1, 2, 1, 0, then it is gone.
void AnimateBombExploding(SpriteVT* bomb);
