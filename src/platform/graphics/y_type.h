// The element types a line's y values may be held in, narrowest first, and their sizes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace graphics {

enum class YType : std::uint8_t { Int8, Int16, Int32, Float, Double };

constexpr std::size_t bytesOf(YType type) {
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
constexpr YType wholeTypeFor(double lo, double hi) {
  if (lo >= std::numeric_limits<std::int8_t>::min() && hi <= std::numeric_limits<std::int8_t>::max())
    return YType::Int8;
  if (lo >= std::numeric_limits<std::int16_t>::min() && hi <= std::numeric_limits<std::int16_t>::max())
    return YType::Int16;
  return YType::Int32;
}

}  // namespace graphics
