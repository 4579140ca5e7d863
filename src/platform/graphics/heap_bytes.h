// What the memory allocator takes for one request: the bytes asked for, its header word,
// rounded up to its 16-byte granule, at least 32 bytes. Used to count what objects hold.
#pragma once

#include <algorithm>
#include <cstddef>

namespace graphics {

constexpr std::size_t heapBytes(std::size_t requested) {
  if (requested == 0) return 0;  // nothing asked, nothing taken
  return std::max<std::size_t>(32, (requested + 8 + 15) & ~std::size_t{15});
}

}  // namespace graphics
