/*
 * Keeps a map from tag text to the set of objects carrying it; retag moves an object between
 * entries, and objectsTagged looks one up.
 */
#include "platform/graphics/tag_index.h"

#include <string>
#include <unordered_map>

namespace graphics::tag_index {
namespace {

using Index = std::unordered_map<std::u16string, std::unordered_set<GraphicsObject*>>;

// Never destroyed: objects that outlive the program's end still leave it on their way out.
Index& index() {
  static Index* const byTag = new Index;
  return *byTag;
}

}  // namespace

bool holds(const mxArray& tag) {
  return !tag.isUninitialized() && tag.isChar() && tag.rows() == 1 && tag.cols() > 0;
}

void retag(GraphicsObject& object, const mxArray& oldTag, const mxArray& newTag) {
  if (holds(oldTag)) {
    const auto entry = index().find(oldTag.text16());
    if (entry != index().end()) {
      entry->second.erase(&object);
      // An entry is dropped once its last object leaves, so objectsTagged gives nullptr, never an
      // empty set.
      if (entry->second.empty()) index().erase(entry);
    }
  }
  // Giving an object the tag it already has removes it and then puts it back, leaving a single
  // entry.
  if (holds(newTag)) index()[newTag.text16()].insert(&object);
}

const std::unordered_set<GraphicsObject*>* objectsTagged(const mxArray& tag) {
  const auto entry = index().find(tag.text16());
  return entry == index().end() ? nullptr : &entry->second;
}

}  // namespace graphics::tag_index
