// Property values that many objects hold alike: the lines of one plot call share their
// colour, line style and marker. One immutable list, counted by the objects that use it, so
// that each of a million lines pays a pointer for its appearance instead of three values.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/array/mxArray.h"
#include "platform/graphics/property.h"

namespace graphics {

class SharedValues {
 public:
  using List = std::vector<std::pair<PropId, mxArray>>;

  SharedValues() = default;  // no values
  explicit SharedValues(List values);
  SharedValues(const SharedValues& other) noexcept;
  SharedValues& operator=(const SharedValues& other) noexcept;
  SharedValues(SharedValues&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  SharedValues& operator=(SharedValues&& other) noexcept;
  ~SharedValues() { release(); }

  const mxArray* find(PropId id) const;  // nullptr when the list has no value for `id`
  const List& list() const;

 private:
  struct Block {
    std::size_t users;
    List values;
  };
  void release() noexcept;

  Block* block_ = nullptr;
};

}  // namespace graphics
