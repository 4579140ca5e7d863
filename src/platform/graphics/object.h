// The base of every graphics object: its handle, its place in the tree, its property values
// and its application data.
//
// Parents own their children. Children are kept oldest first internally and shown newest
// first, as scripts expect. A plot may hold a million lines, so an object is kept small: it
// holds only the property values set since its creation; values it shares with others (a
// line's appearance) are one shared list; children, own values and application data, which
// most lines never have, live in a part made on first need. Objects are created and deleted
// only through registry.h, which keeps the one handle table: a deleted object is simply no
// longer a handle.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/array/mxArray.h"
#include "platform/graphics/color.h"
#include "platform/graphics/property.h"
#include "platform/graphics/shared_values.h"

namespace graphics {

class Axes;
class Figure;
class Line;
class Root;
class UiControl;

class GraphicsObject {
 public:
  GraphicsObject(const GraphicsObject&) = delete;
  GraphicsObject& operator=(const GraphicsObject&) = delete;
  virtual ~GraphicsObject();

  ObjectType type() const { return type_; }
  const ClassInfo& classInfo() const { return graphics::classInfo(type_); }
  const std::string& className() const { return classInfo().name; }
  double handle() const { return handle_; }
  GraphicsObject* parent() const { return parent_; }
  // The figure this object belongs to (itself for a figure); nullptr for the root.
  Figure* figure();

  // Children, newest first.
  std::size_t childCount() const { return extras_ ? extras_->children.size() : 0; }
  GraphicsObject& child(std::size_t newestFirstIndex) const {
    return *extras_->children[extras_->children.size() - 1 - newestFirstIndex];
  }
  std::vector<GraphicsObject*> children() const;
  // Grows with every attachment to a parent, so siblings compare by it in the order above.
  std::uint64_t attachOrder() const { return attachOrder_; }

  // --- Properties as scripts see them (names in any case) -----------------------------
  mxArray get(std::string_view name) const;
  void set(std::string_view name, const mxArray& value);
  mxArray get(const PropertySpec& spec) const;
  void set(const PropertySpec& spec, const mxArray& value);
  // A 1x1 struct of every property, in table order.
  mxArray getAll() const;
  // Puts every writable, stored property except those in `keep` back to its default.
  void resetToDefaults(std::initializer_list<PropId> keep);

  // --- Stored values, for the C++ side ------------------------------------------------
  const mxArray& stored(PropId id) const;
  std::string text(PropId id) const;
  bool isOn(PropId id) const;
  double number(PropId id) const;
  Rgb color(PropId id) const;  // black for "none"

  // --- Application data ----------------------------------------------------------------
  const mxArray* appData(std::string_view name) const;  // nullptr when absent
  void setAppData(std::string_view name, mxArray value);
  bool removeAppData(std::string_view name);
  mxArray allAppData() const;  // a struct, one field per name

 protected:
  GraphicsObject(ObjectType type, double handle);

  // Computed properties (spec.computed): subclasses answer theirs and pass the rest on.
  virtual mxArray readComputed(const PropertySpec& spec) const;
  virtual void writeComputed(const PropertySpec& spec, const mxArray& value);
  // After any successful write, before the front end hears of it.
  virtual void afterWrite(const PropertySpec&) {}

  void store(PropId id, mxArray value);
  // Values this object holds alike with others, read where it has none of its own. They
  // must not include a Tag (the tag index follows only values the object stores itself).
  void shareValues(SharedValues values) { shared_ = std::move(values); }
  // What the part made on first need takes, its lists included (not the values' own data),
  // and the hook that hears when that changes.
  std::size_t extrasBytes() const;
  virtual void extrasBytesChanged(std::size_t /*before*/, std::size_t /*after*/) {}

 private:
  friend class ObjectTree;

  struct Extras {
    std::vector<std::unique_ptr<GraphicsObject>> children;  // oldest first
    std::vector<std::pair<PropId, mxArray>> values;         // only those set since creation
    std::vector<std::pair<std::string, mxArray>> appData;
  };
  Extras& extras();

  double handle_;
  GraphicsObject* parent_ = nullptr;
  std::uint64_t attachOrder_ = 0;
  SharedValues shared_;
  std::unique_ptr<Extras> extras_;
  ObjectType type_;
};

// The class of object each C++ class stands for (used by downcast).
template <typename T> struct ObjectTypeOf;
template <> struct ObjectTypeOf<Root> { static constexpr ObjectType value = ObjectType::Root; };
template <> struct ObjectTypeOf<Figure> { static constexpr ObjectType value = ObjectType::Figure; };
template <> struct ObjectTypeOf<Axes> { static constexpr ObjectType value = ObjectType::Axes; };
template <> struct ObjectTypeOf<Line> { static constexpr ObjectType value = ObjectType::Line; };
template <> struct ObjectTypeOf<UiControl> { static constexpr ObjectType value = ObjectType::UiControl; };

// Stops the program: `object` was taken for a class it is not (a bug of the caller).
[[noreturn]] void failedDowncast(const GraphicsObject& object, ObjectType wanted);

// The object as a T (Root, Figure, Axes, Line, UiControl), checked by its type(): the pointer
// forms give nullptr when it is something else (or nullptr itself); the reference forms are for
// an object known to be a T and stop the program when it is not. Include T's header to use them.
template <typename T>
T* downcast(GraphicsObject* object) {
  return object && object->type() == ObjectTypeOf<T>::value ? static_cast<T*>(object) : nullptr;
}
template <typename T>
const T* downcast(const GraphicsObject* object) {
  return object && object->type() == ObjectTypeOf<T>::value ? static_cast<const T*>(object)
                                                            : nullptr;
}
template <typename T>
T& downcast(GraphicsObject& object) {
  if (object.type() != ObjectTypeOf<T>::value) failedDowncast(object, ObjectTypeOf<T>::value);
  return static_cast<T&>(object);
}
template <typename T>
const T& downcast(const GraphicsObject& object) {
  if (object.type() != ObjectTypeOf<T>::value) failedDowncast(object, ObjectTypeOf<T>::value);
  return static_cast<const T&>(object);
}

}  // namespace graphics
