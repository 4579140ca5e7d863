/*
 * Each array is a shared handle to a Data record, and mutation goes through mutableData, which
 * clones shared data first (copy on write) and drops the noted whole-number range. Every sized
 * maker and resize pass through checkedCount before allocating, which refuses requests larger than
 * the machine's physical memory. Allocation failures inside the makers are turned into the
 * platform's out-of-memory error by allocate. Accessors on an uninitialised handle report class
 * mxUNKNOWN_CLASS and size 0x0, while payload access asserts that data exists.
 */
#include "platform/array/mxArray.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <new>
#include <type_traits>

#include <unistd.h>

#include "platform/array/mxError.h"
#include "platform/array/mxText.h"

namespace {

// Leaves new elements as they come when none is given (vector::resize(n)), so that an array
// about to be filled is not zeroed first; every other way of making elements sets them.
template <typename T>
struct UnsetAllocator : std::allocator<T> {
  // std::allocator's own rebind would give a plain std::allocator for other element types, losing
  // the unset construct; this keeps the rebound type an UnsetAllocator.
  template <typename U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };
  UnsetAllocator() = default;
  template <typename U>
  UnsetAllocator(const UnsetAllocator<U>&) noexcept {}
  // Called with no arguments by resize(n): `new U` default-initialises, so a double is left with
  // no value rather than zeroed.
  template <typename U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

}  // namespace

// Only the payload matching classID is filled; the other members stay empty.
struct mxArray::Data {
  mxClassID classID = mxDOUBLE_CLASS;
  std::size_t rows = 0;
  std::size_t cols = 0;
  std::vector<double, UnsetAllocator<double>> numbers;
  std::optional<WholeRange> wholeRange;  // see noteWholeRange
  std::u16string text;
  std::vector<mxArray> cells;
  std::vector<Field> fields;
};

namespace {

// Largest element count we will even try to allocate: beyond this the request cannot be met
// on any machine, and asking the allocator would only abort under some runtimes.
constexpr double kMaxBytes = 1ull << 46;  // 64 TiB

// The machine's physical memory. An array larger than this would be filled (its elements are
// zeroed at once) past what the machine holds: with memory overcommit the allocation itself
// succeeds and the process is then killed, so such requests are refused up front.
double physicalBytes() {
  // Computed once on first call and then reused; if sysconf reports nothing usable, kMaxBytes is
  // the limit instead.
  static const double bytes = [] {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return kMaxBytes;
    // For example, 4194304 pages of 4096 bytes gives 16 GiB, which is below kMaxBytes and so
    // becomes the limit.
    return std::min(kMaxBytes, static_cast<double>(pages) * static_cast<double>(pageSize));
  }();
  return bytes;
}

// Checks rows x cols of `elementBytes` each and raises the out-of-memory error when the
// request is beyond reach; returns the element count.
std::size_t checkedCount(std::size_t rows, std::size_t cols, std::size_t elementBytes) {
  // The product is taken in double so that it cannot wrap: rows = cols = 2^33 with 8-byte elements
  // gives 2^69 bytes, which is refused, although rows * cols in size_t would overflow.
  const double bytes = static_cast<double>(rows) * static_cast<double>(cols) *
                       static_cast<double>(elementBytes);
  if (bytes > physicalBytes()) mclRaiseOutOfMemory(bytes);
  return rows * cols;
}

// Runs fill on fresh Data and maps bad_alloc or length_error from the vectors into the
// out-of-memory error, reporting bytesForMessage.
template <typename Fill>
std::shared_ptr<mxArray::Data> allocate(Fill&& fill, double bytesForMessage) {
  try {
    auto data = std::make_shared<mxArray::Data>();
    fill(*data);
    return data;
  } catch (const std::bad_alloc&) {
    mclRaiseOutOfMemory(bytesForMessage);
  } catch (const std::length_error&) {
    mclRaiseOutOfMemory(bytesForMessage);
  }
}

}  // namespace

// --- Construction -------------------------------------------------------------------------

mxArray mxArray::Double(double value) {
  // A single element needs no size check.
  auto data = std::make_shared<Data>();
  data->rows = data->cols = 1;
  data->numbers.assign(1, value);
  return mxArray(std::move(data));
}

mxArray mxArray::Matrix(std::size_t rows, std::size_t cols) {
  const std::size_t count = checkedCount(rows, cols, sizeof(double));
  return mxArray(allocate(
      [&](Data& d) {
        d.rows = rows;
        d.cols = cols;
        d.numbers.assign(count, 0.0);
      },
      static_cast<double>(count) * sizeof(double)));
}

