// The black knight's defeat: the victory saved, the white flash, the inputs
// locked; at Advanced skill his armour bursts and Halvek stands in his
// place, below it he laughs.
#pragma once

// The old prince freed from the armour: dizzy where the knight stood, the
// hero on his floor, the armour's twelve pieces flying out, the knight off
// and the game won (bknightDEFEAT).
void ActivateHalvek();
