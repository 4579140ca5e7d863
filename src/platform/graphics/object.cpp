/*
 * Implements the base object's property access. get and set look a name up in the class table,
 * send computed properties to the virtual readComputed and writeComputed, and keep the rest as
 * stored values. A stored value is taken from the object's own list first, then from the shared
 * list, then from the class default. Own values, application data and children live in the Extras
 * part, which is made on first need. Each new own value or application-data entry reports the
 * change in its size to extrasBytesChanged. store, resetToDefaults and the destructor keep the tag
 * index in step.
 */
#include "platform/graphics/object.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/array/mxError.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/heap_bytes.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/tag_index.h"

namespace graphics {

GraphicsObject::GraphicsObject(ObjectType type, double handle) : handle_(handle), type_(type) {}

GraphicsObject::~GraphicsObject() {
  // Only a Tag this object set can be in the index. Its own values are all it reads: at exit
  // the class tables may already be gone when the last objects go.
  if (!extras_) return;
  for (const auto& [id, value] : extras_->values)
    if (id == PropId::Tag) tag_index::retag(*this, value, mxArray());
}

GraphicsObject::Extras& GraphicsObject::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

std::size_t GraphicsObject::extrasBytes() const {
  if (!extras_) return 0;
  // Lists are counted by capacity, not size, since capacity is what the allocator holds. A list
  // never grown has capacity 0, and heapBytes(0) is 0, so it adds nothing.
  return heapBytes(sizeof(Extras)) +
         heapBytes(extras_->children.capacity() * sizeof(extras_->children[0])) +
         heapBytes(extras_->values.capacity() * sizeof(extras_->values[0])) +
         heapBytes(extras_->appData.capacity() * sizeof(extras_->appData[0]));
}

void failedDowncast(const GraphicsObject& object, ObjectType wanted) {
  // Writes to stderr and aborts instead of raising, so no script can catch the error.
  std::fprintf(stderr, "internal error: a %s object was taken for a %s object\n",
               object.className().c_str(), graphics::classInfo(wanted).name.c_str());
  std::abort();
}

Figure* GraphicsObject::figure() {
  // Walks parent links starting from this object, so an object with no figure above it also gives
  // nullptr.
  for (GraphicsObject* o = this; o; o = o->parent_)
    if (Figure* figure = downcast<Figure>(o)) return figure;
  return nullptr;
}

std::vector<GraphicsObject*> GraphicsObject::children() const {
  std::vector<GraphicsObject*> list;
  list.reserve(childCount());
  for (std::size_t i = 0; i < childCount(); ++i) list.push_back(&child(i));
  return list;
}

mxArray GraphicsObject::get(std::string_view name) const { return get(classInfo().lookup(name)); }

void GraphicsObject::set(std::string_view name, const mxArray& value) {
  set(classInfo().lookup(name), value);
}

mxArray GraphicsObject::get(const PropertySpec& spec) const {
  if (spec.computed) return readComputed(spec);
  return stored(spec.id);
}

void GraphicsObject::set(const PropertySpec& spec, const mxArray& value) {
  if (spec.readOnly) raiseReadOnly(classInfo(), spec);
  Normalized normalized = normalizeValue(spec, value);
  if (!normalized.problem.empty()) raiseBadValue(classInfo(), spec, normalized.problem);
  // A computed write never touches the own list, so it leaves no stored value behind.
  if (spec.computed)
    writeComputed(spec, normalized.value);
  else
    store(spec.id, std::move(normalized.value));
  // afterWrite runs before the front end is notified, so a subclass can update what depends on the
  // value (a line tells its axes) first.
  afterWrite(spec);
  notifyPropertyChanged(*this, spec.id);
}

mxArray GraphicsObject::getAll() const {
  mxArray all = mxArray::Struct();
  for (const PropertySpec& spec : classInfo().specs) all.setField(spec.name, get(spec));
  return all;
}

void GraphicsObject::resetToDefaults(std::initializer_list<PropId> keep) {
  // The shared values go; those to keep become the object's own first.
  for (const auto& [id, value] : shared_.list())
    if (std::find(keep.begin(), keep.end(), id) != keep.end()) store(id, stored(id));
  shared_ = SharedValues();
  // Without Extras there are no own values, so clearing the shared list is all that remains to do.
  if (!extras_) return;
  for (const PropertySpec& spec : classInfo().specs) {
    if (spec.readOnly || spec.computed) continue;
    if (std::find(keep.begin(), keep.end(), spec.id) != keep.end()) continue;
    // The Tag leaves the index while its old value can still be read, before that value is erased
    // below.
    if (spec.id == PropId::Tag) tag_index::retag(*this, stored(PropId::Tag), spec.defaultValue);
    // Once the own entry is removed and the shared list is empty, stored falls back to the class
    // default.
    std::erase_if(extras_->values, [&](const auto& entry) { return entry.first == spec.id; });
  }
}

const mxArray& GraphicsObject::stored(PropId id) const {
  if (extras_)
    for (const auto& [key, value] : extras_->values)
      if (key == id) return value;
  if (const mxArray* value = shared_.find(id)) return *value;
  const ClassInfo& info = classInfo();
  // The default comes from the row of the class table that indexOf gives for this id.
  return info.specs[static_cast<std::size_t>(info.indexOf[static_cast<int>(id)])].defaultValue;
}

void GraphicsObject::store(PropId id, mxArray value) {
  // The index is told the current Tag as the old value, whether that Tag is own, shared or the
  // default, before the new value is written.
  if (id == PropId::Tag) tag_index::retag(*this, stored(PropId::Tag), value);
  if (extras_) {
    for (auto& [key, stored] : extras_->values) {
      if (key == id) {
        stored = std::move(value);
        return;
      }
    }
  }
  // The size is measured before and after because emplace may create the part or grow its list.
  // For example, a line's first own value makes the part, so its held bytes rise by
  // heapBytes(sizeof(Extras)) plus the new list block.
  const std::size_t before = extrasBytes();
  extras().values.emplace_back(id, std::move(value));
  extrasBytesChanged(before, extrasBytes());
}

std::string GraphicsObject::text(PropId id) const { return textOf(stored(id)); }

// Read in place: drawing asks every line whether it is visible.
bool GraphicsObject::isOn(PropId id) const {
  const mxArray& value = stored(id);
  // Only a one-row char array that is exactly "on" counts. The comparison is case-sensitive, so
  // "On" or a column does not.
  return value.isChar() && value.rows() == 1 && std::u16string_view(value.chars(), value.numel()) == u"on";
}

double GraphicsObject::number(PropId id) const {
  const mxArray& v = stored(id);
  // A value that is not numeric, or is empty such as [], reads as 0.
  return v.hasNumbers() && !v.isEmpty() ? v.scalar() : 0.0;
}

Rgb GraphicsObject::color(PropId id) const {
  const mxArray& v = stored(id);
  // Anything other than three numbers reads as black.
  if (!v.hasNumbers() || v.numel() != 3) return {0, 0, 0};
  return {v.doubles()[0], v.doubles()[1], v.doubles()[2]};
}

const mxArray* GraphicsObject::appData(std::string_view name) const {
  if (!extras_) return nullptr;
  for (const auto& [key, value] : extras_->appData)
    if (key == name) return &value;
  return nullptr;
}

// An existing name is replaced in place, and a new name is appended, so allAppData lists the names
// in the order they were first set.
void GraphicsObject::setAppData(std::string_view name, mxArray value) {
  if (extras_) {
    for (auto& [key, stored] : extras_->appData) {
      if (key == name) {
        stored = std::move(value);
        return;
      }
    }
  }
  const std::size_t before = extrasBytes();
  extras().appData.emplace_back(std::string(name), std::move(value));
  extrasBytesChanged(before, extrasBytes());
}

bool GraphicsObject::removeAppData(std::string_view name) {
  if (!extras_) return false;
  auto& appData = extras_->appData;
  const auto it = std::find_if(appData.begin(), appData.end(),
                               [&](const auto& entry) { return entry.first == name; });
  if (it == appData.end()) return false;
  // erase keeps the list's capacity, so extrasBytes is unchanged and no size change needs
  // reporting.
  appData.erase(it);
  return true;
}

mxArray GraphicsObject::allAppData() const {
  mxArray all = mxArray::Struct();
  if (extras_)
    for (const auto& [key, value] : extras_->appData) all.setField(key, value);
  return all;
}

mxArray GraphicsObject::readComputed(const PropertySpec& spec) const {
  switch (spec.id) {
    case PropId::Type: return mxArray::String(className());
    case PropId::Parent: return parent_ ? mxArray::Double(parent_->handle()) : mxArray::Empty();
    case PropId::Children: {
      std::vector<double> handles;
      // Hidden handles are skipped. Indexing through child(i) gives the newest first, and when
      // there are none the result is a 0x1 column rather than 0x0.
      for (std::size_t i = 0; i < childCount(); ++i)
        if (isHandleVisible(child(i))) handles.push_back(child(i).handle());
      return handles.empty() ? mxArray::Matrix(0, 1) : mxArray::Column(handles);
    }
    default: break;
  }
  return mxArray::Empty();
}

void GraphicsObject::writeComputed(const PropertySpec& spec, const mxArray& value) {
  if (spec.id == PropId::Parent) {
    // Both an empty value and a handle with no live object raise an error, so this write cannot
    // leave an object without a parent.
    GraphicsObject* newParent = value.isEmpty() ? nullptr : findObject(value.scalar());
    if (!newParent) raiseBadValue(classInfo(), spec, "expected the handle of an existing object");
    reparent(*this, *newParent);
  }
}

}  // namespace graphics
