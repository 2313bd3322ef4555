// The shovel henchman: he rests and cannot be hurt until the hero comes
// near; then he looks up and follows the hero with his eyes, and when the
// hero comes closer still he takes up the weapon at his feet and fights.
#pragma once

// The move step of the current henchman, kind 2.
void MoveShovelHenchmen();
// The animation tick of the current henchman, kind 2.
void AnimateShovelHenchmen();
