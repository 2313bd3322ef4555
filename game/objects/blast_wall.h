// Blastable walls of layer 4 broken by the hero's blasts and blows: the
// wall pieces turn to rubble, bricks and smoke fly, a wall stamp above is
// remembered as blasted and the secret behind it opens.
#pragma once

#include <cstdint>

// Blasts the layer-4 piece at the cell: blastable walls (1408, 1409, the
// tall 2176, 2177), secret walls (896, 897, kept open in the hero's file)
// and boarded openings (8237); any other piece only throws debris.
void BlastWall(int32_t cell);
