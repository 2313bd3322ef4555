// The extras passes' share of the pickup items: a new item fades in, a
// floating one bobs, treasure and trophies sparkle every fifth step, and
// loose items fall (armour slower), slow sideways and land; a bomb item
// landing at full speed blows up. In the room "Invaders" items float at 415.
#pragma once

class ItemVT;

// The animate step of one item (splashes play out, new items fade in).
void AnimateItem(ItemVT& item);
// The move step of one item that is not a splash.
void MoveItem(ItemVT& item);
