#include "allocation_counter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

bool counting = false;
std::size_t asked = 0;
std::size_t live = 0;

// The allocator's block for `p`: what it can hand out, and its header word.
std::size_t blockBytes(void* p) { return malloc_usable_size(p) + sizeof(std::size_t); }

}  // namespace

void* operator new(std::size_t size) {
  if (counting) asked += size;
  if (void* p = std::malloc(size ? size : 1)) {
    live += blockBytes(p);
    return p;
  }
  throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
  if (p) live -= blockBytes(p);
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace allocation_counter {

void setCounting(bool on) { counting = on; }
std::size_t bytesAsked() { return asked; }
void resetBytesAsked() { asked = 0; }
std::size_t liveBlockBytes() { return live; }

}  // namespace allocation_counter
