/*
 * Converts between script handle arguments and graphics objects, raising argument errors that name
 * the calling function. objectsOf resolves each handle through findObject; oneObject adds a
 * one-handle check; handleColumn goes back from objects to handles; parseSearchArgs splits
 * findobj-style arguments into start objects and property filters.
 */
#include "platform/graphics/handle_args.h"

#include "platform/array/mxError.h"
#include "platform/graphics/object.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/root.h"

namespace graphics {

// Raises at the first unknown handle, so the result always has one object per element of h, in
// order, duplicates kept.
std::vector<GraphicsObject*> objectsOf(const mxArray& h, const char* function) {
  if (!h.hasNumbers()) mclArgumentError(function, "expected graphics handles");
  std::vector<GraphicsObject*> objects;
  objects.reserve(h.numel());
  for (std::size_t i = 0; i < h.numel(); ++i) {
    GraphicsObject* object = findObject(h.doubles()[i]);
    if (!object) mclArgumentError(function, "invalid or deleted graphics handle");
    objects.push_back(object);
  }
  return objects;
}

GraphicsObject& oneObject(const mxArray& h, const char* function) {
  if (!h.hasNumbers() || !h.isScalar())
    mclArgumentError(function, "expected one graphics handle");
  return *objectsOf(h, function).front();
}

bool isName(const mxArray& v) { return v.isChar() && v.rows() == 1 && v.cols() > 0; }

mxArray handleColumn(const std::vector<GraphicsObject*>& objects) {
  // No objects gives a 0x0 empty, not a 0x1 column.
  if (objects.empty()) return mxArray::Empty();
  mxArray column = mxArray::Matrix(objects.size(), 1);
  for (std::size_t i = 0; i < objects.size(); ++i) column.mutableDoubles()[i] = objects[i]->handle();
  return column;
}

SearchArgs parseSearchArgs(std::span<const mxArray> args, const char* function) {
  SearchArgs search;
  std::size_t next = 0;
  // A numeric first argument names the start objects; otherwise the search starts at the root.
  if (!args.empty() && args[0].hasNumbers()) {
    search.starts = objectsOf(args[0], function);
    next = 1;
  } else {
    search.starts = {&root()};
  }
  // For example ('Tag', 'a', 'Type') leaves three arguments, an odd count, and is refused.
  if ((args.size() - next) % 2 != 0)
    mclArgumentError(function, "expected property name and value pairs");
  for (; next < args.size(); next += 2) {
    if (!isName(args[next]) || args[next + 1].isUninitialized())
      mclArgumentError(function, "expected property name and value pairs");
    search.filters.push_back({args[next].text(), args[next + 1]});
  }
  return search;
}

}  // namespace graphics
