// Replaying, once a room has been entered or restarted, the switch channels
// whose effect must already show: those tied to emptied orb holders and
// those left pending when the hero last closed a door behind a switch.
#pragma once

// Every emptied orb holder (layer-4 pieces 8352 to 8357) with a switch stamp
// 1802 to 1809 at its cell, or else one row above it, fires that switch, in
// cell order (the any-switch stamp 1810 is not fired); then each pending
// slot 0 to 7 of levelEXTRA.startSwitch that is set applies its channel.
// The slots are left set.
void AutoSwitchActions();
