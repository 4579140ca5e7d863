#include "platform/graphics/line.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/graphics/axes.h"
#include "platform/graphics/heap_bytes.h"

namespace graphics {
namespace {

// Besides its object and its y values, a line costs its slot in the handle table and its slot
// in its parent's list of children, with as much again for that list's room to grow.
constexpr std::size_t kHandleSlotBytes = 8;
constexpr std::size_t kChildSlotBytes = 2 * 8;
static_assert(sizeof(Line) <= 104, "a line should stay within a 112-byte heap block");

LinesHeld held;

// Keeps the total of what lines hold in step with one line while it changes: what the line
// holds leaves the total at the start and comes back, as it is then, at the end (also when
// the change fails half way, say for want of memory).
class HeldUpdate {
 public:
  explicit HeldUpdate(const Line& line) : line_(line) {
    held.bytes -= line.heldBytes();
    held.positions -= line.yCount();
  }
  ~HeldUpdate() {
    held.bytes += line_.heldBytes();
    held.positions += line_.yCount();
  }
  HeldUpdate(const HeldUpdate&) = delete;
  HeldUpdate& operator=(const HeldUpdate&) = delete;

 private:
  const Line& line_;
};

bool exactlyFloat(double v) {
  if (std::isnan(v) || std::isinf(v)) return true;
  if (std::abs(v) > std::numeric_limits<float>::max()) return false;  // the cast would overflow
  return static_cast<double>(static_cast<float>(v)) == v;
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

// What one pass over y finds: the extent of its finite values and whether every value is a
// finite whole number. A range its maker noted saves the pass.
struct YSummary {
  Extent extent;
  bool whole = true;
};

YSummary summarize(const mxArray& y) {
  YSummary summary;
  if (const auto range = y.wholeRange()) {
    if (!y.isEmpty()) summary.extent = {range->lo, range->hi};
    return summary;
  }
  const double* values = y.doubles();
  double lo = std::numeric_limits<double>::infinity(), hi = -lo;
  bool whole = true, finite = true;
  for (std::size_t i = 0, count = y.numel(); i < count; ++i) {
    const double v = values[i];
    if (!std::isfinite(v)) {
      finite = false;
      continue;
    }
    lo = std::min(lo, v);
    hi = std::max(hi, v);
    whole = whole && std::floor(v) == v;
  }
  if (lo <= hi) summary.extent = {lo, hi};
  summary.whole = whole && finite;
  return summary;
}

// The appearance values of the last line made: the lines of one action share them.
const SharedValues& sharedAppearance(const LineAppearance& a) {
  static LineAppearance last;
  static SharedValues values;
  if (values.list().empty() || last.color != a.color || last.lineStyle != a.lineStyle ||
      last.marker != a.marker) {
    values = SharedValues({{PropId::Color, mxArray::Row({a.color[0], a.color[1], a.color[2]})},
                           {PropId::LineStyle, mxArray::String(a.lineStyle)},
                           {PropId::Marker, mxArray::String(a.marker)}});
    last = a;
  }
  return values;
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

std::size_t Line::yBytes() const { return yCount_ * bytesOf(yType_); }

std::size_t Line::heldBytes() const {
  return heapBytes(sizeof(Line)) + heapBytes(yBytes()) +
         (lineExtras_ ? heapBytes(sizeof(LineExtras)) : 0) + extrasBytes() + kHandleSlotBytes +
         kChildSlotBytes;
}

const LinesHeld& Line::allHeld() { return held; }

double Line::heldBytesOfWalk(double positions) {
  const double reach = std::max(positions - 1, 0.0);
  const double elements =
      static_cast<double>(bytesOf(wholeTypeFor(-reach, reach))) * std::max(positions, 0.0);
  // The y block as the allocator sizes it (beyond any size it could give, its header is noise).
  const double yBlock =
      elements < 0x1p52 ? static_cast<double>(heapBytes(static_cast<std::size_t>(elements))) : elements;
  return static_cast<double>(heapBytes(sizeof(Line)) + kHandleSlotBytes + kChildSlotBytes) + yBlock;
}

void Line::extrasBytesChanged(std::size_t before, std::size_t after) {
  held.bytes = held.bytes - before + after;
}

Axes* Line::axes() const {
  return downcast<Axes>(parent());
}

Line::LineExtras& Line::lineExtras() {
  if (!lineExtras_) {
    HeldUpdate update(*this);
    lineExtras_ = std::make_unique<LineExtras>();
  }
  return *lineExtras_;
}

void Line::dropUnneededLineExtras() {
  if (lineExtras_ && xIsRange() && yIsWhole()) {
    HeldUpdate update(*this);
    lineExtras_.reset();
  }
}

const mxArray& Line::xArray() const {
  static const mxArray none;
  return lineExtras_ ? lineExtras_->x : none;
}

Extent Line::xExtent() const {
  if (!xIsRange()) return lineExtras_->xExtent;
  Extent extent;
  if (const std::size_t n = size(); n > 0) {
    extent.include(xRange_.at(0));
    extent.include(xRange_.at(n - 1));
  }
  return extent;
}

Extent Line::yExtent() const {
  if (!yIsWhole()) return lineExtras_ ? lineExtras_->yExtent : Extent{};
  if (yLo_ > yHi_) return {};
  return {static_cast<double>(yLo_), static_cast<double>(yHi_)};
}

void Line::setYExtent(const Extent& extent) {
  if (!yIsWhole()) {
    lineExtras().yExtent = extent;
    return;
  }
  yLo_ = 1;
  yHi_ = 0;
  if (!extent.empty()) {
    yLo_ = static_cast<std::int32_t>(extent.lo);
    yHi_ = static_cast<std::int32_t>(extent.hi);
  }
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
  if (x.isUninitialized()) {
    if (lineExtras_) lineExtras_->x = mxArray();
    xRange_ = {};
  } else {
    setX(x);
  }
  fitYExtentToSize();
  dropUnneededLineExtras();
}

void Line::setData(const XRange& x, const mxArray& y) {
  setY(y);
  if (lineExtras_) lineExtras_->x = mxArray();
  xRange_ = x;
  fitYExtentToSize();
  dropUnneededLineExtras();
}

void Line::setData(const XRange& x, WholeNumbers&& y) {
  assert(y.size() == y.capacity() && "the numbers are counted as held in full");
  {
    HeldUpdate update(*this);
    y_.reset();
    yCount_ = 0;
    const std::size_t count = y.size();
    const YType type = y.type();
    const Extent extent = y.empty() ? Extent{} : Extent{double(y.lo()), double(y.hi())};
    y_ = y.release();
    yCount_ = count;
    yType_ = type;
    setYExtent(extent);
  }
  if (lineExtras_) lineExtras_->x = mxArray();
  xRange_ = x;
  dropUnneededLineExtras();
}

void Line::setAppearance(const LineAppearance& a) { shareValues(sharedAppearance(a)); }

void Line::setX(const mxArray& x) {
  LineExtras& extras = lineExtras();
  if (x.isDouble()) {
    extras.x = x;
  } else {  // logical: a double copy
    extras.x = mxArray::Matrix(x.rows(), x.cols());
    std::copy(x.doubles(), x.doubles() + x.numel(), extras.x.mutableDoubles());
  }
  extras.xExtent = {};
  const std::size_t n = size();
  for (std::size_t i = 0; i < n; ++i) extras.xExtent.include(extras.x.doubles()[i]);
}

// The extent comes from one pass over the values, or from their maker; a second pass converts.
void Line::setY(const mxArray& y) {
  const double* values = y.doubles();
  const std::size_t count = y.numel();
  const YSummary summary = summarize(y);
  const Extent& extent = summary.extent;

  YType type;
  if (summary.whole && (extent.empty() || (extent.lo >= std::numeric_limits<std::int32_t>::min() &&
                                           extent.hi <= std::numeric_limits<std::int32_t>::max())))
    type = count ? wholeTypeFor(extent.lo, extent.hi) : YType::Int8;
  else if (std::all_of(values, values + count, exactlyFloat))
    type = YType::Float;
  else
    type = YType::Double;

  {
    HeldUpdate update(*this);
    y_.reset();  // the old values go before the new ones are made
    yCount_ = 0;
  }
  {
    HeldUpdate update(*this);
    y_ = std::make_unique_for_overwrite<std::byte[]>(count * bytesOf(type));
    yCount_ = count;
    yType_ = type;
  }
  switch (type) {
    case YType::Int8: copyAs<std::int8_t>(values, count, y_.get()); break;
    case YType::Int16: copyAs<std::int16_t>(values, count, y_.get()); break;
    case YType::Int32: copyAs<std::int32_t>(values, count, y_.get()); break;
    case YType::Float: copyAs<float>(values, count, y_.get()); break;
    case YType::Double: std::memcpy(y_.get(), values, count * sizeof(double)); break;
  }
  setYExtent(extent);
}

// When x is shorter than y, only the points drawn count.
void Line::fitYExtentToSize() {
  const std::size_t n = size();
  if (n >= yCount_) return;
  Extent extent;
  for (std::size_t i = 0; i < n; ++i) extent.include(y(i));
  setYExtent(extent);
}

mxArray Line::readComputed(const PropertySpec& spec) const {
  switch (spec.id) {
    case PropId::XData: {
      if (!xIsRange()) return doubleRow(xArray());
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
    case PropId::XData: {
      setX(value);
      Extent extent;  // all of y again: the old x may have hidden some of it
      for (std::size_t i = 0, n = size(); i < n; ++i) extent.include(y(i));
      setYExtent(extent);
      break;
    }
    case PropId::YData:
      setY(value);
      if (!xIsRange()) setX(lineExtras_->x);  // the x extent covers the points drawn
      fitYExtentToSize();
      break;
    default: GraphicsObject::writeComputed(spec, value); break;
  }
  dropUnneededLineExtras();
}

void Line::afterWrite(const PropertySpec&) {
  if (Axes* a = axes()) a->linesInvalidated();
}

}  // namespace graphics
