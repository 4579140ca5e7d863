#include "platform/graphics/findobj.h"

#include <algorithm>
#include <unordered_set>

#include "platform/graphics/object.h"
#include "platform/graphics/registry.h"

namespace graphics {
namespace {

// The filters as one class of object compares them: each value normalised for that class's
// property once, not once per object (a plot may hold a million lines).
struct ClassFilters {
  const ClassInfo* info;
  bool possible;  // false when the class lacks one of the properties
  std::vector<std::pair<const PropertySpec*, mxArray>> probes;
};

ClassFilters filtersOf(const ClassInfo& info, const std::vector<PropertyFilter>& filters) {
  ClassFilters result{&info, true, {}};
  for (const PropertyFilter& filter : filters) {
    const PropertySpec* spec = info.find(filter.name);
    if (!spec) {
      result.possible = false;
      break;
    }
    Normalized wanted = normalizeValue(*spec, filter.value);
    result.probes.emplace_back(spec, wanted.problem.empty() ? std::move(wanted.value) : filter.value);
  }
  return result;
}

struct Search {
  const std::vector<PropertyFilter>& filters;
  bool includeHidden;
  bool mayMeetTwice;  // several starts may share objects
  std::unordered_set<const GraphicsObject*> seen;
  std::vector<GraphicsObject*> found;
  std::vector<ClassFilters> byClass;

  bool matches(const GraphicsObject& object) {
    auto it = std::find_if(byClass.begin(), byClass.end(),
                           [&](const ClassFilters& f) { return f.info == &object.classInfo(); });
    if (it == byClass.end()) {
      byClass.push_back(filtersOf(object.classInfo(), filters));
      it = byClass.end() - 1;
    }
    if (!it->possible) return false;
    for (const auto& [spec, probe] : it->probes)
      if (!sameValue(object.get(*spec), probe)) return false;
    return true;
  }

  void visit(GraphicsObject& object) {
    if (mayMeetTwice && !seen.insert(&object).second) return;
    if (matches(object)) found.push_back(&object);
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
  Search search{filters, includeHidden, starts.size() > 1, {}, {}, {}};
  for (GraphicsObject* start : starts) search.visit(*start);
  return std::move(search.found);
}

}  // namespace graphics
