// The kinds of the pests of PEST (their kind, pest::Kind).
#pragma once

#include <cstdint>

enum PestKind : int8_t {
    kBatPest = 1,
    kRatPest = 2,
    kMosquitoPest = 3,
    kSnakePest = 4,
    kVulturePest = 5,
    kMosquitoBirdPest = 6,
    kBookPest = 7,
    kPodPest = 8,
    kBottlePest = 9,
    kSpiderPest = 10,
    kGrubPest = 11,
};
