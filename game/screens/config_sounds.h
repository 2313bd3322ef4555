// The configuration screen's own sounds: the pencil heard as a letter of a
// new hero's name is written (one of four at random) and the eraser as one
// is taken back.
#pragma once

inline constexpr const char* kPencilSoundNames[4] = {"Interface/Pencil 0", "Interface/Pencil 1",
                                                    "Interface/Pencil 2", "Interface/Pencil 3"};
inline constexpr const char* kEraserSoundName = "Interface/Eraser";
