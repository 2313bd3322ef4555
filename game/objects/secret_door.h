// Secret doors: a piece of wall, one or two cells wide and one or two rows
// high, in layer 3 or layer 2 (the secret layer), that slides sideways out
// of the way when its switch channel fires and slides back when the hero
// arrives through it. Its moving picture is copied from the wall tiles it
// hides into the first frame of secretdoorFRAME on specPMAP.
//
// Closed pieces (layer 3 / layer 2): narrow 2632 / 2635 over 2888 / 2891;
// wide 2633, 2634 / 2636, 2637 over 2889, 2890 / 2892, 2893. Open: 136 over
// 392 (narrow), 137, 138 over 393, 394 (wide), in either layer.
#pragma once

#include <cstdint>

// The secret door whose top-left cell this is slides open (left), its
// open pieces written at once; "Doors/Stone Slide 1" when `sound` is set,
// else one tick later. 1 when it started; 0 while another door-like object
// moves.
uint8_t OpenSecret(int32_t cell, int8_t layer, uint8_t sound);
// The open secret door slides back from the left and becomes wall again.
void CloseSecret(int32_t cell, int8_t layer);
