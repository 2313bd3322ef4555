// The view through the telescope. Not built yet: nothing is shown.
#pragma once

void LookTelescope();
