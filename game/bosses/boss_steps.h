// The bosses, the black knight and loose weapons as the game screen calls
// them. Not built yet: each does nothing.
#pragma once

// The bosses' animation, once a tick at the end of AnimateDoor.
void AnimateBosses();
void MoveWeapons();
void DisposeBlackKnight();
void DrawBlackKnight_Sitting();
void DrawBlackKnight_Back();
void DrawBlackKnight();
void DrawMugs();
void DrawBKHealth();
