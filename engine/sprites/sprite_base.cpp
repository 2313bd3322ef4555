#include "engine/sprites/sprite_base.h"

#include <algorithm>

SpriteBase::SpriteBase() {
    on = 0;
    Reset();
}

void SpriteBase::Reset() {
    sheet = mask = nullptr;
    rect = Rect{};
    drawRect = rect;
    step = 0;
    action = nextAction = prevAction = actionCount = 0;
    flipH = flipV = turns = 0;
    frames = nullptr;
    on = 0;
}

Frame* SpriteBase::GetFrame(int16_t n) const {
    if (!frames || n < 0) return nullptr;
    // A layout may list a one-frame array with size 0: its frame is still there.
    if (n >= std::max<int16_t>(frames->FrameCount(), 1)) return nullptr;
    return frames + n;
}

void SpriteBase::SetFrame(Frame* frame) {
    if (!frame) return;
    frames = frame;
    frameArray.Set(frame, frame->ArraySize());
    if (frame->sheet) sheet = frame->sheet;
    if (frame->mask) mask = frame->mask;
}