mxArray mxArray::MatrixToFill(std::size_t rows, std::size_t cols) {
  const std::size_t count = checkedCount(rows, cols, sizeof(double));
  return mxArray(allocate(
      [&](Data& d) {
        d.rows = rows;
        d.cols = cols;
        // resize(n) goes through UnsetAllocator::construct with no value, so the elements are not
        // set here.
        d.numbers.resize(count);
      },
      static_cast<double>(count) * sizeof(double)));
}

mxArray mxArray::Row(const std::vector<double>& values) {
  mxArray a = Matrix(1, values.size());
  std::copy(values.begin(), values.end(), a.mutableDoubles());
  return a;
}

mxArray mxArray::Column(const std::vector<double>& values) {
  mxArray a = Matrix(values.size(), 1);
  std::copy(values.begin(), values.end(), a.mutableDoubles());
  return a;
}

mxArray mxArray::Empty() { return Matrix(0, 0); }

mxArray mxArray::Logical(bool value) {
  // Double returns fresh unshared data, so writing classID straight through data_ cannot affect
  // another handle.
  mxArray a = Double(value ? 1.0 : 0.0);
  a.data_->classID = mxLOGICAL_CLASS;
  return a;
}

mxArray mxArray::LogicalMatrix(std::size_t rows, std::size_t cols) {
  mxArray a = Matrix(rows, cols);
  a.data_->classID = mxLOGICAL_CLASS;
  return a;
}

mxArray mxArray::String(std::string_view utf8) { return String16(mxUtf8ToUtf16(utf8)); }

mxArray mxArray::String16(std::u16string_view codes) {
  auto data = std::make_shared<Data>();
  data->classID = mxCHAR_CLASS;
  // An empty string gives 0x0 and any other string 1 x n, matching the String maker.
  data->rows = codes.empty() ? 0 : 1;
  data->cols = codes.size();
  data->text.assign(codes);
  return mxArray(std::move(data));
}

mxArray mxArray::CharMatrix(std::size_t rows, std::size_t cols) {
  const std::size_t count = checkedCount(rows, cols, sizeof(char16_t));
  return mxArray(allocate(
      [&](Data& d) {
        d.classID = mxCHAR_CLASS;
        d.rows = rows;
        d.cols = cols;
        d.text.assign(count, u'\0');
      },
      static_cast<double>(count) * sizeof(char16_t)));
}

mxArray mxArray::Cell(std::size_t rows, std::size_t cols) {
  const std::size_t count = checkedCount(rows, cols, sizeof(mxArray));
  // Every cell starts as a copy of this one handle, so they all share one empty Data until one of
  // them is written.
  const mxArray empty = Empty();
  return mxArray(allocate(
      [&](Data& d) {
        d.classID = mxCELL_CLASS;
        d.rows = rows;
        d.cols = cols;
        d.cells.assign(count, empty);
      },
      static_cast<double>(count) * sizeof(mxArray)));
}

mxArray mxArray::Struct() {
  auto data = std::make_shared<Data>();
  data->classID = mxSTRUCT_CLASS;
  data->rows = data->cols = 1;
  return mxArray(std::move(data));
}

// --- Access -------------------------------------------------------------------------------

const mxArray::Data& mxArray::data() const {
  assert(data_ && "uninitialised mxArray has no data");
  return *data_;
}

mxArray::Data& mxArray::mutableData() {
  assert(data_ && "uninitialised mxArray has no data");
  // Only shared data is cloned; when this handle is the sole owner, the data is changed in place.
  if (data_.use_count() > 1) {
    try {
      data_ = std::make_shared<Data>(*data_);
    } catch (const std::bad_alloc&) {
      mclRaiseOutOfMemory(static_cast<double>(data_->rows) * static_cast<double>(data_->cols) *
                          sizeof(double));
    }
  }
  // This is reset even when no write follows, because the caller's pointer may be used to change
  // any element.
  data_->wholeRange.reset();  // the caller is about to change the array
  return *data_;
}

void mxArray::noteWholeRange(WholeRange range) {
  assert(isDouble() && !isEmpty() && range.lo <= range.hi);
  // The data is not changed, so it may stay shared: every holder sees the same numbers.
  data_->wholeRange = range;
}

std::optional<mxArray::WholeRange> mxArray::wholeRange() const {
  // An uninitialised array has no range.
  return data_ ? data_->wholeRange : std::nullopt;
}

// An uninitialised handle reads as mxUNKNOWN_CLASS and 0x0.
mxClassID mxArray::classID() const { return data_ ? data_->classID : mxUNKNOWN_CLASS; }
std::size_t mxArray::rows() const { return data_ ? data_->rows : 0; }
std::size_t mxArray::cols() const { return data_ ? data_->cols : 0; }

