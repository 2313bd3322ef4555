// A spark particle: the element of the spark pool. Its fields come with the
// particles.
#pragma once

struct Spark {};
