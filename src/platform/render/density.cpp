#include "platform/render/density.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

#include "platform/render/column_spans.h"
#include "platform/render/shared_range_counts.h"

namespace render {
namespace {

// Below this many points one thread is faster than starting a second one and merging.
constexpr std::size_t kPointsWorthASecondThread = 200'000;

// The opacity of a pixel one line passes through: faint, yet clearly there.
constexpr double kFaintest = 0.18;

std::uint32_t blend(std::uint32_t under, std::uint32_t color, std::uint32_t alpha256) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t a = (under >> shift) & 0xff, b = (color >> shift) & 0xff;
    out |= ((a * (256 - alpha256) + b * alpha256) >> 8) << shift;
  }
  return out;
}

std::size_t pixelsIn(const PixelBox& box) {
  return box.empty() ? 0 : static_cast<std::size_t>(box.width()) * static_cast<std::size_t>(box.height());
}

}  // namespace

DensityLayer::DensityLayer(const PixelBox& box, std::uint32_t color)
    : box_(box), color_(color) {
  if (!box.empty()) steps_.assign(pixelsIn(box) + static_cast<std::size_t>(box.width()), 0);
}

std::uint32_t DensityLayer::countAt(int x, int y) const {
  std::int64_t count = 0;
  for (int row = box_.top; row <= y; ++row) count += steps_[indexOf(x, row)];
  if (!pixelCounts_.empty()) count += pixelCounts_[indexOf(x, y)];
  return static_cast<std::uint32_t>(count);
}

void DensityLayer::countPixelByPixel(const PixelMap& map, const LineData& line) {
  if (pixelCounts_.empty()) pixelCounts_.assign(pixelsIn(box_), 0u);
  if (stamps_.empty()) stamps_.assign(pixelsIn(box_), 0u);
  if (nextStamp_ == 0) {  // after four billion lines the stamps start again
    std::fill(stamps_.begin(), stamps_.end(), 0u);
    nextStamp_ = 1;
  }
  const PixelBuffer stamps{stamps_.data(), box_.width(), box_.left, box_.top};
  countPolyline(stamps, pixelCounts_.data(), box_, map, line, nextStamp_++);
}

void DensityLayer::addOnThisThread(const PixelMap& map, std::span<const LineData> lines) {
  const std::vector<LineData> rest = countLinesOnSharedRange(box_, map, lines, pixelCounts_);
  ColumnSpans spans(box_);
  std::int32_t* const steps = steps_.data();
  const std::size_t width = static_cast<std::size_t>(box_.width());
  for (const LineData& line : rest) {
    if (line.count < width) {  // few pixels a column: marking them costs less than two entries
      countPixelByPixel(map, line);
      continue;
    }
    spans.trace(map, line);
    if (!spans.unbroken()) {
      countPixelByPixel(map, line);
      continue;
    }
    spans.forEachColumn([&](int x, int low, int high) {
      const std::size_t top = indexOf(x, low);
      ++steps[top];
      --steps[top + static_cast<std::size_t>(high - low + 1) * width];
    });
  }
}

void DensityLayer::addCountsOf(const DensityLayer& other) {
  for (std::size_t i = 0; i < steps_.size(); ++i) steps_[i] += other.steps_[i];
  if (other.pixelCounts_.empty()) return;
  if (pixelCounts_.empty()) pixelCounts_.assign(pixelsIn(box_), 0u);
  for (std::size_t i = 0; i < pixelCounts_.size(); ++i) pixelCounts_[i] += other.pixelCounts_[i];
}

void DensityLayer::add(const PixelMap& map, std::span<const LineData> lines, int threads) {
  if (box_.empty() || lines.empty()) return;
  sums_.clear();
  std::size_t total = 0;
  for (const LineData& line : lines) total += line.count;
  if (threads < 2 || lines.size() < 2 || total < kPointsWorthASecondThread)
    return addOnThisThread(map, lines);

  DensityLayer other(box_, color_);
  const std::span<const LineData> newer = lines.subspan(lines.size() / 2);
  std::thread worker;
  try {
    worker = std::thread([&] { other.addOnThisThread(map, newer); });
  } catch (const std::system_error&) {
    return addOnThisThread(map, lines);  // no thread to be had: one after another
  }
  addOnThisThread(map, lines.first(lines.size() / 2));
  worker.join();
  addCountsOf(other);
}

