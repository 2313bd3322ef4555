// The letterbox of story mode drawn over the frame: black bands over the
// top and bottom of the view at the bands' opacity (the status bar put
// back under the bottom one, composed anew when it changed), the black knight's white flash, and the
// story lines typed so far in the bottom band.
#pragma once

void DrawLetterbox();
