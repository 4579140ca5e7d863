#include "platform/graphics/plot_key.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "platform/array/mxError.h"
#include "platform/graphics/axes.h"
#include "platform/graphics/line.h"
#include "platform/graphics/linespec.h"

namespace graphics {
namespace {

// The strings of a text-or-list value: one per cell, or the one text.
std::vector<std::string> listOf(const mxArray& value) {
  std::vector<std::string> items;
  if (value.isCell()) {
    for (std::size_t i = 0; i < value.numel(); ++i)
      items.push_back(value.cellAt(i).isChar() ? value.cellAt(i).text() : std::string());
  } else if (value.isChar() && !value.isEmpty()) {
    items.push_back(value.text());
  }
  return items;
}

std::optional<LineSpec> specOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    return parseLineSpec(text);
  } catch (const mclError&) {
    return std::nullopt;  // a specification that means nothing matches no line
  }
}

// How a visible line looks, as far as the key cares.
struct Look {
  Rgb color;
  std::string lineStyle, marker;
  bool operator==(const Look&) const = default;
};

// The distinct looks of an axes' visible lines. A plot may hold hundreds of thousands of lines
// of a few looks and is repainted while a run adds to them: the looks are kept per axes, and
// when only lines were added since, only those are looked at.
struct Looks {
  double axes = -1;
  std::uint64_t revision = 0;
  std::size_t lines = 0;
  std::vector<Look> looks;
};

void addLooks(std::vector<Look>& looks, const std::vector<Line*>& lines, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const Line& line = *lines[i];
    if (!line.isOn(PropId::Visible)) continue;
    Look look{line.color(PropId::Color), line.text(PropId::LineStyle), line.text(PropId::Marker)};
    if (std::find(looks.begin(), looks.end(), look) == looks.end()) looks.push_back(std::move(look));
  }
}

const std::vector<Look>& looksOf(const Axes& axes) {
  static Looks cache;
  if (cache.axes == axes.handle() && cache.revision == axes.revision()) return cache.looks;
  const std::vector<Line*> lines = axes.lines();  // newest first
  if (cache.axes != axes.handle() || lines.size() <= cache.lines) {
    cache.looks.clear();
    addLooks(cache.looks, lines, lines.size());
  } else {
    addLooks(cache.looks, lines, lines.size() - cache.lines);
  }
  cache.axes = axes.handle();
  cache.revision = axes.revision();
  cache.lines = lines.size();
  return cache.looks;
}

bool anyLineDrawnWith(const Axes& axes, const LineSpec& spec) {
  for (const Look& look : looksOf(axes))
    if ((!spec.color || look.color == *spec.color) && look.lineStyle == spec.lineStyle &&
        look.marker == spec.marker)
      return true;
  return false;
}

std::string numberText(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

}  // namespace

std::optional<Band> bandShown(const Axes& axes) {
  const mxArray& band = axes.stored(PropId::BandY);
  if (band.numel() != 2 || !std::isfinite(band.doubles()[0]) || !std::isfinite(band.doubles()[1]))
    return std::nullopt;
  Rgb color{0.5, 0.5, 0.5};
  if (const auto spec = specOf(axes.text(PropId::BandStyle))) {
    if (!anyLineDrawnWith(axes, *spec)) return std::nullopt;
    if (spec->color) color = *spec->color;
  }
  return Band{std::min(band.doubles()[0], band.doubles()[1]),
              std::max(band.doubles()[0], band.doubles()[1]), color};
}

std::vector<double> targetLines(const Axes& axes) {
  std::vector<double> values;
  const mxArray& target = axes.stored(PropId::TargetY);
  for (std::size_t i = 0; i < target.numel(); ++i)
    if (std::isfinite(target.doubles()[i])) values.push_back(target.doubles()[i]);
  return values;
}

std::vector<KeyEntry> keyEntries(const Axes& axes) {
  std::vector<KeyEntry> entries;
  const std::vector<std::string> styles = listOf(axes.stored(PropId::KeyStyles));
  const std::vector<std::string> names = listOf(axes.stored(PropId::KeyNames));
  for (std::size_t i = 0; i < styles.size() && i < names.size(); ++i) {
    const auto spec = specOf(styles[i]);
    if (!spec || !anyLineDrawnWith(axes, *spec)) continue;
    entries.push_back({KeyEntry::Kind::Line, spec->color.value_or(Rgb{0, 0, 1}), spec->lineStyle,
                       names[i]});
  }
  if (const auto band = bandShown(axes))
    entries.push_back({KeyEntry::Kind::Band, band->color, "",
                       "Band: " + numberText(band->lo) + " to " + numberText(band->hi)});
  for (double t : targetLines(axes))
    entries.push_back({KeyEntry::Kind::Target, kTargetColor, "-", "Target: " + numberText(t)});
  return entries;
}

}  // namespace graphics
