/*
 * Blanks a sprite's picture and switches it to another frame array.
 */
#include "engine/sprites/sprite_base.h"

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

void SpriteBase::SetFrame(Frame* frame) {
    if (!frame) return;
    frames = frame;
    frameArray.Set(frame, frame->ArraySize());
    // A frame without a sheet or mask leaves the sprite with its previous one.
    if (frame->sheet) sheet = frame->sheet;
    if (frame->mask) mask = frame->mask;
}
