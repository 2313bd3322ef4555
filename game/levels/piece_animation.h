// The level's animated pieces, advanced once a game step, and the flicker of
// the laboratory's custom-level labels.
#pragma once

// Draws the four label brightness values (40000 plus a draw below 10000,
// every step in every room: replays count on the draws). Then, for every
// animated piece of every piece set of the level, in set and piece order:
// while its countdown runs it counts down; when it has run out, the piece
// shown in its place becomes the successor of the piece shown now, and the
// countdown starts again from that successor's delay. A frame thus shows
// for its delay + 1 steps.
void AnimateLevelPieces();

// A room just built shows each piece of its piece sets as itself, unless
// the piece animates in its set and the frame shown for it is one of that
// set's. The table outlives the room: a frame left in it by another room's
// set that uses the same piece numbers would show a piece of the wrong set,
// or of none, in the new room. A set the room left shares with the room
// entered goes on animating where it was.
void SettleAnimFramesForEntry();
