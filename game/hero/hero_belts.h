// Conveyor belts under the hero: they carry him 3 pixels a step their way,
// keep pushing through a jump off them, and roll a dead or toppling hero
// off their ends.
#pragma once

// Recomputes the belt's push from the layer-6 piece under the hero's feet,
// rolls him off a belt's end when he can no longer hold on, and carries him
// by the push.
void RideBelt();
