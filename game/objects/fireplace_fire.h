// The fireplace's fire, one game step at a time: lit by fireballs, it cools
// while small and, burning long enough, opens the way behind it for good.
#pragma once

// Cools one point every second step below 12, burns from 12 and at 80 opens
// the way behind it: the pieces change and the hero file keeps it
// ("Witch Cave Open"), so the way stays open in every later visit.
void FireplaceStep();
