#pragma once
// The story's random generator: the minimal standard generator (multiplier 48271), seeded
// and advanced exactly as inkjs does, so a saved state plays on identically there.
#include <cstdint>

namespace ink::detail {

class Prng {
public:
    explicit Prng(int64_t seed) {
        seed_ = seed % 2147483647;
        if (seed_ <= 0) seed_ += 2147483646;
    }
    int64_t next() { return seed_ = (seed_ * 48271) % 2147483647; }

private:
    int64_t seed_;
};

} // namespace ink::detail
