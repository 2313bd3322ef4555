// The bosses and the black knight as the game screen calls
// them. Not built yet: each does nothing.
#pragma once

void DisposeBlackKnight();
void DrawBlackKnight_Sitting();
void DrawBlackKnight_Back();
void DrawBlackKnight();
void DrawMugs();
void DrawBKHealth();
