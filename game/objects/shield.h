// The hero's shield power. The shield comes with the weapons; until then it
// is never held up.
#pragma once

// True while the hero holds the shield up.
bool HeroUsingShield();
