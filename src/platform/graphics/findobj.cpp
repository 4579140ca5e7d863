#include "platform/graphics/findobj.h"

#include <unordered_set>

#include "platform/graphics/object.h"
#include "platform/graphics/registry.h"

namespace graphics {
namespace {

bool matches(const GraphicsObject& object, const std::vector<PropertyFilter>& filters) {
  for (const PropertyFilter& filter : filters) {
    const PropertySpec* spec = object.classInfo().find(filter.name);
    if (!spec) return false;
    const Normalized wanted = normalizeValue(*spec, filter.value);
    const mxArray& probe = wanted.problem.empty() ? wanted.value : filter.value;
    if (!sameValue(object.get(*spec), probe)) return false;
  }
  return true;
}

struct Search {
  const std::vector<PropertyFilter>& filters;
  bool includeHidden;
  std::unordered_set<const GraphicsObject*> seen;
  std::vector<GraphicsObject*> found;

  void visit(GraphicsObject& object) {
    if (!seen.insert(&object).second) return;
    if (matches(object, filters)) found.push_back(&object);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      GraphicsObject& child = object.child(i);
      if (includeHidden || isHandleVisible(child)) visit(child);
    }
  }
};

}  // namespace

bool sameValue(const mxArray& a, const mxArray& b) {
  if (a.isUninitialized() || b.isUninitialized()) return false;
  if (a.isChar() || b.isChar()) {
    if (!a.isChar() || !b.isChar()) return false;
    if (a.isEmpty() && b.isEmpty()) return true;
    return a.rows() == b.rows() && a.cols() == b.cols() && a.text16() == b.text16();
  }
  if (a.hasNumbers() && b.hasNumbers()) {
    if (a.rows() != b.rows() || a.cols() != b.cols()) return a.isEmpty() && b.isEmpty();
    for (std::size_t i = 0; i < a.numel(); ++i)
      if (!(a.doubles()[i] == b.doubles()[i])) return false;
    return true;
  }
  if (a.isCell() && b.isCell()) {
    if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
    for (std::size_t i = 0; i < a.numel(); ++i)
      if (!sameValue(a.cellAt(i), b.cellAt(i))) return false;
    return true;
  }
  if (a.isStruct() && b.isStruct()) {
    if (a.fields().size() != b.fields().size()) return false;
    for (const auto& [name, value] : a.fields()) {
      const mxArray* other = b.findField(name);
      if (!other || !sameValue(value, *other)) return false;
    }
    return true;
  }
  return false;
}

std::vector<GraphicsObject*> findObjects(const std::vector<GraphicsObject*>& starts,
                                         const std::vector<PropertyFilter>& filters,
                                         bool includeHidden) {
  Search search{filters, includeHidden, {}, {}};
  for (GraphicsObject* start : starts) search.visit(*start);
  return std::move(search.found);
}

}  // namespace graphics
