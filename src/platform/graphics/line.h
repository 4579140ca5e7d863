// A line: one polyline of points, drawn in its axes.
//
// A plot may hold a million lines, so a line is kept compact:
//   x  either a range, x(i) = (first + i) + offset, held as two numbers (the rows 1:n,
//      (1:n) + 0.2 and (1:n) - 0.2 of the walk models, and the implicit 1..n), whose extent
//      follows from its ends, or the array given, as given (an mxArray copy shares its data, so
//      lines that pass the same row share it);
//   y  exactly, in the narrowest of 8-, 16- and 32-bit whole numbers, floats and doubles
//      that holds every value (a walk of up to 128 positions takes one byte per position),
//      with its extent as two whole numbers when the values are whole;
//   its colour, line style and marker as values shared with the other lines of its plot call.
// What only some lines need (x as numbers, the extents of numbers that are not whole) is held
// apart, made when needed. XData and YData read back as double rows. The number of points is
// the shorter of the two.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/graphics/object.h"
#include "platform/graphics/ticks.h"
#include "platform/graphics/whole_numbers.h"
#include "platform/graphics/y_type.h"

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


class Line : public GraphicsObject {
 public:
  explicit Line(double handle);
  ~Line() override;

  // `x` uninitialised means 1..n. Both must be real numeric vectors (checked by the caller).
  void setData(const mxArray& x, const mxArray& y);
  void setData(const XRange& x, const mxArray& y);
  // Takes over the numbers as they are held.
  void setData(const XRange& x, WholeNumbers&& y);
  // Stores the appearance without telling anyone: for a line not yet in the tree.
  void setAppearance(const LineAppearance& appearance);

  std::size_t size() const { return xIsRange() ? yCount_ : std::min(xArray().numel(), yCount_); }
  double x(std::size_t i) const { return xIsRange() ? xRange_.at(i) : xArray().doubles()[i]; }
  double y(std::size_t i) const;
  bool xIsRange() const { return !lineExtras_ || lineExtras_->x.isUninitialized(); }
  const mxArray& xArray() const;  // uninitialised when x is a range
  const XRange& xRange() const { return xRange_; }
  std::size_t yCount() const { return yCount_; }  // y values held, drawn or not
  YType yType() const { return yType_; }
  const void* yData() const { return y_.get(); }
  Extent xExtent() const;
  Extent yExtent() const;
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
  void extrasBytesChanged(std::size_t before, std::size_t after) override;

 private:
  // What only some lines need.
  struct LineExtras {
    mxArray x;              // x as numbers; uninitialised when x is a range
    Extent xExtent;         // of x as numbers
    Extent yExtent;         // of y when its values are not whole numbers
  };
  LineExtras& lineExtras();
  void dropUnneededLineExtras();
  bool yIsWhole() const { return yType_ <= YType::Int32; }
  void setYExtent(const Extent& extent);
  void setX(const mxArray& x);
  void setY(const mxArray& y);
  void fitYExtentToSize();
  std::size_t yBytes() const;

  YType yType_ = YType::Int8;  // first: it fits in the base object's spare bytes
  std::int32_t yLo_ = 1, yHi_ = 0;  // the extent of whole-number y; lo > hi when empty
  std::unique_ptr<std::byte[]> y_;
  std::size_t yCount_ = 0;
  XRange xRange_;
  std::unique_ptr<LineExtras> lineExtras_;
};

}  // namespace graphics
