// Module constants: built once by a module's initialiser, freed once by its terminator.
//
// Every constant is built through these constructors and freed through mxDestroyArray, and
// one registry counts both, so tests can check that each constant was freed exactly once.
//
// A module declares its constants as one table: a struct whose members, each an mclConstant
// (or an mclConstantStrings run), are listed in build order, each with its value:
//
//   struct Constants {
//     mclConstant outputsMessage{mclRuntimeErrorText("getwalk", 1, "outputs", 1)};
//     mclConstant zero{0.0};
//     mclConstant empty = mclConstant::Matrix(0, 0, {});
//   };
//   mclConstantTable<Constants> constants;  // constants.build(), constants->zero, constants.free()
//
// C++ constructs the members of a struct in the order they are declared and destroys them in
// the reverse order, so build() builds the table top to bottom and free() frees it bottom to top.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/array/mxArray.h"

mxArray* mclInitializeString(int length, const char16_t* codes);
mxArray* mclInitializeString(std::u16string_view text);
mxArray* mclInitializeDouble(double value);
mxArray* mclInitializeDoubleVector(int rows, int cols, const double* values);
mxArray* mclInitializeCharVector(int rows, int cols, const char16_t* codes);
// The cell holds its own copies of the elements: each element constant is still freed on its own.
mxArray* mclInitializeCellVector(int rows, int cols, mxArray* const* elements);

// Frees a constant (nullptr is accepted). Freeing one twice, or one the registry never built,
// is a programming error and stops the program with a message.
void mxDestroyArray(mxArray* constant);

struct mclConstantStats {
  std::size_t built = 0;
  std::size_t freed = 0;
  std::size_t live() const { return built - freed; }
};
mclConstantStats mclConstantRegistryStats();
bool mclConstantIsLive(const mxArray* constant);

// Stops the program with an internal error naming what went wrong with a module's constants.
[[noreturn]] void mclConstantMisuse(const char* what);

class mclConstantStrings;

// One module constant: built by its constructor, freed by its destructor. Bodies read it as
// a `const mxArray&` (it converts to one) and never change it.
class mclConstant {
 public:
  explicit mclConstant(double value);            // a real scalar
  explicit mclConstant(std::u16string_view text);  // a 1-by-n string
  // A real matrix, its values in column order (0, 0 and no values: the empty matrix []).
  static mclConstant Matrix(int rows, int cols, std::initializer_list<double> values);
  // A character matrix, its codes in column order (0, 0 and no codes: the empty string '').
  static mclConstant CharMatrix(int rows, int cols, std::u16string_view codes);
  // A cell of constants built before it, in column order; they stay constants of their own.
  static mclConstant Cell(int rows, int cols, std::initializer_list<const mclConstant*> elements);
  static mclConstant Cell(int rows, int cols, const mclConstantStrings& elements);

  ~mclConstant() { mxDestroyArray(array_); }
  mclConstant(const mclConstant&) = delete;
  mclConstant& operator=(const mclConstant&) = delete;

  operator const mxArray&() const { return *array_; }
  const mxArray* get() const { return array_; }

 private:
  struct Built {};
  mclConstant(Built, mxArray* array) : array_(array) {}
  friend class mclConstantStrings;

  mxArray* array_;
};

// A run of string constants, one per text, built in the order given and freed in reverse.
class mclConstantStrings {
 public:
  mclConstantStrings(std::initializer_list<std::u16string_view> texts);
  explicit mclConstantStrings(const std::vector<std::u16string>& texts);
  ~mclConstantStrings();
  mclConstantStrings(const mclConstantStrings&) = delete;
  mclConstantStrings& operator=(const mclConstantStrings&) = delete;

  std::size_t size() const { return arrays_.size(); }
  const mxArray& operator[](std::size_t i) const { return *arrays_[i]; }
  mxArray* const* data() const { return arrays_.data(); }

 private:
  std::vector<mxArray*> arrays_;
};

// The constants of one module: `Table` is the module's struct of constants. The module's
// initialiser calls build(), which builds every member in table order; its terminator calls
// free(), which frees them in reverse. Reading the table while it is not built, or building it
// twice, is a programming error.
template <class Table>
class mclConstantTable {
 public:
  void build() {
    if (table_) mclConstantMisuse("a module's constants were built twice");
    table_ = new Table();
  }
  void free() {
    delete table_;
    table_ = nullptr;
  }
  const Table& operator*() const {
    if (!table_) mclConstantMisuse("a module's constants were read before they were built");
    return *table_;
  }
  const Table* operator->() const { return &**this; }

 private:
  // A plain pointer, not an owning object: nothing is freed at process exit behind the
  // terminators' back (the registry may already be gone by then).
  Table* table_ = nullptr;
};
