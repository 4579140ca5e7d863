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
  if (size_ == 0) {
    lo_ = hi_ = v;
  } else {
    lo_ = std::min(lo_, v);
    hi_ = std::max(hi_, v);
  }
  const YType needed = wholeTypeFor(lo_, hi_);
  if (needed <= type_) return;
  auto wider = std::make_unique_for_overwrite<std::byte[]>(capacity_ * bytesOf(needed));
  if (type_ == YType::Int8 && needed == YType::Int16)
    widenInto<std::int8_t, std::int16_t>(data_.get(), size_, wider.get());
  else if (type_ == YType::Int8)
    widenInto<std::int8_t, std::int32_t>(data_.get(), size_, wider.get());
  else
    widenInto<std::int16_t, std::int32_t>(data_.get(), size_, wider.get());
  data_ = std::move(wider);
  type_ = needed;
}

std::unique_ptr<std::byte[]> WholeNumbers::release() {
  size_ = capacity_ = 0;
  lo_ = 1;
  hi_ = 0;
  type_ = YType::Int8;
  return std::move(data_);
}

}  // namespace graphics
