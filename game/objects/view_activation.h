// The markers of layer 8 come alive near the view: each step the band
// between the view and the action rectangle's edge is scanned and each
// marker there is handed to the activator its piece names, which makes the
// object and erases the marker. Around that, the view's ambient life: moon
// gates with the clock, glints on water, leaves and grubs from the roots,
// pests from holes and swarms across the view.
#pragma once

#include <cstdint>

// Steps left before the roots may drop another grub; no level change
// resets it.
extern uint16_t grubDelay;

// includeView 0: only the band around the view is activated (cells in view
// get the ambient effects alone); 1: cells in view are activated too and
// the roots drop leaves more often; any other value activates like 1 with
// no leaves and no grubs.
void ActivateViewSprites(uint8_t includeView);
