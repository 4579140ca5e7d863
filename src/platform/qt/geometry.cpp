#include "platform/qt/geometry.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace qtui {
namespace {

// Edges stay within what Qt can place (its largest widget is 2^24 - 1 pixels), so that any
// finite model rectangle, however far out, gives a valid QRect whose sizes fit an int.
constexpr double kFarthestEdge = 1 << 24;

int edge(double v) {
  return static_cast<int>(std::lround(std::clamp(v, -kFarthestEdge, kFarthestEdge)));
}

}  // namespace

QRect toQtRect(const graphics::PixelRect& r, int parentHeight) {
  const int left = edge(r.left), right = edge(r.left + r.width);
  const int top = edge(parentHeight - (r.bottom + r.height));
  const int bottom = edge(parentHeight - r.bottom);
  return {left, top, right - left, bottom - top};
}

graphics::PixelRect toModelRect(const QRect& r, int parentHeight) {
  return {double(r.x()), double(parentHeight) - (double(r.y()) + r.height()), double(r.width()),
          double(r.height())};
}

QRect toScreenRect(const graphics::PixelRect& rect, const QRect& screen) {
  return toQtRect(rect, screen.height()).translated(screen.topLeft());
}

graphics::PixelRect fromScreenRect(const QRect& rect, const QRect& screen) {
  return toModelRect(rect.translated(-screen.topLeft()), screen.height());
}

QRect fitFrameInside(const QRect& client, const QMargins& frame, const QRect& available) {
  const QRect outer = client.marginsAdded(frame);
  const int width = std::min(outer.width(), available.width());
  const int height = std::min(outer.height(), available.height());
  const int left = std::clamp(outer.left(), available.left(), available.left() + available.width() - width);
  const int top = std::clamp(outer.top(), available.top(), available.top() + available.height() - height);
  return QRect(left, top, width, height).marginsRemoved(frame);
}

std::vector<std::size_t> readingOrder(const std::vector<QRect>& boxes) {
  std::vector<std::size_t> byTop(boxes.size());
  std::iota(byTop.begin(), byTop.end(), 0);
  std::stable_sort(byTop.begin(), byTop.end(),
                   [&](std::size_t a, std::size_t b) { return boxes[a].top() < boxes[b].top(); });
  std::vector<std::size_t> order;
  for (std::size_t start = 0; start < byTop.size();) {
    // The row is the first box not yet read and every later box whose middle lies beside it.
    const QRect& first = boxes[byTop[start]];
    std::size_t end = start + 1;
    while (end < byTop.size() && boxes[byTop[end]].center().y() <= first.bottom()) ++end;
    std::stable_sort(byTop.begin() + start, byTop.begin() + end, [&](std::size_t a, std::size_t b) {
      return boxes[a].left() < boxes[b].left();
    });
    order.insert(order.end(), byTop.begin() + start, byTop.begin() + end);
    start = end;
  }
  return order;
}

namespace {

bool onRowOf(const QRect& label, const QRect& box) {
  return label.center().y() >= box.top() && label.center().y() <= box.bottom();
}

bool isTitle(const LabelledBox& label) {
  return label.kind == LabelledBox::Text && !label.text.isEmpty();
}

}  // namespace

QString nameBeside(const QRect& box, const std::vector<LabelledBox>& labels) {
  // The row, left to right, up to the control.
  std::vector<const LabelledBox*> row;
  for (const LabelledBox& label : labels)
    if (label.kind != LabelledBox::Frame && label.box != box && onRowOf(label.box, box) &&
        label.box.right() < box.center().x())
      row.push_back(&label);
  std::sort(row.begin(), row.end(),
            [](const LabelledBox* a, const LabelledBox* b) { return a->box.left() < b->box.left(); });
  std::size_t first = row.size();
  while (first > 0 && isTitle(*row[first - 1])) --first;  // the texts right before the control
  QStringList parts;
  if (first > 0 && row.size() >= 2 && isTitle(*row[0]) && isTitle(*row[1])) parts << row[0]->text;
  for (std::size_t i = first; i < row.size(); ++i) parts << row[i]->text;

  // The smallest frame around the box, and the topmost text inside it (the leftmost of a row
  // of them: a frame's title, not a heading beside it).
  const LabelledBox* frame = nullptr;
  for (const LabelledBox& label : labels)
    if (label.kind == LabelledBox::Frame && label.box.contains(box) &&
        (!frame || frame->box.contains(label.box)))
      frame = &label;
  const LabelledBox* title = nullptr;
  if (frame)
    for (const LabelledBox& label : labels)
      if (isTitle(label) && frame->box.contains(label.box) && !onRowOf(label.box, box) &&
          (!title || label.box.top() < title->box.top() ||
           (label.box.top() == title->box.top() && label.box.left() < title->box.left())))
        title = &label;
  const QString name = parts.join(QLatin1Char(' '));
  if (!title) return name;
  return name.isEmpty() ? title->text : title->text + QStringLiteral(": ") + name;
}

}  // namespace qtui
