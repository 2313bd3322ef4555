// The story scenes' text, as the game screen calls it. Not built yet: it
// does nothing.
#pragma once

void AnimateStoryText();
