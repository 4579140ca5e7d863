#include "platform/render/density.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>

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

}  // namespace

DensityLayer::DensityLayer(const PixelBox& box, std::uint32_t color)
    : box_(box), color_(color) {
  const std::size_t pixels =
      box.empty() ? 0 : static_cast<std::size_t>(box.width()) * static_cast<std::size_t>(box.height());
  counts_.assign(pixels, 0);
  stamps_.assign(pixels, 0);
}

std::uint32_t DensityLayer::countAt(int x, int y) const { return counts_[indexOf(x, y)]; }

void DensityLayer::addOnThisThread(const PixelMap& map, std::span<const LineData> lines) {
  const PixelBuffer stamps{stamps_.data(), box_.width(), box_.left, box_.top};
  for (const LineData& line : lines) {
    if (nextStamp_ == 0) {  // after four billion lines the stamps start again
      std::fill(stamps_.begin(), stamps_.end(), 0u);
      nextStamp_ = 1;
    }
    countPolyline(stamps, counts_.data(), box_, map, line, nextStamp_++);
  }
}

void DensityLayer::add(const PixelMap& map, std::span<const LineData> lines, int threads) {
  if (box_.empty()) return;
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
  for (std::size_t i = 0; i < counts_.size(); ++i) counts_[i] += other.counts_[i];
}

// Counts summed over each pixel's 3 x 3 neighbourhood and divided by 3, the pixels a line
// crosses there, so that one line passing through counts about 1: walks meet the pixel grid in
// a regular lattice (a step of 0.65 pixels, positions of one parity per step), and the raw
// counts show that lattice as a pattern of stripes and holes instead of the density.
std::vector<float> DensityLayer::smoothed() const {
  const int width = box_.width(), height = box_.height();
  std::vector<float> rows(counts_.size()), out(counts_.size());
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* in = &counts_[static_cast<std::size_t>(y) * width];
    float* across = &rows[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x)
      across[x] = float(in[x]) + (x > 0 ? float(in[x - 1]) : 0.f) +
                  (x + 1 < width ? float(in[x + 1]) : 0.f);
  }
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      float sum = rows[row + x];
      if (y > 0) sum += rows[row - width + x];
      if (y + 1 < height) sum += rows[row + width + x];
      out[row + x] = sum / 3;
    }
  }
  return out;
}

float DensityLayer::busiest() const {
  const std::vector<float> density = smoothed();
  return density.empty() ? 0 : *std::max_element(density.begin(), density.end());
}

void DensityLayer::shadeOnto(const PixelBuffer& target, float busiest) const {
  if (box_.empty() || !(busiest > 0)) return;
  // The opacity grows with the logarithm of the density: one line's trace is faint but there,
  // the busiest pixel of the plot takes the full colour. Below one line's worth (the edges of
  // a lone line after averaging) it fades out.
  const float top = std::max(busiest, 1.0f);
  const double scale = top > 1 ? (1 - kFaintest) / std::log(double(top)) : 0;
  const std::vector<float> density = smoothed();
  for (int y = box_.top; y <= box_.bottom; ++y) {
    const float* row = &density[indexOf(box_.left, y)];
    std::uint32_t* pixels = &target.at(box_.left, y);
    for (int x = 0; x < box_.width(); ++x) {
      const double d = row[x];
      if (d <= 0) continue;
      const double opacity = d < 1 ? kFaintest * d : kFaintest + scale * std::log(d);
      pixels[x] = blend(pixels[x], color_, static_cast<std::uint32_t>(std::lround(256 * std::min(opacity, 1.0))));
    }
  }
}

}  // namespace render
