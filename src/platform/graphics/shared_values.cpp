/*
 * A shared, immutable property list counted by reference: each copy adds a user to the same block,
 * and the last SharedValues to release it deletes the block with its values.
 */
#include "platform/graphics/shared_values.h"

namespace graphics {

SharedValues::SharedValues(List values) : block_(new Block{1, std::move(values)}) {}

SharedValues::SharedValues(const SharedValues& other) noexcept : block_(other.block_) {
  if (block_) ++block_->users;
}

SharedValues& SharedValues::operator=(const SharedValues& other) noexcept {
  if (other.block_) ++other.block_->users;  // first: other may be this
  release();
  block_ = other.block_;
  return *this;
}

SharedValues& SharedValues::operator=(SharedValues&& other) noexcept {
  if (this != &other) {
    release();
    // The moved-from object is left without a block, so its destructor releases nothing.
    block_ = std::exchange(other.block_, nullptr);
  }
  return *this;
}

void SharedValues::release() noexcept {
  if (block_ && --block_->users == 0) delete block_;
  block_ = nullptr;
}

const mxArray* SharedValues::find(PropId id) const {
  if (!block_) return nullptr;
  for (const auto& [key, value] : block_->values)
    if (key == id) return &value;
  return nullptr;
}

const SharedValues::List& SharedValues::list() const {
  // A holder with no block answers with this static empty list.
  static const List none;
  return block_ ? block_->values : none;
}

}  // namespace graphics
