/*
 * Maps handles to objects in two stores: a handle that is a whole serial plus the table's fraction
 * goes into pages of slots indexed by that serial, and any other handle goes into an ordered map.
 * serialOf picks the store the same way for insert, erase and find, so a handle is always looked
 * for where it was put. size_ counts the entries in both stores.
 */
#include "platform/graphics/handle_table.h"

#include <cmath>

namespace graphics {

bool HandleTable::serialOf(double handle, std::size_t& serial) const {
  const double whole = handle - fraction_;
  // Exact for every serial a session can reach; the second test rejects near misses.
  if (!(whole >= 0 && whole < 1e12) || std::floor(whole) != whole || whole + fraction_ != handle)
    return false;
  serial = static_cast<std::size_t>(whole);
  return true;
}

void HandleTable::insert(double handle, GraphicsObject* object) {
  std::size_t serial;
  if (!serialOf(handle, serial)) {
    // A handle already in the map keeps its old object and is not counted twice, whereas a serial
    // slot below is overwritten.
    if (others_.emplace(handle, object).second) ++size_;
    return;
  }
  // For example, serial 5000 lands on page 1, slot 904, since a page holds 4096 slots.
  const std::size_t page = serial / kPageSize;
  if (pages_.size() <= page) pages_.resize(page + 1);
  if (!pages_[page]) pages_[page] = std::make_unique<Page>();
  GraphicsObject*& slot = pages_[page]->slots[serial % kPageSize];
  if (!slot) {
    ++pages_[page]->used;
    ++size_;
  }
  slot = object;
}

void HandleTable::erase(double handle) {
  std::size_t serial;
  if (!serialOf(handle, serial)) {
    size_ -= others_.erase(handle);
    return;
  }
  const std::size_t page = serial / kPageSize;
  if (page >= pages_.size() || !pages_[page]) return;
  GraphicsObject*& slot = pages_[page]->slots[serial % kPageSize];
  if (!slot) return;
  slot = nullptr;
  --size_;
  // The page is freed when its last slot empties, so erase and find must allow for null pages
  // anywhere in the list.
  if (--pages_[page]->used == 0) pages_[page].reset();
}

GraphicsObject* HandleTable::find(double handle) const {
  if (std::isnan(handle)) return nullptr;  // a NaN key would match any entry of the map
  std::size_t serial;
  if (!serialOf(handle, serial)) {
    const auto it = others_.find(handle);
    return it == others_.end() ? nullptr : it->second;
  }
  const std::size_t page = serial / kPageSize;
  if (page >= pages_.size() || !pages_[page]) return nullptr;
  return pages_[page]->slots[serial % kPageSize];
}

}  // namespace graphics
