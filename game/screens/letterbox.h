// The letterbox of story mode drawn over the frame: black bands over the
// top and bottom of the view at the bands' opacity (the status bar drawn
// fresh under the bottom one), the black knight's white flash, and the
// story lines typed so far in the bottom band.
#pragma once

void DrawLetterbox();
