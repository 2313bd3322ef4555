// The bosses' level with the black knight's frames 32 x 64 (hot rectangle 0
// the whole frame, every align point at the feet), a floor along row 15
// (pixels 480 to 511) and helpers to
// seat him or stand him on it, and to log the random draws by their text.
#pragma once

#include <string>
#include <vector>

#include "bosses_in_play.h"
#include "engine/app/random.h"
#include "engine/sprites/layout.h"
#include "engine/sprites/sprite_alignment.h"
#include "game/core/game_state.h"
#include "game/bosses/black_knight/end_story.h"
#include "game/bosses/black_knight/knight.h"

class BlackKnightInPlay : public BossesInPlay {
protected:
    static constexpr int16_t kFloorTop = 480;
    static constexpr uint8_t kFloor = 255, kWall = 255;

    void SetUp() override {
        BossesInPlay::SetUp();
        InitLayouts(frameLIST, &curFrame);  // the aligned action changes find the frame arrays
        for (int16_t action = action::bksit; action <= action::bkthrone; action++) {
            if (action == action::mug || action == action::bkknife || action == action::fireface) continue;
            const FrameArrayEntry& entry = kFrameArrays[action];
            for (int s = 0; s < entry.count; s++) {
                entry.first[s].setFrame(0, 0, 32, 64);
                entry.first[s].SetHotRect(0, Rect{0, 0, 64, 32});
                for (int16_t n = 0; n < Frame::kAlignPointCount; n++) entry.first[s].SetAlignPoint(n, Point{63, 16});
            }
        }
        for (int16_t column = 0; column < 32; column++) Paint(column, 15, 3, kFloor);
        bkStartStory = 1;
        bkEndStory = 0;
        storyMODE = 0;
        inputsLOCK = 0;
        HERO.base.rect = HERO.realRect = Rect{464, 600, 480, 616};  // on the floor, far right
    }
    void TearDown() override {
        SetRandomDrawObserver(nullptr, nullptr);
        BKNIGHT.Reset();
        BKNIGHT.base.on = 0;
        bkStartStory = bkEndStory = 0;
        storyMODE = inputsLOCK = 0;
        BossesInPlay::TearDown();
    }

    // The knight on, in `action`, standing with his bottom centre at (h, v).
    static SpriteVT& Knight(int16_t action, int16_t h, int16_t v = kFloorTop) {
        SpriteVT& k = BKNIGHT;
        k.Reset();
        StartAction(k, action);
        StandOnFrame(k, h, v);
        k.SpriteBaseVT::Activate();
        SetSpriteReal(&k, 0);
        k.health = knight::kFullHealth;
        knight::Alive(k) = 1;
        knight::OnFeet(k) = action != action::bksit;
        return k;
    }
    static void PutHero(int16_t h, int16_t bottom) {
        HERO.base.rect = Rect{int16_t(bottom - 16), int16_t(h - 8), bottom, int16_t(h + 8)};
        HERO.realRect = HERO.base.rect;
    }
    // From now on every random draw's text is logged.
    void LogDraws() {
        draws.clear();
        SetRandomDrawObserver(
            [](uint32_t, const RandomCallSite& site, void* data) {
                static_cast<std::vector<std::string>*>(data)->push_back(site.text);
            },
            &draws);
    }
    static int ActiveSparks() {
        int n = 0;
        for (uint32_t i = 0; i < SPARK.Size(); i++) n += SPARK[i].active;
        return n;
    }

    std::vector<std::string> draws;
};
