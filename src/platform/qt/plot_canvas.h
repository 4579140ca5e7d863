// The picture of one axes as the window keeps it between repaints, and as printed pixels.
//
// The parts under the lines (background, grid), the lines, and the parts over them (markers,
// box, ticks, texts) are kept apart, so that when only lines were added since the last picture,
// as during an action, just those are drawn onto what is there: a repaint costs what is new,
// not what the plot holds. Everything is drawn afresh when the view changes: the size, the
// pixel density, the limits, or anything else about the axes or its lines
// (Axes::viewRevision()).
//
// A paint can be given a time to finish by: it then draws the lines in pieces and stops after
// the piece that passes that time, and the next paint goes on from there. During an action the
// window uses that, so that no repaint holds up the action for long, however many lines were
// added since the last one.
//
// A plot of render::kLinesForDensity lines or more is shaded by how many lines pass through
// each pixel (density.h), one layer per line colour, in the order the colours first appear.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/graphics/ticks.h"
#include "platform/render/density.h"

namespace graphics {
class Axes;
class Line;
}  // namespace graphics

namespace qtui {

class PlotCanvas {
 public:
  // The figure's client area (`clientSize` in logical pixels, the picture in device pixels),
  // transparent around the axes. Lines are one device pixel wide, so they stay crisp on a
  // high-density screen. `threads` caps the threads used for the lines; past `drawUntil` no
  // more pieces of lines are drawn.
  using Clock = std::chrono::steady_clock;
  const QImage& paint(const graphics::Axes& axes, QSize clientSize, double devicePixelRatio,
                      int threads, Clock::time_point drawUntil = Clock::time_point::max());

  // How many lines the last paint drew (all of them after a change of view, else the new).
  std::size_t linesDrawnLastTime() const { return drawnLastTime_; }
  // False when the last paint stopped at its time with lines left to draw.
  bool drewAllLines() const { return drewAll_; }
  bool isShadedByDensity() const { return dense_; }
  // The shading of the last paint alone, on a transparent picture of the client area (none
  // when the plot was drawn line by line).
  QImage shadingAlone() const;

 private:
  struct View {
    const graphics::Axes* axes = nullptr;
    std::uint64_t revision = 0;
    QSize size;
    double dpr = 0;
    graphics::Limits x, y;
    bool operator==(const View&) const = default;
  };

  void startAfresh(const graphics::Axes& axes, QSize clientSize, double dpr, bool dense,
                   const QRect& plotBox);
  void drawLines(const std::vector<const graphics::Line*>& lines, int threads);
  void shadeOnto(QImage& image) const;

  View view_;
  QImage under_, lines_, over_, picture_;
  render::PixelBox box_;
  render::PixelMap map_;
  bool dense_ = false;
  std::vector<render::DensityLayer> layers_;
  std::size_t drawn_ = 0;
  const graphics::Line* lastDrawn_ = nullptr;
  std::size_t drawnLastTime_ = 0;
  bool drewAll_ = true;
};

// A one-off picture of the axes, as PlotCanvas paints it.
QImage paintAxes(const graphics::Axes& axes, QSize clientSize, double devicePixelRatio,
                 int threads);

}  // namespace qtui
