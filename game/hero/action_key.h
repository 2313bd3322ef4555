// The action key. For now it reads its input bit and does nothing more; the
// full action key replaces it.
#pragma once

// Reads "PlayerInput( action )".
void HeroActions_();
