/*
 * Fills a byte buffer with whole numbers in the narrowest integer type their range so far allows.
 * push and append track the extent in lo_ and hi_; a value outside it goes through include, which
 * recomputes the type and, when it must widen, copies the numbers written so far into a new buffer
 * of the same capacity. release hands the buffer over and resets to empty, so type(), size(), lo()
 * and hi() must be read before it.
 */
#include "platform/graphics/whole_numbers.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace graphics {
namespace {

template <typename From, typename To>
void widenInto(const std::byte* from, std::size_t count, std::byte* to) {
  std::copy_n(reinterpret_cast<const From*>(from), count, reinterpret_cast<To*>(to));
}

}  // namespace

WholeNumbers::WholeNumbers(std::size_t count)
    : data_(std::make_unique_for_overwrite<std::byte[]>(count)), capacity_(count) {}

void WholeNumbers::include(std::int64_t value) {
  assert(value >= std::numeric_limits<std::int32_t>::min() &&
         value <= std::numeric_limits<std::int32_t>::max());
  const auto v = static_cast<std::int32_t>(value);
  if (lo_ > hi_) {  // the first number
    lo_ = hi_ = v;
  } else {
    lo_ = std::min(lo_, v);
    hi_ = std::max(hi_, v);
  }
  const YType needed = wholeTypeFor(lo_, hi_);
  if (needed <= type_) return;
  auto wider = std::make_unique_for_overwrite<std::byte[]>(capacity_ * bytesOf(needed));
  // Example: after 100, writing 200 needs 16 bits, so the buffer grows to two bytes per number and
  // the 100 is copied over, widened.
  if (type_ == YType::Int8 && needed == YType::Int16)
    widenInto<std::int8_t, std::int16_t>(data_.get(), size_, wider.get());
  else if (type_ == YType::Int8)
    widenInto<std::int8_t, std::int32_t>(data_.get(), size_, wider.get());
  else
    widenInto<std::int16_t, std::int32_t>(data_.get(), size_, wider.get());
  data_ = std::move(wider);
  type_ = needed;
}

template <typename T>
void WholeNumbers::copyIn(std::span<const std::int32_t> values) {
  T* out = reinterpret_cast<T*>(data_.get()) + size_;
  for (std::size_t i = 0; i < values.size(); ++i) out[i] = static_cast<T>(values[i]);
}

void WholeNumbers::append(std::span<const std::int32_t> values) {
  assert(size_ + values.size() <= capacity_);
  if (values.empty()) return;
  // Without branches: a walk's next extreme is a coin toss.
  std::int32_t lowest = values[0], highest = values[0];
  for (const std::int32_t v : values) {
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  // lo_ > hi_ covers an empty buffer, where the first batch must set the extent; there are at most
  // two include calls, so at most two widenings per batch.
  if (lowest < lo_ || lo_ > hi_) include(lowest);
  if (highest > hi_) include(highest);
  switch (type_) {
    case YType::Int8: copyIn<std::int8_t>(values); break;
    case YType::Int16: copyIn<std::int16_t>(values); break;
    default: copyIn<std::int32_t>(values); break;
  }
  size_ += values.size();
}

std::unique_ptr<std::byte[]> WholeNumbers::release() {
  size_ = capacity_ = 0;
  lo_ = 1;
  hi_ = 0;
  type_ = YType::Int8;
  return std::move(data_);
}

}  // namespace graphics
