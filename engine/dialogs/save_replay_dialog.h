// The dialog at the end of a recording: a name for the replay and the
// choice to save it, go on recording, or discard it.
#pragma once

#include <cstdint>

#include "platform/types.h"

// 340 x 120, without title: "Save" (the default button, "ok  ", enabled
// only while the name is not empty), "Cancel" ("not!"; hidden when
// dlogPARAMS.showCancel is clear, for a recording that cannot go on) and
// "Discard" ("dont") at the left edge; the note icon; the prompt; and the
// name in a one-line field of at most 31 characters, selected and given the
// focus. `name` is edited in place; dlogPARAMS is reset.
uint32_t SaveReplayDialog(ConstStringPtr prompt, StringPtr name);
