// The hero's powers. Not built yet: a warp does nothing.
#pragma once

void HeroTeleport();
