#include "platform/graphics/line.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/graphics/axes.h"

namespace graphics {
namespace {

// Besides the object itself and its y values, a line costs its parent's pointer to it, its
// slot in the handle table, its three stored appearance values and the allocator's headers.
constexpr std::size_t kBookkeepingBytes = 8 + 8 + 3 * sizeof(std::pair<PropId, mxArray>) + 3 * 16;

LinesHeld held;

bool exactlyFloat(double v) {
  if (std::isnan(v) || std::isinf(v)) return true;
  if (std::abs(v) > std::numeric_limits<float>::max()) return false;  // the cast would overflow
  return static_cast<double>(static_cast<float>(v)) == v;
}

std::size_t sizeOf(YType type) {
  switch (type) {
    case YType::Int8: return 1;
    case YType::Int16: return 2;
    case YType::Int32:
    case YType::Float: return 4;
    case YType::Double: break;
  }
  return 8;
}

// The narrowest whole-number type for values in [lo, hi].
YType wholeTypeFor(double lo, double hi) {
  if (lo >= std::numeric_limits<std::int8_t>::min() && hi <= std::numeric_limits<std::int8_t>::max())
    return YType::Int8;
  if (lo >= std::numeric_limits<std::int16_t>::min() && hi <= std::numeric_limits<std::int16_t>::max())
    return YType::Int16;
  return YType::Int32;
}

template <typename T>
void copyAs(const double* from, std::size_t count, std::byte* to) {
  T* out = reinterpret_cast<T*>(to);
  for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<T>(from[i]);
}

template <typename T>
double readAs(const std::byte* data, std::size_t i) {
  return static_cast<double>(reinterpret_cast<const T*>(data)[i]);
}

mxArray doubleRow(const mxArray& v) {
  if (v.isDouble() && v.rows() == 1) return v;  // shares the caller's data
  mxArray row = mxArray::Matrix(v.isEmpty() ? 0 : 1, v.numel());
  std::copy(v.doubles(), v.doubles() + v.numel(), row.mutableDoubles());
  return row;
}

// The appearance values of the last line made: the lines of one action share them.
struct SharedAppearance {
  LineAppearance appearance;
  mxArray color, lineStyle, marker;
};

const SharedAppearance& sharedAppearance(const LineAppearance& a) {
  static SharedAppearance last;
  if (last.color.isUninitialized() || last.appearance.color != a.color ||
      last.appearance.lineStyle != a.lineStyle || last.appearance.marker != a.marker) {
    last = {a, mxArray::Row({a.color[0], a.color[1], a.color[2]}), mxArray::String(a.lineStyle),
            mxArray::String(a.marker)};
  }
  return last;
}

}  // namespace

Line::Line(double handle) : GraphicsObject(ObjectType::Line, handle) {
  ++held.lines;
  held.bytes += heldBytes();
}

Line::~Line() {
  --held.lines;
  held.positions -= yCount_;
  held.bytes -= heldBytes();
}

std::size_t Line::yBytes() const { return yCount_ * sizeOf(yType_); }

std::size_t Line::heldBytes() const { return sizeof(Line) + kBookkeepingBytes + yBytes(); }

const LinesHeld& Line::allHeld() { return held; }

double Line::heldBytesOfWalk(double positions) {
  const double reach = std::max(positions - 1, 0.0);
  const double elements = static_cast<double>(sizeOf(wholeTypeFor(-reach, reach))) * positions;
  return static_cast<double>(sizeof(Line) + kBookkeepingBytes) + elements;
}

Axes* Line::axes() const {
  return downcast<Axes>(parent());
}

double Line::y(std::size_t i) const {
  switch (yType_) {
    case YType::Int8: return readAs<std::int8_t>(y_.get(), i);
    case YType::Int16: return readAs<std::int16_t>(y_.get(), i);
    case YType::Int32: return readAs<std::int32_t>(y_.get(), i);
    case YType::Float: return readAs<float>(y_.get(), i);
    case YType::Double: break;
  }
  return readAs<double>(y_.get(), i);
}

void Line::setData(const mxArray& x, const mxArray& y) {
  setY(y);
  if (x.isUninitialized())
    xRange_ = {};
  else
    setX(x);
  computeXExtent();
}

void Line::setData(const XRange& x, const mxArray& y) {
  setY(y);
  x_ = mxArray();
  xRange_ = x;
  computeXExtent();
}

void Line::setAppearance(const LineAppearance& a) {
  const SharedAppearance& shared = sharedAppearance(a);
  reserveStoredValues(3);
  store(PropId::Color, shared.color);
  store(PropId::LineStyle, shared.lineStyle);
  store(PropId::Marker, shared.marker);
}

void Line::setX(const mxArray& x) {
  if (x.isDouble()) {
    x_ = x;
  } else {  // logical: a double copy
    x_ = mxArray::Matrix(x.rows(), x.cols());
    std::copy(x.doubles(), x.doubles() + x.numel(), x_.mutableDoubles());
  }
}

// One pass finds the extent and whether every value is a whole number; a second converts.
void Line::setY(const mxArray& y) {
  const double* values = y.doubles();
  const std::size_t count = y.numel();
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  bool whole = true, finite = true;
  for (std::size_t i = 0; i < count; ++i) {
    const double v = values[i];
    if (!std::isfinite(v)) {
      finite = false;
      continue;
    }
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    whole = whole && std::floor(v) == v;
  }

  YType type;
  if (whole && finite && lo >= std::numeric_limits<std::int32_t>::min() &&
      hi <= std::numeric_limits<std::int32_t>::max())
    type = count ? wholeTypeFor(lo, hi) : YType::Int8;
  else if (std::all_of(values, values + count, exactlyFloat))
    type = YType::Float;
  else
    type = YType::Double;

  held.bytes -= heldBytes();
  held.positions -= yCount_;
  y_.reset();  // the old values go before the new ones are made
  yCount_ = 0;
  held.bytes += heldBytes();
  y_ = std::make_unique_for_overwrite<std::byte[]>(count * sizeOf(type));
  held.bytes -= heldBytes();
  yCount_ = count;
  yType_ = type;
  held.bytes += heldBytes();
  held.positions += yCount_;
  switch (type) {
    case YType::Int8: copyAs<std::int8_t>(values, count, y_.get()); break;
    case YType::Int16: copyAs<std::int16_t>(values, count, y_.get()); break;
    case YType::Int32: copyAs<std::int32_t>(values, count, y_.get()); break;
    case YType::Float: copyAs<float>(values, count, y_.get()); break;
    case YType::Double: std::memcpy(y_.get(), values, count * sizeof(double)); break;
  }
  yExtent_ = {};
  if (lo <= hi) yExtent_ = {lo, hi};
}

void Line::computeXExtent() {
  xExtent_ = {};
  const std::size_t n = size();
  if (xIsRange()) {
    if (n > 0) {
      xExtent_.include(xRange_.at(0));
      xExtent_.include(xRange_.at(n - 1));
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) xExtent_.include(x_.doubles()[i]);
  }
  if (n < yCount_) recomputeYExtent();  // x is shorter: only the points drawn count
}

void Line::recomputeYExtent() {
  yExtent_ = {};
  const std::size_t n = size();
  for (std::size_t i = 0; i < n; ++i) yExtent_.include(y(i));
}

mxArray Line::readComputed(const PropertySpec& spec) const {
  switch (spec.id) {
    case PropId::XData: {
      if (!xIsRange()) return doubleRow(x_);
      mxArray row = mxArray::Matrix(yCount_ ? 1 : 0, yCount_);
      for (std::size_t i = 0; i < yCount_; ++i) row.mutableDoubles()[i] = xRange_.at(i);
      return row;
    }
    case PropId::YData: {
      mxArray row = mxArray::Matrix(yCount_ ? 1 : 0, yCount_);
      for (std::size_t i = 0; i < yCount_; ++i) row.mutableDoubles()[i] = y(i);
      return row;
    }
    default: return GraphicsObject::readComputed(spec);
  }
}

void Line::writeComputed(const PropertySpec& spec, const mxArray& value) {
  switch (spec.id) {
    case PropId::XData:
      setX(value);
      computeXExtent();
      recomputeYExtent();
      break;
    case PropId::YData:
      setY(value);
      computeXExtent();
      break;
    default: GraphicsObject::writeComputed(spec, value);
  }
}

void Line::afterWrite(const PropertySpec&) {
  if (Axes* a = axes()) a->linesInvalidated();
}

}  // namespace graphics
