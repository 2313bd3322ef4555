// The status bar's four glows: the extra life over the face, the risen
// percentage over the score, the level over the skill picture and the
// fourth power over its slot. Each runs while its countdown in statusBAR is
// nonzero; a glow starts at 32 and fades with the countdown.
#pragma once

// One animation step: every running glow counts down by one; the level
// glow's start rings the bonus sound.
void AnimateStatusGlows();

// Over the bar in the build pixel map: what each running glow covers
// restored from the back pixel map, the fields under it redrawn, and the
// glow picture over them at half its countdown's strength.
void DrawStatusGlows();
