// What the hits call in the areas that are built later, each under its own
// name and doing the least the hits need of it, until its area replaces it:
// the rock training (it counts nothing yet).
#pragma once

void CheckTraining_Rocks();
