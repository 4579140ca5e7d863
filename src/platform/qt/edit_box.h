// An edit control: a one-line box whose text reaches the model when the user commits it,
// with Enter (always) or by going to another part of the window after changing it.
#pragma once

#include <QLineEdit>

#include "platform/qt/control_widget.h"

namespace qtui {

class EditBox : public QLineEdit, public ControlWidget {
 public:
  EditBox(double handle, QWidget* parent);

  QWidget* widget() override { return this; }
  void show(const graphics::UiControl& control) override;
  void retire() override { retired_ = true; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void commit();

  const double handle_;
  QString modelText_;  // the String the model holds, as far as this box knows
  bool retired_ = false;
};

}  // namespace qtui
