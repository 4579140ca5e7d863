// Structures: isfield, getfield, setfield.
#include "platform/array/fields.h"

#include <string>
#include <vector>

#include "platform/array/mxError.h"
#include "platform/array/mxInternal.h"

using mx_detail::requireValue;

namespace {

std::string fieldName(const mxArray& name, const char* operation) {
  // Checks that the name holds a value and is text, then returns its narrow text. A name that is
  // not text raises an error instead of failing quietly.
  requireValue(name, operation);
  if (!name.isChar()) mclRaise("A field name must be a text.");
  return name.text();
}

}  // namespace

mxArray mlfIsfield(const mxArray& s, const mxArray& name) {
  requireValue(s, "isfield");
  requireValue(name, "isfield");
  if (name.isCell()) {
    // The result has the cell's shape, and an element that is not text gives false: {'a', 5}
    // tested on a structure with field a gives [1 0].
    mxArray result = mxArray::LogicalMatrix(name.rows(), name.cols());
    double* out = result.mutableDoubles();
    for (std::size_t i = 0, n = name.numel(); i < n; ++i) {
      const mxArray& e = name.cellAt(i);
      out[i] = e.isChar() && s.findField(e.text()) != nullptr;
    }
    return result;
  }
  // A name that is not text gives false instead of an error.
  return mxArray::Logical(name.isChar() && s.findField(name.text()) != nullptr);
}

mxArray mlfGetfield(const mxArray& s, const mxArray& name) {
  requireValue(s, "getfield");
  const std::string field = fieldName(name, "getfield");
  if (!s.isStruct()) mclRaise("Attempt to reference field of non-structure array.");
  const mxArray* value = s.findField(field);
  if (!value) mclRaise("Reference to non-existent field '" + field + "'.");
  return *value;
}

mxArray mlfSetfield(const mxArray& s, const mxArray& name, const mxArray& value) {
  requireValue(value, "setfield");
  const std::string field = fieldName(name, "setfield");
  // Only one-row text passing isValidName is accepted, meaning a leading letter, then letters,
  // digits or '_', at most 63 code units. Names such as '2x' or 'a b' raise.
  if (name.rows() != 1 || !mx_detail::isValidName(name.text16()))
    mclRaise("Invalid field name '" + field + "'.");
  mxArray result;
  // An uninitialised s or any empty double starts a fresh structure. In every case the result is a
  // new value and s itself is left as it was.
  if (s.isUninitialized() || (s.isDouble() && s.isEmpty())) {
    result = mxArray::Struct();
  } else if (s.isStruct()) {
    result = s;
  } else {
    mclRaise("Field assignment to a non-structure array object.");
  }
  result.setField(field, value);
  return result;
}
