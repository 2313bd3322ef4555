// The holidays' pictures: the decorated tree of "Holiday/Christmas", drawn
// into the recess of "Great Hall" on Christmas Day; the jack-o'-lantern of
// "Holiday/Halloween", set on the castle front's bank wall in the Halloween
// week; "Holiday/Halloween 2", the strip of "Enemies" the guards walk in,
// with pumpkin heads on them, placed over it then; and the egg a thrown rock
// is drawn as in that week, on the hero's sheet.
#pragma once

#include <cstdint>

#include "hero_poses.h"

// The tree in the recess, the recess's own frame and floor around it.
void PaintChristmasTree(Canvas& canvas);
// Round, orange and ribbed, with a stem and a lit face, on see-through,
// standing on the row kPumpkinFoot of its picture.
constexpr int16_t kPumpkinFoot = 88;
void PaintPumpkin(Canvas& canvas);
void PaintGuardsCostume(Canvas& canvas);
void DrawEgg(Canvas& canvas, const Rect& r);
