// The pseudo-random numbers of the airbrush and Smudge: a small xorshift
// generator, seeded with the time of day for each use.
#pragma once
#include <cstdint>

class Random {
public:
    explicit Random(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }

private:
    uint32_t state_;
};