// Counts summed over each pixel's 3 x 3 neighbourhood; divided by 3, the pixels a line crosses
// there, one line passing through counts about 1. Walks meet the pixel grid in a regular
// lattice (a step of 0.65 pixels, positions of one parity per step), and the raw counts show
// that lattice as a pattern of stripes and holes instead of the density.
const std::vector<std::uint32_t>& DensityLayer::neighbourhoodSums() const {
  if (!sums_.empty() || box_.empty()) return sums_;
  const auto width = static_cast<std::size_t>(box_.width());
  const auto height = static_cast<std::size_t>(box_.height());
  // Counts row by row (the steps summed down each column, and the lines counted pixel by
  // pixel), each row's sums of three across kept for the sums down.
  std::vector<std::uint32_t> across(width * height), column(width, 0u), counts(width);
  for (std::size_t y = 0; y < height; ++y) {
    const std::int32_t* steps = &steps_[y * width];
    for (std::size_t x = 0; x < width; ++x) column[x] += static_cast<std::uint32_t>(steps[x]);
    counts = column;
    if (!pixelCounts_.empty())
      for (std::size_t x = 0; x < width; ++x) counts[x] += pixelCounts_[y * width + x];
    std::uint32_t* row = &across[y * width];
    for (std::size_t x = 0; x < width; ++x)
      row[x] = counts[x] + (x > 0 ? counts[x - 1] : 0u) + (x + 1 < width ? counts[x + 1] : 0u);
  }
  sums_.assign(width * height, 0u);
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint32_t* mid = &across[y * width];
    std::uint32_t* out = &sums_[y * width];
    for (std::size_t x = 0; x < width; ++x) out[x] = mid[x];
    if (y > 0)
      for (std::size_t x = 0; x < width; ++x) out[x] += mid[x - width];
    if (y + 1 < height)
      for (std::size_t x = 0; x < width; ++x) out[x] += mid[x + width];
  }
  return sums_;
}

float DensityLayer::busiest() const {
  const std::vector<std::uint32_t>& sums = neighbourhoodSums();
  return sums.empty() ? 0 : float(*std::max_element(sums.begin(), sums.end())) / 3;
}

void DensityLayer::shadeOnto(const PixelBuffer& target, float busiest) const {
  if (box_.empty() || !(busiest > 0)) return;
  // The opacity grows with the logarithm of the density: one line's trace is faint but there,
  // the busiest pixel of the plot takes the full colour. Below one line's worth (the edges of
  // a lone line after averaging) it fades out.
  const float top = std::max(busiest, 1.0f);
  const double scale = top > 1 ? (1 - kFaintest) / std::log(double(top)) : 0;
  const std::vector<std::uint32_t>& sums = neighbourhoodSums();
  // A sum takes few values (up to nine times the lines), each worked out once when first met.
  std::vector<std::int16_t> alphaOf(*std::max_element(sums.begin(), sums.end()) + std::size_t{1}, -1);
  const auto alphaFor = [&](std::uint32_t sum) {
    std::int16_t& alpha = alphaOf[sum];
    if (alpha < 0) {
      const double d = sum / 3.0;
      const double opacity = d < 1 ? kFaintest * d : kFaintest + scale * std::log(d);
      alpha = static_cast<std::int16_t>(std::lround(256 * std::min(opacity, 1.0)));
    }
    return static_cast<std::uint32_t>(alpha);
  };
  const auto width = static_cast<std::size_t>(box_.width());
  for (int y = box_.top; y <= box_.bottom; ++y) {
    const std::uint32_t* row = &sums[static_cast<std::size_t>(y - box_.top) * width];
    std::uint32_t* pixels = &target.at(box_.left, y);
    for (std::size_t x = 0; x < width; ++x)
      if (row[x] > 0) pixels[x] = blend(pixels[x], color_, alphaFor(row[x]));
  }
}

}  // namespace render
