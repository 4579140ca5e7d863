// Whole numbers written one after another straight into the form a line keeps them in: the
// narrowest of 8-, 16- and 32-bit integers that holds every number so far, widened when a
// number does not fit. A long walk made this way never exists as a row of doubles, which would
// take four to eight times the memory and as much time to fill.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/graphics/y_type.h"

namespace graphics {

class WholeNumbers {
 public:
  // Room for `count` numbers, to be written in order from the first.
  explicit WholeNumbers(std::size_t count);

  // The next number; its magnitude must fit 32 bits.
  void push(std::int64_t value) {
    if (value < lo_ || value > hi_) [[unlikely]]
      include(value);
    switch (type_) {
      case YType::Int8: reinterpret_cast<std::int8_t*>(data_.get())[size_] = static_cast<std::int8_t>(value); break;
      case YType::Int16: reinterpret_cast<std::int16_t*>(data_.get())[size_] = static_cast<std::int16_t>(value); break;
      default: reinterpret_cast<std::int32_t*>(data_.get())[size_] = static_cast<std::int32_t>(value); break;
    }
    ++size_;
  }

  // The next numbers, in order; each must fit 32 bits. Faster than one push at a time.
  void append(std::span<const std::int32_t> values);

  std::size_t size() const { return size_; }
  std::size_t capacity() const { return capacity_; }
  YType type() const { return type_; }
  bool empty() const { return size_ == 0; }
  std::int32_t lo() const { return lo_; }  // of the numbers written; meaningless when empty
  std::int32_t hi() const { return hi_; }
  // The numbers, for their new owner; this is left empty.
  std::unique_ptr<std::byte[]> release();

 private:
  void include(std::int64_t value);  // extends the extent, widening when needed
  template <typename T>
  void copyIn(std::span<const std::int32_t> values);

  std::unique_ptr<std::byte[]> data_;
  std::size_t size_ = 0, capacity_;
  YType type_ = YType::Int8;
  std::int32_t lo_ = 1, hi_ = 0;  // empty until the first number
};

}  // namespace graphics
