// Counts what this test program takes from the heap, for tests of memory use: the bytes asked
// for while counting() is on, and the heap blocks alive at any time, as the allocator sizes them.
#pragma once

#include <cstddef>

namespace allocation_counter {

void setCounting(bool on);
std::size_t bytesAsked();      // since the last reset, while counting
void resetBytesAsked();
std::size_t liveBlockBytes();  // the blocks alive now, headers included

}  // namespace allocation_counter
