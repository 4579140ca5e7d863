// The process-wide uniform stream: its state, seeding and rand(m, n).
#include "platform/array/random.h"

#include <chrono>
#include <cmath>
#include <random>

#include "platform/array/mxError.h"
#include "platform/array/mxInternal.h"

namespace {

constexpr std::uint64_t splitmix64(std::uint64_t& x) {
  x += 0x9e3779b97f4a7c15ull;
  std::uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

struct Seeded {
  std::uint64_t word[4];
};

constexpr Seeded expand(std::uint64_t seed) {
  Seeded s{};
  for (auto& w : s.word) w = splitmix64(seed);
  return s;
}

constexpr Seeded kDefault = expand(0);

// A size argument of rand: the first element, a whole number; negative counts as 0.
std::size_t sizeArgument(const mxArray& a) {
  mx_detail::requireValue(a, "rand");
  mx_detail::requireNumeric(a);
  if (a.isEmpty()) return 0;
  const double v = a.scalar();
  if (std::isnan(v) || (std::isfinite(v) && v != std::floor(v)))
    mclRaise("Size inputs must be integers.");
  if (v <= 0) return 0;
  if (v > 9.0e15) mclRaiseOutOfMemory(v * sizeof(double));
  return static_cast<std::size_t>(v);
}

}  // namespace

namespace mx_random_detail {
// The stream before any seeding: the expansion of seed 0, so that runs are repeatable.
std::uint64_t state[4] = {kDefault.word[0], kDefault.word[1], kDefault.word[2], kDefault.word[3]};
}  // namespace mx_random_detail

void mclSeedRandom(std::uint64_t seed) {
  const Seeded s = expand(seed);
  for (int i = 0; i < 4; ++i) mx_random_detail::state[i] = s.word[i];
}

std::uint64_t mclFreshSeed() {
  std::uint64_t entropy = 0;
  try {
    std::random_device device;
    entropy = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (const std::exception&) {
    // No entropy source: the clock alone still varies between runs.
  }
  std::uint64_t x = entropy ^ static_cast<std::uint64_t>(
                                  std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return splitmix64(x);
}

mxArray mlfNRand(int /*nargout*/, const mxArray& rows, const mxArray& cols) {
  const std::size_t r = sizeArgument(rows);
  const std::size_t c = sizeArgument(cols);
  mxArray result = mxArray::Matrix(r, c);
  double* out = result.mutableDoubles();
  for (std::size_t i = 0, n = r * c; i < n; ++i) out[i] = mclRandUniform();
  return result;
}
