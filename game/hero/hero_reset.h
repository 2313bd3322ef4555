// The hero put into a clean state when a level is entered or restarted, his
// solid rectangle kept up to date from his frame, and the colours he is
// drawn through.
#pragma once

// From heroSTART: health 100 (kept inside the hedge maze), standing again,
// a level's per-hero state cleared, the camera on him at once.
void ResetHero();
// The solid rectangle from hot rectangle 0 of the current frame, for a hero
// who is on and in play.
void SetHeroReal();
// The poison colours while poisoned, else the hero's own colour table.
void ResetHeroColors();
// The water's tint on a hero shaking himself dry fades by 2 at the start of
// each game step, from 32 at the shake's start; once gone he takes his own
// colours again.
void FadeHeroTint();
// The replay-preference hooks: nothing to save or restore.
void SaveReplayPrefs();
void RestoreReplayPrefs();
