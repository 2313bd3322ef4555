// The hero's shield: whether he holds it up.
#pragma once

// True while the hero is in one of his shield actions: turning with it,
// standing behind it, taking it out, holding it or using it.
bool HeroUsingShield();
