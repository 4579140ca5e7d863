// Axes: a plotting area inside a figure, holding lines.
//
// Limits and ticks are automatic until set: automatic limits fit every line's finite data
// with ends rounded outward to whole tick steps (ticks.h). The union of the lines' data
// extents is kept up to date as lines are added, so adding a line costs O(its points) and
// never O(lines); removing lines marks it for one recomputation on the next read.
//
// revision() changes whenever anything drawn in the axes may look different: lines added,
// removed or changed, limits, ticks, any axes property, or the axes' size (including the
// figure being resized). The front end caches its rendering on it. viewRevision() changes with
// all of these except lines added: while it stays, the lines drawn before are still right and
// only the new ones need drawing (unless automatic limits moved).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/positioned.h"
#include "platform/graphics/ticks.h"

namespace graphics {

class Line;

class Axes : public PositionedObject {
 public:
  explicit Axes(double handle);

  std::uint64_t revision() const { return revision_; }
  std::uint64_t viewRevision() const { return viewRevision_; }
  Limits xLimits() const;
  Limits yLimits() const;
  std::vector<double> xTicks() const;
  std::vector<double> yTicks() const;
  Extent xDataExtent() const;
  Extent yDataExtent() const;
  bool holdOn() const;
  std::vector<Line*> lines() const;  // newest first

  // Both limits back to automatic.
  void setAutoLimits();
  // The colour for the next line drawn without one: the ColorOrder rows in turn.
  Rgb nextLineColor();
  void resetColorCycle() { colorIndex_ = 0; }

  // Bookkeeping called by the model.
  void lineAdded(const Line& line);  // after the line is in the tree
  void linesInvalidated();           // a line was removed or its data changed
  void sizeChanged();                // the figure was resized

 protected:
  PixelSize referenceSize() const override;
  void positionChanged() override { sizeChanged(); }
  mxArray readComputed(const PropertySpec& spec) const override;
  void writeComputed(const PropertySpec& spec, const mxArray& value) override;
  void afterWrite(const PropertySpec& spec) override;

 private:
  void refreshExtents() const;
  bool autoMode(PropId mode) const { return text(mode) == "auto"; }
  void changed();  // bump the revision and tell the front end

  Limits xManual_, yManual_;
  std::vector<double> xTicksManual_, yTicksManual_;
  mutable Extent xExtent_, yExtent_;
  mutable bool extentsStale_ = false;
  std::uint64_t revision_;
  std::uint64_t viewRevision_;
  std::size_t colorIndex_ = 0;
};

}  // namespace graphics
