// The storm clouds (pool CLOUD): they drift along the top of a room, sink
// into view and turn opaque at night and rise away by day, and at night
// throw lightning at the ground or at a hero in shield stance beneath them.
//
// Cloud fields by their names here: hSpeed -> speedH;  timer (steps before
// the next stage).  Its roles (effect::Toggle, Timer2, Timer3, Count):
// toggle (a strike in progress);  timer2 (steps before a ground strike);
// timer3 (the flicker of a strike on the hero);  count (the strike's
// stage).
#pragma once

class SpriteVT;

// One game step of both clouds.
void MoveClouds();
// The cloud's wait before its next ground strike, drawn by skill.
void SetCloudDelay(SpriteVT* cloud);
