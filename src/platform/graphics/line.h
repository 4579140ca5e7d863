// A line: one polyline of points, drawn in its axes.
//
// A plot may hold a million lines, so the data is kept compactly:
//   x  either a range, x(i) = (first + i) + offset, held as two numbers (the rows 1:n,
//      (1:n) + 0.2 and (1:n) - 0.2 of the walk models, and the implicit 1..n), or the array
//      given, as given (an mxArray copy shares its data, so lines that pass the same row share
//      it);
//   y  exactly, in the narrowest of 8-, 16- and 32-bit whole numbers, floats and doubles
//      that holds every value (a walk of up to 128 positions takes one byte per position).
// XData and YData read back as double rows. The number of points is the shorter of the two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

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

// x(i) = (first + i) + offset, for i = 0, 1, ...: both additions rounded as doubles, so that
// (1:n) + 0.2 is held exactly.
struct XRange {
  double first = 1;
  double offset = 0;
  double at(std::size_t i) const { return (first + static_cast<double>(i)) + offset; }
};

// What all lines hold together: lines, y values and bytes.
struct LinesHeld {
  std::size_t lines = 0, positions = 0, bytes = 0;
};

// The element types y may be held in, narrowest first.
enum class YType : std::uint8_t { Int8, Int16, Int32, Float, Double };

class Line : public GraphicsObject {
 public:
  explicit Line(double handle);
  ~Line() override;

  // `x` uninitialised means 1..n. Both must be real numeric vectors (checked by the caller).
  void setData(const mxArray& x, const mxArray& y);
  void setData(const XRange& x, const mxArray& y);
  // Stores the appearance without telling anyone: for a line not yet in the tree.
  void setAppearance(const LineAppearance& appearance);

  std::size_t size() const { return xIsRange() ? yCount_ : std::min(x_.numel(), yCount_); }
  double x(std::size_t i) const { return xIsRange() ? xRange_.at(i) : x_.doubles()[i]; }
  double y(std::size_t i) const;
  bool xIsRange() const { return x_.isUninitialized(); }
  const mxArray& xArray() const { return x_; }  // uninitialised when x is a range
  const XRange& xRange() const { return xRange_; }
  YType yType() const { return yType_; }
  const void* yData() const { return y_.get(); }
  const Extent& xExtent() const { return xExtent_; }
  const Extent& yExtent() const { return yExtent_; }
  Axes* axes() const;

  // What this line holds in memory, and what all lines hold together.
  std::size_t heldBytes() const;
  static const LinesHeld& allHeld();
  // What a line of `positions` whole numbers between -(positions - 1) and positions - 1
  // with x as a range will hold: the estimate a run is measured by before it starts.
  static double heldBytesOfWalk(double positions);

 protected:
  mxArray readComputed(const PropertySpec& spec) const override;
  void writeComputed(const PropertySpec& spec, const mxArray& value) override;
  void afterWrite(const PropertySpec& spec) override;

 private:
  void setX(const mxArray& x);
  void setY(const mxArray& y);
  void computeXExtent();
  void recomputeYExtent();
  std::size_t yBytes() const;

  mxArray x_;
  XRange xRange_;
  std::unique_ptr<std::byte[]> y_;
  std::size_t yCount_ = 0;
  YType yType_ = YType::Int8;
  Extent xExtent_, yExtent_;
};

}  // namespace graphics
