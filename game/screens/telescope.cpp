#include "game/screens/telescope.h"

void LookTelescope() {}
