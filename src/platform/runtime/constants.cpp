/*
 * Builds module constants as heap arrays and records each live one in a single process-wide
 * registry that also counts how many were built and freed. The mclInitialize functions make the
 * array and hand it to keep; mxDestroyArray frees only a pointer the registry holds, and otherwise
 * stops the program through mclConstantMisuse, so a second free or a foreign pointer aborts
 * instead of deleting. mclConstant and mclConstantStrings wrap these functions and check element
 * counts against rows times columns before anything is built.
 */
#include "platform/runtime/constants.h"

#include <cstdio>
#include <cstdlib>
#include <unordered_set>
#include <vector>

namespace {

struct Registry {
  std::unordered_set<const mxArray*> live;
  mclConstantStats stats;
};

Registry& registry() {
  // A function-local static is built on first use, so constants made during other static
  // initialisation still find the registry.
  static Registry r;
  return r;
}

mxArray* keep(mxArray value) {
  auto* constant = new mxArray(std::move(value));
  registry().live.insert(constant);
  ++registry().stats.built;
  return constant;
}

}  // namespace

mxArray* mclInitializeString(int length, const char16_t* codes) {
  return keep(mxArray::String16(std::u16string_view(codes, static_cast<std::size_t>(length))));
}

mxArray* mclInitializeString(std::u16string_view text) {
  return mclInitializeString(static_cast<int>(text.size()), text.data());
}

mxArray* mclInitializeDouble(double value) { return keep(mxArray::Double(value)); }

mxArray* mclInitializeDoubleVector(int rows, int cols, const double* values) {
  mxArray a = mxArray::Matrix(static_cast<std::size_t>(rows), static_cast<std::size_t>(cols));
  // As many values are read as the new array has elements; the caller must supply them all.
  for (std::size_t i = 0; i < a.numel(); ++i) a.mutableDoubles()[i] = values[i];
  return keep(std::move(a));
}

mxArray* mclInitializeCharVector(int rows, int cols, const char16_t* codes) {
  mxArray a = mxArray::CharMatrix(static_cast<std::size_t>(rows), static_cast<std::size_t>(cols));
  for (std::size_t i = 0; i < a.numel(); ++i) a.mutableChars()[i] = codes[i];
  return keep(std::move(a));
}

mxArray* mclInitializeCellVector(int rows, int cols, mxArray* const* elements) {
  mxArray a = mxArray::Cell(static_cast<std::size_t>(rows), static_cast<std::size_t>(cols));
  // The element constants are neither taken over nor freed here; they stay live and are freed on
  // their own.
  for (std::size_t i = 0; i < a.numel(); ++i) a.mutableCellAt(i) = *elements[i];
  return keep(std::move(a));
}

void mxDestroyArray(mxArray* constant) {
  // Null is accepted and does nothing, and is not counted as freed.
  if (!constant) return;
  // erase removes the pointer from the registry before delete, so freeing the same constant again
  // finds nothing and aborts.
  if (registry().live.erase(constant) == 0)
    mclConstantMisuse("freeing a module constant that is not live");
  ++registry().stats.freed;
  delete constant;
}

mclConstantStats mclConstantRegistryStats() { return registry().stats; }

bool mclConstantIsLive(const mxArray* constant) { return registry().live.count(constant) != 0; }

void mclConstantMisuse(const char* what) {
  std::fprintf(stderr, "internal error: %s\n", what);
  // abort ends the process at once, without unwinding or running destructors.
  std::abort();
}

mclConstant::mclConstant(double value) : array_(mclInitializeDouble(value)) {}

mclConstant::mclConstant(std::u16string_view text) : array_(mclInitializeString(text)) {}

mclConstant mclConstant::Matrix(int rows, int cols, std::initializer_list<double> values) {
  // A count mismatch aborts here, before the initialiser could read past the end of values.
  if (values.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols))
    mclConstantMisuse("a constant matrix was given the wrong number of values");
  return mclConstant(Built{}, mclInitializeDoubleVector(rows, cols, values.begin()));
}

mclConstant mclConstant::CharMatrix(int rows, int cols, std::u16string_view codes) {
  if (codes.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols))
    mclConstantMisuse("a constant character matrix was given the wrong number of codes");
  return mclConstant(Built{}, mclInitializeCharVector(rows, cols, codes.data()));
}

mclConstant mclConstant::Cell(int rows, int cols,
                              std::initializer_list<const mclConstant*> elements) {
  if (elements.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols))
    mclConstantMisuse("a constant cell was given the wrong number of elements");
  std::vector<mxArray*> arrays;
  for (const mclConstant* element : elements) arrays.push_back(element->array_);
  return mclConstant(Built{}, mclInitializeCellVector(rows, cols, arrays.data()));
}

mclConstant mclConstant::Cell(int rows, int cols, const mclConstantStrings& elements) {
  if (elements.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols))
    mclConstantMisuse("a constant cell was given the wrong number of elements");
  return mclConstant(Built{}, mclInitializeCellVector(rows, cols, elements.data()));
}

namespace {

// Builds one string constant per text, in order; if one cannot be built, frees those already
// built (in reverse) before passing the failure on.
template <class Texts>
void buildStrings(std::vector<mxArray*>& arrays, const Texts& texts) {
  arrays.reserve(texts.size());
  try {
    for (const auto& text : texts) arrays.push_back(mclInitializeString(std::u16string_view(text)));
  } catch (...) {
    // Undoes the strings already built, newest first, so a failed build leaves none of them live
    // before the failure is rethrown.
    for (std::size_t i = arrays.size(); i-- > 0;) mxDestroyArray(arrays[i]);
    throw;
  }
}

}  // namespace

mclConstantStrings::mclConstantStrings(std::initializer_list<std::u16string_view> texts) {
  buildStrings(arrays_, texts);
}

mclConstantStrings::mclConstantStrings(const std::vector<std::u16string>& texts) {
  buildStrings(arrays_, texts);
}

mclConstantStrings::~mclConstantStrings() {
  // The arrays belong to this object and are freed newest first, the reverse of their building.
  for (std::size_t i = arrays_.size(); i-- > 0;) mxDestroyArray(arrays_[i]);
}
