// A walk of whole numbers as the simulation makes them, from a small generator of its own, so
// that benchmarks that draw walks do not depend on the simulation's random stream.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/array/mxArray.h"

inline mxArray sampleWalk(std::size_t positions, std::uint64_t& state) {
  mxArray y = mxArray::Matrix(1, positions);
  double* out = y.mutableDoubles();
  double position = 0;
  for (std::size_t i = 0; i < positions; ++i) {
    out[i] = position;
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    position += (state >> 63) ? 1 : -1;
  }
  return y;
}
