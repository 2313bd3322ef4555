// The spark particles: one pixel each in the view.
#pragma once

// Every live spark inside the view as one pixel of its colour, blended by its
// alpha below 32; a spark outside the view (its right and bottom edges
// included) dies and is not drawn.
void DrawSparks();
// DrawSparks on a frame that is not drawn: the sparks outside the view die.
void CullSparks();
