// The universal value of the platform.
//
// Representation (nothing outside mxArray.cpp relies on it):
//   An mxArray is a handle to shared, immutable-while-shared data. Copying an mxArray copies
//   the handle only; the first mutation through a shared handle clones the data (copy on
//   write). A default-constructed mxArray has no data at all: it is the *uninitialised*
//   array, the only one whose class ID is mxUNKNOWN_CLASS (0).
//
//   Data holds the class, the size (rows x cols, always two-dimensional) and one payload:
//     double, logical  -> `numbers` (logical elements are 0.0 or 1.0), column-major
//     char             -> `text`, 16-bit character codes, column-major
//     cell             -> `cells`, column-major
//     struct           -> `fields`, an ordered list of (name, value); structs are 1x1
//
// The three states of a handle in the calling convention:
//   NULL            a `const mxArray*` that is nullptr: an argument that was not supplied
//   uninitialised   an mxArray with classID() == mxUNKNOWN_CLASS: a variable not yet assigned
//   ordinary        anything else
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum mxClassID {
  mxUNKNOWN_CLASS = 0,
  mxCELL_CLASS = 1,
  mxSTRUCT_CLASS = 2,
  mxLOGICAL_CLASS = 3,
  mxCHAR_CLASS = 4,
  mxDOUBLE_CLASS = 6,
};

class mxArray {
 public:
  using Field = std::pair<std::string, mxArray>;

  mxArray() = default;  // the uninitialised array

  // --- Construction -------------------------------------------------------------------
  static mxArray Double(double value);
  static mxArray Matrix(std::size_t rows, std::size_t cols);  // doubles, all zero
  // Doubles not yet set: for a maker that writes every element before anyone reads one
  // (filling a large array with zeros first would only cost a pass over it).
  static mxArray MatrixToFill(std::size_t rows, std::size_t cols);
  static mxArray Row(const std::vector<double>& values);      // 1 x n doubles
  static mxArray Column(const std::vector<double>& values);   // n x 1 doubles
  static mxArray Empty();                                     // 0 x 0 double
  static mxArray Logical(bool value);
  static mxArray LogicalMatrix(std::size_t rows, std::size_t cols);  // all false
  static mxArray String(std::string_view utf8);                // 1 x n char; "" is 0 x 0
  static mxArray String16(std::u16string_view codes);          // 1 x n char; "" is 0 x 0
  static mxArray CharMatrix(std::size_t rows, std::size_t cols);     // all NUL
  static mxArray Cell(std::size_t rows, std::size_t cols);     // every element 0 x 0 double
  static mxArray Struct();                                     // 1 x 1, no fields

  // --- Class and size -----------------------------------------------------------------
  mxClassID classID() const;
  bool isUninitialized() const { return data_ == nullptr; }
  bool isDouble() const { return classID() == mxDOUBLE_CLASS; }
  bool isLogical() const { return classID() == mxLOGICAL_CLASS; }
  bool isChar() const { return classID() == mxCHAR_CLASS; }
  bool isCell() const { return classID() == mxCELL_CLASS; }
  bool isStruct() const { return classID() == mxSTRUCT_CLASS; }
  // Doubles and logicals share one payload of numbers.
  bool hasNumbers() const { return isDouble() || isLogical(); }

  std::size_t rows() const;
  std::size_t cols() const;
  std::size_t numel() const { return rows() * cols(); }
  bool isEmpty() const { return numel() == 0; }
  bool isScalar() const { return numel() == 1; }

  // --- Numbers (double and logical) ---------------------------------------------------
  const double* doubles() const;
  double* mutableDoubles();  // unshares first
  double scalar() const;     // the first element; 0 x 0 has none (asserted)

  // What the maker of a double array knows without a pass over it: every element is a whole
  // number, `lo` the smallest and `hi` the largest. Noted after the last write; forgotten
  // when the array changes (mutableDoubles and the other changes forget it).
  struct WholeRange {
    double lo, hi;
  };
  void noteWholeRange(WholeRange range);
  std::optional<WholeRange> wholeRange() const;

  // --- Text ---------------------------------------------------------------------------
  const char16_t* chars() const;
  char16_t* mutableChars();
  std::u16string text16() const;  // all characters, column-major
  std::string text() const;       // the same as UTF-8

  // Numeric view of any numeric-like array: numbers, or character codes. Used by arithmetic
  // and comparisons, which treat text as its codes.
  double numberAt(std::size_t i) const;

  // --- Cells --------------------------------------------------------------------------
  const mxArray& cellAt(std::size_t i) const;
  mxArray& mutableCellAt(std::size_t i);

  // --- Structs ------------------------------------------------------------------------
  const std::vector<Field>& fields() const;
  const mxArray* findField(std::string_view name) const;  // nullptr if absent
  void setField(std::string_view name, mxArray value);      // replaces or appends

  // --- Shape changes ------------------------------------------------------------------
  // Same class, new size; elements kept in column-major order where they fit, new ones zero.
  void resize(std::size_t rows, std::size_t cols);
  void reshape(std::size_t rows, std::size_t cols);  // same element count (asserted)

  // True when both handles share the very same data (a cheap copy of each other).
  bool sharesDataWith(const mxArray& other) const { return data_ && data_ == other.data_; }

 public:
  struct Data;  // defined in mxArray.cpp only

 private:
  explicit mxArray(std::shared_ptr<Data> data) : data_(std::move(data)) {}
  Data& mutableData();
  const Data& data() const;

  std::shared_ptr<Data> data_;
};

