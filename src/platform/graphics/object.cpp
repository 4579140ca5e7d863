#include "platform/graphics/object.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/array/mxError.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/tag_index.h"

namespace graphics {

GraphicsObject::GraphicsObject(ObjectType type, double handle)
    : info_(graphics::classInfo(type)), handle_(handle) {}

GraphicsObject::~GraphicsObject() {
  // Only a Tag this object set can be in the index. Its own values are all it reads: at exit
  // the class tables may already be gone when the last objects go.
  for (const auto& [id, value] : values_)
    if (id == PropId::Tag) tag_index::retag(*this, value, mxArray());
}

void failedDowncast(const GraphicsObject& object, ObjectType wanted) {
  std::fprintf(stderr, "internal error: a %s object was taken for a %s object\n",
               object.className().c_str(), graphics::classInfo(wanted).name.c_str());
  std::abort();
}

Figure* GraphicsObject::figure() {
  for (GraphicsObject* o = this; o; o = o->parent_)
    if (Figure* figure = downcast<Figure>(o)) return figure;
  return nullptr;
}

std::vector<GraphicsObject*> GraphicsObject::children() const {
  std::vector<GraphicsObject*> list;
  list.reserve(children_.size());
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) list.push_back(it->get());
  return list;
}

mxArray GraphicsObject::get(std::string_view name) const { return get(info_.lookup(name)); }

void GraphicsObject::set(std::string_view name, const mxArray& value) {
  set(info_.lookup(name), value);
}

mxArray GraphicsObject::get(const PropertySpec& spec) const {
  if (spec.computed) return readComputed(spec);
  return stored(spec.id);
}

void GraphicsObject::set(const PropertySpec& spec, const mxArray& value) {
  if (spec.readOnly) raiseReadOnly(info_, spec);
  Normalized normalized = normalizeValue(spec, value);
  if (!normalized.problem.empty()) raiseBadValue(info_, spec, normalized.problem);
  if (spec.computed)
    writeComputed(spec, normalized.value);
  else
    store(spec.id, std::move(normalized.value));
  afterWrite(spec);
  notifyPropertyChanged(*this, spec.id);
}

mxArray GraphicsObject::getAll() const {
  mxArray all = mxArray::Struct();
  for (const PropertySpec& spec : info_.specs) all.setField(spec.name, get(spec));
  return all;
}

void GraphicsObject::resetToDefaults(std::initializer_list<PropId> keep) {
  for (const PropertySpec& spec : info_.specs) {
    if (spec.readOnly || spec.computed) continue;
    if (std::find(keep.begin(), keep.end(), spec.id) != keep.end()) continue;
    if (spec.id == PropId::Tag) tag_index::retag(*this, stored(PropId::Tag), spec.defaultValue);
    std::erase_if(values_, [&](const auto& entry) { return entry.first == spec.id; });
  }
}

const mxArray& GraphicsObject::stored(PropId id) const {
  for (const auto& [key, value] : values_)
    if (key == id) return value;
  return info_.specs[static_cast<std::size_t>(info_.indexOf[static_cast<int>(id)])].defaultValue;
}

void GraphicsObject::store(PropId id, mxArray value) {
  if (id == PropId::Tag) tag_index::retag(*this, stored(PropId::Tag), value);
  for (auto& [key, stored] : values_) {
    if (key == id) {
      stored = std::move(value);
      return;
    }
  }
  values_.emplace_back(id, std::move(value));
}

std::string GraphicsObject::text(PropId id) const { return textOf(stored(id)); }

double GraphicsObject::number(PropId id) const {
  const mxArray& v = stored(id);
  return v.hasNumbers() && !v.isEmpty() ? v.scalar() : 0.0;
}

Rgb GraphicsObject::color(PropId id) const {
  const mxArray& v = stored(id);
  if (!v.hasNumbers() || v.numel() != 3) return {0, 0, 0};
  return {v.doubles()[0], v.doubles()[1], v.doubles()[2]};
}

const mxArray* GraphicsObject::appData(std::string_view name) const {
  for (const auto& [key, value] : appData_)
    if (key == name) return &value;
  return nullptr;
}

void GraphicsObject::setAppData(std::string_view name, mxArray value) {
  for (auto& [key, stored] : appData_) {
    if (key == name) {
      stored = std::move(value);
      return;
    }
  }
  appData_.emplace_back(std::string(name), std::move(value));
}

bool GraphicsObject::removeAppData(std::string_view name) {
  const auto it = std::find_if(appData_.begin(), appData_.end(),
                               [&](const auto& entry) { return entry.first == name; });
  if (it == appData_.end()) return false;
  appData_.erase(it);
  return true;
}

mxArray GraphicsObject::allAppData() const {
  mxArray all = mxArray::Struct();
  for (const auto& [key, value] : appData_) all.setField(key, value);
  return all;
}

mxArray GraphicsObject::readComputed(const PropertySpec& spec) const {
  switch (spec.id) {
    case PropId::Type: return mxArray::String(info_.name);
    case PropId::Parent: return parent_ ? mxArray::Double(parent_->handle()) : mxArray::Empty();
    case PropId::Children: {
      std::vector<double> handles;
      for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if (isHandleVisible(**it)) handles.push_back((*it)->handle());
      return handles.empty() ? mxArray::Matrix(0, 1) : mxArray::Column(handles);
    }
    default: break;
  }
  return mxArray::Empty();
}

void GraphicsObject::writeComputed(const PropertySpec& spec, const mxArray& value) {
  if (spec.id == PropId::Parent) {
    GraphicsObject* newParent = value.isEmpty() ? nullptr : findObject(value.scalar());
    if (!newParent) raiseBadValue(info_, spec, "expected the handle of an existing object");
    reparent(*this, *newParent);
  }
}

}  // namespace graphics
