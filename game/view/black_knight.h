// The black knight's drawers in their places in the game view: seated with
// the throne's top before the room's objects, on his feet behind or in
// front of the hero, his mugs, and his health bar over the finished view.
#pragma once

// The throne's top, and the knight with his head and fingers while he sits.
void DrawBlackKnight_Sitting();
// The knight on his feet behind the hero (boss::InFront 0), and in front of
// him.
void DrawBlackKnight_Back();
void DrawBlackKnight();
void DrawMugs();
// The health bar at the view's top left, the width of the hero's; the
// empty bar's outline blinks.
void DrawBKHealth();
