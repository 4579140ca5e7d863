// Searching the tree by property values.
#pragma once

#include <string>
#include <vector>

#include "platform/array/mxArray.h"

namespace graphics {

class GraphicsObject;

struct PropertyFilter {
  std::string name;
  mxArray value;
};

// Depth-first from each start object in turn: an object before its children, children
// newest first; each object at most once. An object matches when it has every filtered
// property with an equal value (enumerations and colours compare in their stored form, so
// 'ON' finds "on" and 'r' finds [1 0 0]); objects without the property do not match.
// Unless `includeHidden`, objects whose handles are hidden (HandleVisibility) are skipped
// together with everything under them; the start objects themselves are always searched.
std::vector<GraphicsObject*> findObjects(const std::vector<GraphicsObject*>& starts,
                                         const std::vector<PropertyFilter>& filters,
                                         bool includeHidden);

// Whether two values are equal in class group, shape and contents (empty texts are equal).
bool sameValue(const mxArray& a, const mxArray& b);

}  // namespace graphics
