// A text control: a label that wraps its text and, when the text still does not fit the box,
// shrinks its font (down to a floor) so that the whole sentence stays visible.
#pragma once

#include <QLabel>

#include "platform/qt/control_widget.h"

namespace qtui {

class TextLabel : public QLabel, public ControlWidget {
 public:
  explicit TextLabel(QWidget* parent);

  QWidget* widget() override { return this; }
  void show(const graphics::UiControl& control) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitFont();

  QFont wanted_;  // the control's own font; the label shows it or a smaller one
};

}  // namespace qtui
