// Gives the system one chance to do pending work (such as drawing a window
// just shown) without taking any event. The event pump calls it every
// frame, and every wait loop on each turn.
#pragma once

void SystemIdle();
