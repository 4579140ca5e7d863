#include "platform/graphics/findobj.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "platform/graphics/object.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/tag_index.h"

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

// The objects from just below `start` down to `object`, or nothing when `object` is not under
// `start` or the search would not reach it (a hidden handle on the way, unless included).
// `object` == `start` gives an empty chain with `reached` set.
struct Chain {
  bool reached = false;
  std::vector<const GraphicsObject*> objects;  // from the top down
};

Chain chainTo(const GraphicsObject& object, const GraphicsObject& start, bool includeHidden) {
  Chain chain;
  for (const GraphicsObject* o = &object; o != &start; o = o->parent()) {
    if (!o || (!includeHidden && !isHandleVisible(*o))) return chain;
    chain.objects.push_back(o);
  }
  std::reverse(chain.objects.begin(), chain.objects.end());
  chain.reached = true;
  return chain;
}

// Whether the depth-first search meets the end of `a` before that of `b`: an object before
// everything under it, newer siblings before older ones.
bool searchedBefore(const Chain& a, const Chain& b) {
  for (std::size_t i = 0;; ++i) {
    if (i == b.objects.size()) return false;  // b is a, or lies above it
    if (i == a.objects.size()) return true;
    if (a.objects[i] != b.objects[i]) return a.objects[i]->attachOrder() > b.objects[i]->attachOrder();
  }
}

// The Tag a search for `filters` asks for, when the tag index can answer it: one filter,
// on Tag, for a value the index keeps.
std::optional<mxArray> indexedTag(const std::vector<PropertyFilter>& filters) {
  if (filters.size() != 1) return std::nullopt;
  const PropertySpec* spec = classInfo(ObjectType::Root).find(filters.front().name);
  if (!spec || spec->id != PropId::Tag) return std::nullopt;
  Normalized wanted = normalizeValue(*spec, filters.front().value);
  mxArray probe = wanted.problem.empty() ? std::move(wanted.value) : filters.front().value;
  if (!tag_index::holds(probe)) return std::nullopt;
  return probe;
}

// The same result as a Search from `start`, from the objects that bear the tag.
std::vector<GraphicsObject*> findTagged(const mxArray& tag, const GraphicsObject& start,
                                        bool includeHidden) {
  const std::unordered_set<GraphicsObject*>* tagged = tag_index::objectsTagged(tag);
  if (!tagged) return {};
  std::vector<std::pair<Chain, GraphicsObject*>> found;
  for (GraphicsObject* object : *tagged)
    if (Chain chain = chainTo(*object, start, includeHidden); chain.reached)
      found.emplace_back(std::move(chain), object);
  std::sort(found.begin(), found.end(),
            [](const auto& a, const auto& b) { return searchedBefore(a.first, b.first); });
  std::vector<GraphicsObject*> objects;
  objects.reserve(found.size());
  for (const auto& entry : found) objects.push_back(entry.second);
  return objects;
}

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
  if (starts.size() == 1)
    if (const std::optional<mxArray> tag = indexedTag(filters))
      return findTagged(*tag, *starts.front(), includeHidden);
  Search search{filters, includeHidden, starts.size() > 1, {}, {}, {}};
  for (GraphicsObject* start : starts) search.visit(*start);
  return std::move(search.found);
}

}  // namespace graphics
