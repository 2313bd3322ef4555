// Mosquito swarms and bird flocks crossing the view in an arrowhead, while
// the hero is in the room's swarm zone.
#pragma once

// One step of the swarm timer; at its end a swarm may enter from the side
// away from the hero.
void SwarmStep();
