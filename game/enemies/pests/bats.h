// Bats: hanging under a ceiling until they wake (or their timer runs out),
// then flying after the hero, bouncing off walls, ceilings, floors and
// water; a killed bat falls, lies still for a while and is removed, falling
// again when its floor opens.
#pragma once

// One step of the bat under the cursor pestNum.
void MoveBat();
