/*
 * Paints one axes in three kept layers: startAfresh rebuilds the under and over pictures and the
 * data-to-device-pixel map whenever the view differs, drawLines draws the pending lines either
 * onto a copy of the under picture or into per-colour density layers, and paint composes the
 * result with the over picture on top. drawn_ and lastDrawn_ carry how far the line list got from
 * one paint to the next, so a later paint can continue from there. paintAxes uses a fresh canvas
 * for one complete picture.
 */
#include "platform/qt/plot_canvas.h"

#include <QPainter>
#include <algorithm>
#include <new>
#include <optional>

#include "platform/graphics/axes.h"
#include "platform/graphics/line.h"
#include "platform/qt/axes_painter.h"

namespace qtui {
namespace {

// Lines are drawn in pieces of about this many points (a few milliseconds each) when a paint
// has a time to finish by.
constexpr std::size_t kPointsPerPiece = 200'000;

QImage transparentPicture(QSize clientSize, double dpr) {
  // Device pixels are the logical size times the ratio, e.g. 400x300 at 1.5 gives 600x450.
  QImage image((QSizeF(clientSize) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  // An empty size legitimately gives a null image; a null one for a non-empty size means the
  // allocation failed, and it is reported as bad_alloc so callers handle it as lack of memory.
  if (image.isNull() && !clientSize.isEmpty()) throw std::bad_alloc();
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  return image;
}

render::PixelBuffer pixelsOf(QImage& image) {
  // The stride is given in 32-bit pixels: bytesPerLine divided by 4.
  return {reinterpret_cast<std::uint32_t*>(image.bits()), image.bytesPerLine() / 4, 0, 0};
}

// The lines drawn with a pen, oldest first.
std::vector<const graphics::Line*> drawnLinesOf(const PlotLines& plot) {
  std::vector<const graphics::Line*> lines;
  lines.reserve(plot.lines.size());
  for (const graphics::Line* line : plot.lines)
    if (line->text(graphics::PropId::LineStyle) != "none") lines.push_back(line);
  return lines;
}

}  // namespace

void PlotCanvas::startAfresh(const graphics::Axes& axes, QSize clientSize, double dpr, bool dense,
                             const QRect& plotBox) {
  under_ = over_ = lines_ = QImage();  // the old pictures go before the new ones are made
  under_ = transparentPicture(clientSize, dpr);
  over_ = transparentPicture(clientSize, dpr);
  {
    QPainter painter(&under_);
    paintAxesUnderLines(painter, axes, clientSize);
  }
  {
    QPainter painter(&over_);
    paintAxesOverLines(painter, axes, clientSize);
  }
  dense_ = dense;
  // Line by line, the lines go onto a copy of the under picture, so lines_ holds background plus
  // lines; in dense mode lines_ stays null and the layers hold them.
  if (!dense_) lines_ = under_.copy();
  layers_.clear();
  drawn_ = 0;
  lastDrawn_ = nullptr;

  // The lines are drawn straight into the device pixels of the box.
  const QRect deviceBox = toDevicePixels(plotBox, dpr);
  const QRect visible = deviceBox.intersected(under_.rect());
  // Clipped to the picture, with QRect's inclusive right and bottom, so drawing stays inside the
  // buffer.
  box_ = {visible.left(), visible.top(), visible.right(), visible.bottom()};
  const graphics::LinearMap dx =
      graphics::dataToPixel(axes.xLimits(), deviceBox.left(), deviceBox.right());
  const graphics::LinearMap dy =
      graphics::dataToPixel(axes.yLimits(), deviceBox.bottom(), deviceBox.top());
  map_ = {dx.scale, dx.offset, dy.scale, dy.offset};
}

void PlotCanvas::drawLines(const std::vector<const graphics::Line*>& lines, int threads) {
  std::vector<render::LineData> data;
  data.reserve(lines.size());
  for (const graphics::Line* line : lines) data.push_back(lineDataOf(*line));
  if (!dense_) {
    render::drawLines(pixelsOf(lines_), box_, map_, data, threads);
    return;
  }
  // One layer per colour, each fed its lines in their order.
  std::vector<std::vector<render::LineData>> byLayer(layers_.size());
  for (const render::LineData& line : data) {
    const auto it = std::find_if(layers_.begin(), layers_.end(),
                                 [&](const auto& layer) { return layer.color() == line.color; });
    // For a new colour this index equals the old layer count, which is where the layer and its
    // bucket are appended next.
    const auto index = static_cast<std::size_t>(it - layers_.begin());
    if (it == layers_.end()) {
      layers_.emplace_back(box_, line.color);
      byLayer.emplace_back();
    }
    byLayer[index].push_back(line);
  }
  // Layers whose colour got no new lines are given an empty list.
  for (std::size_t i = 0; i < layers_.size(); ++i) layers_[i].add(map_, byLayer[i], threads);
}

void PlotCanvas::shadeOnto(QImage& image) const {
  float busiest = 0;
  // One shared maximum normalises every layer, so shades compare across colours.
  for (const render::DensityLayer& layer : layers_) busiest = std::max(busiest, layer.busiest());
  for (const render::DensityLayer& layer : layers_) layer.shadeOnto(pixelsOf(image), busiest);
}

const QImage& PlotCanvas::paint(const graphics::Axes& axes, QSize clientSize, double devicePixelRatio,
                                int threads, Clock::time_point drawUntil) {
  const double dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  drawnLastTime_ = 0;
  drewAll_ = true;
  const std::optional<PlotLines> plot = plotLinesOf(axes, clientSize);
  // No plot gives a blank picture, and clearing view_ forces the next paint to start afresh.
  if (!plot) {
    view_ = {};
    picture_ = QImage();
    picture_ = transparentPicture(clientSize, dpr);
    return picture_;
  }
  const std::vector<const graphics::Line*> lines = drawnLinesOf(*plot);
  const View view{&axes, axes.viewRevision(), clientSize, dpr, axes.xLimits(), axes.yLimits()};
  const bool dense = lines.size() >= render::kLinesForDensity;

  // Only lines added since the last paint, and none of them with markers (those are painted
  // over the lines), can be drawn onto what is there.
  bool onlyAdded = view == view_ && dense == dense_ && drawn_ <= lines.size() &&
                   (drawn_ == 0 || lines[drawn_ - 1] == lastDrawn_);
  // A new line with markers would need the over picture, which holds markers, redone.
  for (std::size_t i = drawn_; onlyAdded && i < lines.size(); ++i)
    onlyAdded = !hasMarkers(*lines[i]);
  if (!onlyAdded) {
    startAfresh(axes, clientSize, dpr, dense, plot->box);
    view_ = view;
  }

  std::size_t next = drawn_;
  while (next < lines.size()) {
    std::size_t end = next, points = 0;
    // Without a deadline one piece takes all remaining lines; with one, a piece closes once it
    // reaches kPointsPerPiece, and lines are never split, so two lines of 150,000 points make one
    // piece of 300,000.
    while (end < lines.size() && (points < kPointsPerPiece || drawUntil == Clock::time_point::max()))
      points += lines[end++]->size();
    drawLines({lines.begin() + static_cast<std::ptrdiff_t>(next),
               lines.begin() + static_cast<std::ptrdiff_t>(end)},
              threads);
    next = end;
    // Checked after each piece, so every paint draws at least one piece even past its deadline,
    // and repeated paints always progress.
    if (Clock::now() >= drawUntil) break;
  }
  drawnLastTime_ = next - drawn_;
  drawn_ = next;
  drewAll_ = next == lines.size();
  lastDrawn_ = next == 0 ? nullptr : lines[next - 1];

  picture_ = QImage();
  // Copies, so shading and the over picture never alter the kept layers.
  picture_ = dense_ ? under_.copy() : lines_.copy();
  if (dense_) shadeOnto(picture_);
  QPainter painter(&picture_);
  painter.drawImage(QPoint(0, 0), over_);
  return picture_;
}

QImage PlotCanvas::shadingAlone() const {
  if (!dense_) return {};
  // Sized from under_, so it matches the last paint's picture.
  QImage image = transparentPicture(under_.deviceIndependentSize().toSize(), under_.devicePixelRatio());
  shadeOnto(image);
  return image;
}

QImage paintAxes(const graphics::Axes& axes, QSize clientSize, double devicePixelRatio,
                 int threads) {
  PlotCanvas canvas;
  // Returned by value, so the picture outlives the local canvas; with no deadline every line is
  // drawn.
  return canvas.paint(axes, clientSize, devicePixelRatio, threads);
}

}  // namespace qtui
