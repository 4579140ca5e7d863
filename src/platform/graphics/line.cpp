#include "platform/graphics/line.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/graphics/axes.h"

namespace graphics {
namespace {

bool exactlyFloat(double v) {
  if (std::isnan(v) || std::isinf(v)) return true;
  if (std::abs(v) > std::numeric_limits<float>::max()) return false;  // the cast would overflow
  return static_cast<double>(static_cast<float>(v)) == v;
}

mxArray doubleRow(const mxArray& v) {
  if (v.isDouble() && v.rows() == 1) return v;  // shares the caller's data
  mxArray row = mxArray::Matrix(v.isEmpty() ? 0 : 1, v.numel());
  std::copy(v.doubles(), v.doubles() + v.numel(), row.mutableDoubles());
  return row;
}

}  // namespace

Line::Line(double handle) : GraphicsObject(ObjectType::Line, handle) {}

Axes* Line::axes() const {
  return parent() && parent()->type() == ObjectType::Axes ? static_cast<Axes*>(parent()) : nullptr;
}

void Line::setData(const mxArray& x, const mxArray& y) {
  setY(y);
  setX(x);
  computeExtents();
}

void Line::setAppearance(const LineAppearance& a) {
  store(PropId::Color, mxArray::Row({a.color[0], a.color[1], a.color[2]}));
  store(PropId::LineStyle, mxArray::String(a.lineStyle));
  store(PropId::Marker, mxArray::String(a.marker));
}

void Line::setX(const mxArray& x) {
  if (x.isUninitialized() || x.isDouble()) {
    x_ = x;
  } else {  // logical: a double copy
    x_ = mxArray::Matrix(x.rows(), x.cols());
    std::copy(x.doubles(), x.doubles() + x.numel(), x_.mutableDoubles());
  }
}

void Line::setY(const mxArray& y) {
  const std::span<const double> values(y.doubles(), y.numel());
  yIsFloat_ = std::all_of(values.begin(), values.end(), exactlyFloat);
  if (yIsFloat_) {
    yFloats_.assign(values.begin(), values.end());
    yDoubles_ = {};
  } else {
    yDoubles_.assign(values.begin(), values.end());
    yFloats_ = {};
  }
}

void Line::computeExtents() {
  xExtent_ = {};
  yExtent_ = {};
  const std::size_t n = size();
  for (std::size_t i = 0; i < n; ++i) yExtent_.include(y(i));
  if (x_.isUninitialized()) {
    if (n > 0) xExtent_ = {1.0, static_cast<double>(n)};
  } else {
    for (std::size_t i = 0; i < n; ++i) xExtent_.include(x_.doubles()[i]);
  }
}

mxArray Line::readComputed(const PropertySpec& spec) const {
  switch (spec.id) {
    case PropId::XData: {
      if (!x_.isUninitialized()) return doubleRow(x_);
      mxArray row = mxArray::Matrix(yCount() ? 1 : 0, yCount());
      for (std::size_t i = 0; i < yCount(); ++i) row.mutableDoubles()[i] = double(i + 1);
      return row;
    }
    case PropId::YData: {
      mxArray row = mxArray::Matrix(yCount() ? 1 : 0, yCount());
      for (std::size_t i = 0; i < yCount(); ++i) row.mutableDoubles()[i] = y(i);
      return row;
    }
    default: return GraphicsObject::readComputed(spec);
  }
}

void Line::writeComputed(const PropertySpec& spec, const mxArray& value) {
  switch (spec.id) {
    case PropId::XData:
      setX(value);
      computeExtents();
      break;
    case PropId::YData:
      setY(value);
      computeExtents();
      break;
    default: GraphicsObject::writeComputed(spec, value);
  }
}

void Line::afterWrite(const PropertySpec&) {
  if (Axes* a = axes()) a->linesInvalidated();
}

}  // namespace graphics
