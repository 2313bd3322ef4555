// The cook: he stands in his kitchen, turns toward the middle of the view
// and throws a kitchen knife every 51 animation ticks.
#pragma once

// One animation tick of the current henchman, kind 4.
void AnimateCookHenchmen();
