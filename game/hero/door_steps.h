// The second half of the hero's animation step: working doors, locks, coin
// slots, the cogwheel and the telescope; crawling and crawling into holes;
// walking into a door; hanging; tipping a bucket; standing up and dusting
// off; searching the pocket, using a key and giving up. The chopper's and
// the climbing actions are handed on to their own steps.
#pragma once

void AnimateHero_();
