// Reduction of a line that is denser than the pixels, shared by the screen and the printer.
//
// Of consecutive points in one pixel column, only the first, the lowest, the highest and the
// last are passed on, in their order along the line: the segments between them cover the same
// span of the column as all the original segments did, so the drawn line looks the same.
#pragma once

#include <cstddef>

namespace render {

// Reducing pays only for lines denser than this many points per column (measured: for a walk
// of 1.4 points per column it costs more than the pixels it saves).
constexpr std::size_t kPointsPerColumnWorthReducing = 4;

// `Point` is any point type; `Emit` is called with each point that is kept. The caller says
// which pixel column a point falls in and its height on the screen (y grows downwards or
// upwards; only the order matters).
template <typename Point, typename Emit>
class ColumnReducer {
 public:
  explicit ColumnReducer(Emit emit) : emit_(emit) {}

  void add(const Point& point, long column, double height) {
    if (active_ && column == column_) {
      const Vertex v{point, height, ++order_};
      if (height < low_.height) low_ = v;
      if (height > high_.height) high_ = v;
      last_ = v;
      return;
    }
    flush();
    active_ = true;
    column_ = column;
    first_ = low_ = high_ = last_ = Vertex{point, height, order_ = 0};
  }

  void flush() {
    if (!active_) return;
    active_ = false;
    emit_(first_.point);
    const Vertex& a = low_.order < high_.order ? low_ : high_;
    const Vertex& b = low_.order < high_.order ? high_ : low_;
    for (const Vertex* v : {&a, &b})
      if (v->order != first_.order && v->order != last_.order) emit_(v->point);
    if (last_.order != first_.order) emit_(last_.point);
  }

 private:
  struct Vertex {
    Point point;
    double height;
    std::size_t order;
  };

  Emit emit_;
  bool active_ = false;
  long column_ = 0;
  std::size_t order_ = 0;
  Vertex first_{}, low_{}, high_{}, last_{};
};

}  // namespace render
