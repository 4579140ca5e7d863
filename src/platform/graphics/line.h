// A line: one polyline of points, drawn in its axes.
//
// Data is kept compactly, since a plot may hold many thousands of lines:
//   x  the array given, as given (an mxArray copy shares its data, so the lines of one action
//      that pass the same x row share one row), or nothing at all for the implicit 1..n;
//   y  exactly, as floats when every value is exactly a float (walks are whole numbers),
//      as doubles otherwise.
// XData and YData read back as double rows. The number of points is the shorter of the two.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/object.h"
#include "platform/graphics/ticks.h"

namespace graphics {

class Axes;

// How a line is drawn, as plot sets it up.
struct LineAppearance {
  Rgb color{0, 0, 1};
  std::string lineStyle = "-";
  std::string marker = "none";
};

class Line : public GraphicsObject {
 public:
  explicit Line(double handle);

  // `x` uninitialised means 1..n. Both must be real numeric vectors (checked by the caller).
  void setData(const mxArray& x, const mxArray& y);
  // Stores the appearance without telling anyone: for a line not yet in the tree.
  void setAppearance(const LineAppearance& appearance);

  std::size_t size() const { return std::min(xCount(), yCount()); }
  double x(std::size_t i) const { return x_.isUninitialized() ? double(i + 1) : x_.doubles()[i]; }
  double y(std::size_t i) const { return yIsFloat_ ? double(yFloats_[i]) : yDoubles_[i]; }
  const mxArray& xArray() const { return x_; }  // uninitialised for the implicit 1..n
  bool yIsFloat() const { return yIsFloat_; }
  std::span<const float> yFloats() const { return yFloats_; }
  std::span<const double> yDoubles() const { return yDoubles_; }
  const Extent& xExtent() const { return xExtent_; }
  const Extent& yExtent() const { return yExtent_; }
  Axes* axes() const;

 protected:
  mxArray readComputed(const PropertySpec& spec) const override;
  void writeComputed(const PropertySpec& spec, const mxArray& value) override;
  void afterWrite(const PropertySpec& spec) override;

 private:
  void setX(const mxArray& x);
  void setY(const mxArray& y);
  void computeExtents();
  std::size_t xCount() const { return x_.isUninitialized() ? yCount() : x_.numel(); }
  std::size_t yCount() const { return yIsFloat_ ? yFloats_.size() : yDoubles_.size(); }

  mxArray x_;
  std::vector<float> yFloats_;
  std::vector<double> yDoubles_;
  bool yIsFloat_ = true;
  Extent xExtent_, yExtent_;
};

}  // namespace graphics
