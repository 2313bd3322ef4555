// The per-step routines that the extras passes call at their places but
// whose objects are not built yet: each does nothing. Their own code
// replaces them: mugs.
#pragma once

void MoveMugs();
