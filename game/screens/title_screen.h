// The title sequence's story, drawn as GL images over the presented frame.
// Until the title screen is built there is no story to draw.
#pragma once

void DrawTitleStory();
