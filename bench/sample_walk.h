// Walks of whole numbers as the simulation makes them, from a small generator of its own, so
// that benchmarks that draw walks do not depend on the simulation's random stream; and a plot
// that holds many of them, as after a large run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/array/mxArray.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/registry.h"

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

// A fresh figure whose axes hold `walks` sample walks of `positions`, plotted as the simulation
// plots them (held, over 1..n, in blue).
inline graphics::Axes& plotSampleWalks(long walks, std::size_t positions) {
  graphics::resetGraphics();
  graphics::Figure& figure = graphics::createFigure();
  graphics::Axes& axes = graphics::createAxes(figure);
  mlfHold(mxArray::String("on"));
  std::uint64_t state = 7;
  const mxArray style = mxArray::String("b");
  for (long i = 0; i < walks; ++i) mlfNPlotOnRange(1, 0, sampleWalk(positions, state), style);
  return axes;
}
