// Aiming, throwing and weapon switching. For now the aim reads its input bit
// and does nothing more, and weapons do not switch; the full aiming replaces
// them.
#pragma once

// Reads "PlayerInput( shoot )".
void HeroAimMouse();
void ToggleWeapon();
