// Plant pods: a pod hangs on its stem facing one way and opens when the
// hero steps into the 64 pixels in front of it, puffing poison gas three
// times; one shot down before it opens falls, bounces and fades away.
#pragma once

class SpriteVT;

// One step of the pod under the cursor pestNum.
void MovePlantPod();
// One animation step of an opening pod.
void OpenPlantPod(SpriteVT& pod);
