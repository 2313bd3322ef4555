// Placing a room's objects from its stamps. For now only its lifts: every
// platform stamp of layer 8 (2304 to 2309, 2560 to 2565) makes its lift,
// hanging from the top centre of its cell. The other objects come with the
// level objects.
#pragma once

void PlaceObjects();
