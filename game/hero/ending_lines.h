// The ending's words: the dialogue of the hero and Halvek after the black
// knight's defeat, fourteen lines typed into the letterbox, and on the lower
// skills the knight's remarks in their place: his greeting when the hero
// arrives and his taunt after the fight.
#pragma once

// The next line into storyTEXT once the ending's pause and the typing's
// delay are over: the dialogue's next line with what comes with it, or (the
// knight not defeated) his remark for the skill, which holds the text. The
// second of two lines shown first moves up.
void NextStoryText();
// Two empty story lines, none typed yet and no wait.
void ClearStoryText();
