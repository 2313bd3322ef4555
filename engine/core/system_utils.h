// The alert sound and spoken text.
#pragma once

// The system alert sound, once.
void Beep();

// Speaks the text. There is no speech synthesis on this platform: it does
// nothing.
void SpeakString(const char* text);
