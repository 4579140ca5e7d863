// The table from handles to live objects.
//
// Every object but the root and the figures has a handle made of a serial number plus a fixed
// fraction (registry.cpp). Those are kept in pages of pointers indexed by serial number: eight
// bytes per object and no allocation per object, which matters for plots of a million lines.
// A page is freed when its last object goes; lines made by one action are made together and
// cleared together, so their pages go with them. The root and the figures sit in a small map.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace graphics {

class GraphicsObject;

class HandleTable {
 public:
  // `fraction` is what every serial handle carries after its whole part.
  explicit HandleTable(double fraction) : fraction_(fraction) {}

  void insert(double handle, GraphicsObject* object);
  void erase(double handle);
  GraphicsObject* find(double handle) const;  // nullptr when absent (NaN included)
  std::size_t size() const { return size_; }

 private:
  static constexpr std::size_t kPageSize = 4096;
  struct Page {
    GraphicsObject* slots[kPageSize] = {};
    std::size_t used = 0;
  };

  // The serial number of a serial handle; false for any other number.
  bool serialOf(double handle, std::size_t& serial) const;

  double fraction_;
  std::vector<std::unique_ptr<Page>> pages_;
  std::map<double, GraphicsObject*> others_;
  std::size_t size_ = 0;
};

}  // namespace graphics
