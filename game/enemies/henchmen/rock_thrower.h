// Rock throwers and the brewery henchman at their piles: they lift a
// boulder, barrel, drum, log or steel ball off the pile beside them, turn
// around and hurl it away from the pile; the boulder pool then moves it.
#pragma once

class Henchman;
class SpriteVT;

// Looks for a pile 40 pixels to either side of h, the left side first:
// *object becomes the action of the object it gives, or -1; *side becomes
// -1 or +1 when one is found and is left alone otherwise.
void HenchCheckThrowType(SpriteVT* h, char* side, short* object);
// One animation tick of the current henchman standing (henchstandFRAME) or
// throwing (henchthrowFRAME).
void AnimateHenchmen_Throwing();
// Releases h's carried object into flight, its speeds by kind, skill and
// chance, and clears his load.
void HenchThrowBoulder(Henchman* h);
// A felled henchman lets his boulder, barrel, drum or log go as a short
// throw toward his facing; a steel ball stays where it is.
void HenchDropBoulder(Henchman* h);
