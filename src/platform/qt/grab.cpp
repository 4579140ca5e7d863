#include "platform/qt/grab.h"

#include <QPixmap>

#include "platform/array/mxError.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/registry.h"
#include "platform/qt/figure_window.h"
#include "platform/qt/front_end.h"

namespace qtui {

void grabCurrentFigure(const FrontEnd& frontEnd, const std::string& file) {
  // Pending events run first (they may even close the figure): the window is looked up after.
  FrontEnd::flush();
  const graphics::Figure* figure = graphics::currentFigure();
  FigureWindow* window = figure ? frontEnd.windowOf(figure->handle()) : nullptr;
  if (!window) mclRaise("There is no figure window to grab.");
  const QPixmap picture = window->grab();
  if (!picture.save(QString::fromStdString(file), "PNG"))
    mclRaise("Cannot write the picture \"" + file + "\".");
}

}  // namespace qtui
