// The game's two cipher keys, nine characters each, shared by the program
// and the sample data generator. The built-in key enciphers every file of
// the built-in levels package (levels, piece sets, sky maps); the options
// key enciphers the hero files' data items, the replays' information and
// hero blocks, and the custom level sets' options.
#pragma once

inline constexpr char kBuiltInCryptKey[] = "Vq3#Lm8rT";
inline constexpr char kOptionsCryptKey[] = "h7Kp!2xWe";
static_assert(sizeof(kBuiltInCryptKey) == 10 && sizeof(kOptionsCryptKey) == 10, "keys of nine characters");
