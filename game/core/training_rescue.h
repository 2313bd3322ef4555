// A hero who drowns or sinks in the training's river climbs back out at the
// level's start, fully healed, in place of losing a life; the lesson's note
// waits 30 seconds before it comes back.
#pragma once

void TrainingRescue();
