#include "platform/render/column_spans.h"

#include <algorithm>

namespace render {

ColumnSpans::ColumnSpans(const PixelBox& box)
    : left_(box.left),
      line_(box.empty() ? 0 : static_cast<std::size_t>(box.width()), 0u),
      low_(line_.size()),
      high_(line_.size()) {
  startLine();
}

void ColumnSpans::startLine() {
  if (++current_ == 0) {  // after four billion lines the marks start again
    std::fill(line_.begin(), line_.end(), 0u);
    current_ = 1;
  }
  first_ = line_.size();
  last_ = 0;
  broken_ = false;
}

}  // namespace render
