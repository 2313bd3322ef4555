// Aiming, throwing and weapon switching. For now the aim reads its input bit
// and lays a bomb on a fresh press while the hero kneels or crawls, and
// weapons do not switch; the full aiming replaces them.
#pragma once

// Reads "PlayerInput( shoot )".
void HeroAimMouse();
void ToggleWeapon();
