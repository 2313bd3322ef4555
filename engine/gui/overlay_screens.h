// The GL overlay screens (dialogs drawn over the game by GL), as far as the
// game screen needs them for now: none is ever open.
#pragma once

// Lets every open overlay take its input.
void ProcessScreens();
// Draws every open overlay, back to front.
void DrawScreens();
// Whether any overlay is open; while one is, the game is suspended.
bool AnyScreenOpen();
