#include "game/enemies/pests/grubs.h"

#include "engine/app/random.h"
#include "game/core/action_numbers.h"
#include "game/core/sound_channels.h"
#include "game/core/sound_layer.h"
#include "game/core/sound_objects.h"
#include "game/enemies/pests/floor_walk.h"
#include "game/enemies/pests/pest_base.h"

namespace {
constexpr int8_t kLastCrawlStep = 3;

// The grub stretches and gathers itself: its front stays put while the
// frames run up, its back while they run down, so it moves on by the
// difference in their widths.
void Crawl(SpriteVT& grub) {
    if (grub.animDir > 0) {
        grub.base.step++;
        PlacePest(grub, PestPlace::kFront);
        if (grub.base.step >= kLastCrawlStep) grub.animDir = -1;
    } else {
        grub.base.step--;
        PlacePest(grub, PestPlace::kBack);
        if (grub.base.step <= 0) grub.animDir = 1;
    }
}

void GrubCrawls(SpriteVT& grub) {
    if (WalkerTurnsOrFalls(grub, "MoveGrubs", true, action::grubfall, 0)) return;
    CheckPestExit(&grub);
    Crawl(grub);
    grub.realRect = grub.base.rect;
}

void GrubFalls(SpriteVT& grub) {
    if (WalkerFalls(grub)) {
        PlayLevelSound_RU3(&mudSND, NextChanRU3(), &grub.base.rect, 256, 72);
        StartPestAction(grub, action::grub, int8_t(RandomOfIn("MoveGrubs", 4)), PestPlace::kBottom);
        grub.animDir = grub.base.step == kLastCrawlStep ? -1 : 1;
        grub.speedV = 0;
    }
    grub.realRect = grub.base.rect;
}
}  // namespace

void MoveGrubs() {
    SpriteVT& grub = CurrentPest();
    if (grub.base.action == action::grub)
        GrubCrawls(grub);
    else if (grub.base.action == action::grubfall)
        GrubFalls(grub);
}