const double* mxArray::doubles() const {
  assert(hasNumbers());
  return data().numbers.data();
}

double* mxArray::mutableDoubles() {
  assert(hasNumbers());
  return mutableData().numbers.data();
}

double mxArray::scalar() const {
  assert(!isEmpty());
  return numberAt(0);
}

const char16_t* mxArray::chars() const {
  assert(isChar());
  return data().text.data();
}

char16_t* mxArray::mutableChars() {
  assert(isChar());
  return mutableData().text.data();
}

// Any array other than char gives empty text.
std::u16string mxArray::text16() const { return isChar() ? data().text : std::u16string(); }
std::string mxArray::text() const { return mxUtf16ToUtf8(text16()); }

double mxArray::numberAt(std::size_t i) const {
  const Data& d = data();
  // Char elements are read as their 16-bit codes, so text takes part in arithmetic as numbers.
  if (d.classID == mxCHAR_CLASS) return static_cast<double>(d.text[i]);
  assert(d.classID == mxDOUBLE_CLASS || d.classID == mxLOGICAL_CLASS);
  return d.numbers[i];
}

const mxArray& mxArray::cellAt(std::size_t i) const {
  assert(isCell() && i < numel());
  return data().cells[i];
}

mxArray& mxArray::mutableCellAt(std::size_t i) {
  assert(isCell() && i < numel());
  return mutableData().cells[i];
}

const std::vector<mxArray::Field>& mxArray::fields() const {
  assert(isStruct());
  return data().fields;
}

const mxArray* mxArray::findField(std::string_view name) const {
  if (!isStruct()) return nullptr;
  // Linear search by exact name, returning the first match.
  for (const Field& f : data().fields)
    if (f.first == name) return &f.second;
  return nullptr;
}

void mxArray::setField(std::string_view name, mxArray value) {
  assert(isStruct());
  Data& d = mutableData();
  for (Field& f : d.fields) {
    if (f.first == name) {
      f.second = std::move(value);
      return;
    }
  }
  // A new name is appended, so fields keep the order in which they were first set.
  d.fields.emplace_back(std::string(name), std::move(value));
}

// --- Shape --------------------------------------------------------------------------------

void mxArray::resize(std::size_t rows, std::size_t cols) {
  // mutableData unshares before anything else, so other holders keep the old size and elements.
  Data& d = mutableData();
  if (rows == d.rows && cols == d.cols) return;
  const std::size_t elementBytes = d.classID == mxCHAR_CLASS ? sizeof(char16_t)
                                   : d.classID == mxCELL_CLASS ? sizeof(mxArray)
                                                               : sizeof(double);
  // The size check comes before any allocation; its count is recomputed below as rows * cols.
  checkedCount(rows, cols, elementBytes);
  const std::size_t keepRows = std::min(rows, d.rows);
  const std::size_t keepCols = std::min(cols, d.cols);
  auto move = [&](auto& payload, auto zero) {
    std::remove_reference_t<decltype(payload)> grown;
    // The new payload is built completely before the swap, so a failed allocation leaves the
    // elements as they were.
    try {
      grown.assign(rows * cols, zero);
    } catch (const std::bad_alloc&) {
      mclRaiseOutOfMemory(static_cast<double>(rows) * cols * elementBytes);
    }
    // Elements are copied by (row, column) and not by linear position. Growing 2x3 to 3x2 keeps
    // rows 0–1 and columns 0–1: old element (1,1) at 1*2+1 = 3 moves to 1*3+1 = 4.
    for (std::size_t c = 0; c < keepCols; ++c)
      for (std::size_t r = 0; r < keepRows; ++r) grown[c * rows + r] = payload[c * d.rows + r];
    payload.swap(grown);
  };
  switch (d.classID) {
    case mxCHAR_CLASS: move(d.text, u'\0'); break;
    // New cells are 0x0 doubles, as in the Cell maker.
    case mxCELL_CLASS: move(d.cells, Empty()); break;
    case mxSTRUCT_CLASS: assert(!"structs are always 1x1"); break;
    default: move(d.numbers, 0.0); break;
  }
  d.rows = rows;
  d.cols = cols;
}

// Only the dimensions change; the column-major order of the elements stays the same, so a 2x3
// array reshaped to 3x2 holds the same six values in the same sequence.
void mxArray::reshape(std::size_t rows, std::size_t cols) {
  assert(rows * cols == numel());
  Data& d = mutableData();
  d.rows = rows;
  d.cols = cols;
}
