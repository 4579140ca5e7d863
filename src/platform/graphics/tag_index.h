// Objects by their Tag, so that findobj('Tag', t) reaches its few objects without walking a
// tree that may hold a million lines. GraphicsObject keeps it in step: whenever a Tag is stored
// and when an object goes. Only tags that are one non-empty row of text are kept, which is
// every tag a layout or a script gives; a search for any other value walks the tree.
#pragma once

#include <unordered_set>

#include "platform/array/mxArray.h"

namespace graphics {

class GraphicsObject;

namespace tag_index {

// Whether objects with this Tag value are kept in the index.
bool holds(const mxArray& tag);
// Moves `object` from the entry of its old Tag to that of its new one.
void retag(GraphicsObject& object, const mxArray& oldTag, const mxArray& newTag);
// The live objects whose Tag equals `tag` (for which holds() is true); nullptr when none.
const std::unordered_set<GraphicsObject*>* objectsTagged(const mxArray& tag);

}  // namespace tag_index
}  // namespace graphics
