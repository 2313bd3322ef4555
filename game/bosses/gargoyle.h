// The gargoyle: it waits out of sight, cries from ever closer, swoops at the
// hero's height and carries him off; over an open pit it turns back and
// drops him in, out of the view it takes him to the room below. A fireball
// sets it burning until it fades back to waiting. The black knight's
// routines send it, hold it back and stop it.
#pragma once

class SpriteVT;

// One game step of the gargoyle BOSS[bossNum]: waiting, flying or burning.
void MoveGargoyle();
// One animation step of the burning gargoyle BOSS[bossNum]: its frames,
// the smoulder, the darkening and the fade back to waiting.
void AnimateBurningGargoyle();
// True when the ground ahead of the gargoyle BOSS[bossNum] is open; it then
// remembers the pit.
bool GargoyleCheckPit();
// Back to waiting, a full wait ahead (longer while the black knight is in
// play).
void ResetGargoyle(SpriteVT* s);
// The first waiting gargoyle from slot 2 down starts a fresh wait.
void EnableGargoyle();
// Every waiting gargoyle cries once from the view's edge and comes at once.
void SendGargoyle();
// Waiting and burning gargoyles never come back; flying and burning ones
// give up their grab and their fall.
void DisableGargoyle();
