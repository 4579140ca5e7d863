// The process-wide uniform random stream on the open interval (0, 1).
//
// A xoshiro256+ generator: four 64-bit words of state, one draw is a few shifts and adds.
// The stream is seeded once by the platform before the program starts; the program never
// seeds or resets it.
#pragma once

#include <cstdint>

#include "platform/array/mxArray.h"

namespace mx_random_detail {
extern std::uint64_t state[4];
inline std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace mx_random_detail

// One draw. The top 52 bits plus one half ulp keep the value strictly inside (0, 1).
inline double mclRandUniform() {
  using namespace mx_random_detail;
  const std::uint64_t result = state[0] + state[3];
  const std::uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = rotl(state[3], 45);
  return (static_cast<double>(result >> 12) + 0.5) * 0x1.0p-52;
}

void mclSeedRandom(std::uint64_t seed);
// A seed from the system's entropy source and the clock.
std::uint64_t mclFreshSeed();

// rand(m, n): an m-by-n array of draws.
mxArray mlfNRand(int nargout, const mxArray& rows, const mxArray& cols);
