// The black bars over the view while a story scene plays. They come with the
// story text; until then nothing is drawn.
#pragma once

void DrawLetterbox();
