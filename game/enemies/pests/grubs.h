// Grubs (kind 11): they crawl the floors by the changing widths of their
// frames, turn like rats, and fall and land with a squelch.
#pragma once

// One step of the current grub.
void MoveGrubs();
