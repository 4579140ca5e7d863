// The window's own line to the user, over the bottom band of the client area (where the result
// of the last action is shown): the progress of a long action with its Stop button, what went
// wrong with the last action, a run that was stopped, or a brief notice ("Picture copied...").
// It covers the band while it has something to say, so a result that no longer holds is never
// left showing beside an error.
#pragma once

#include <QFrame>
#include <QTimer>

class QLabel;
class QPushButton;

namespace qtui {

class StatusStrip : public QFrame {
 public:
  enum class Kind { Progress, Error, Stopped, Notice };

  explicit StatusStrip(QWidget* figureWindow);

  // "Walking... 120 of 10,000 walks": Stop (and Esc) end the action.
  void showProgress(double done, double total);
  // Errors and stopped runs stay until the next action succeeds; notices go by themselves.
  void showMessage(Kind kind, const QString& text);
  void clear();

  Kind kind() const { return kind_; }
  QString text() const;
  QPushButton& stopButton() { return *stop_; }

  // Takes the bottom band of a client area of `size`.
  void placeIn(const QSize& size);

 private:
  void paintAs(Kind kind);

  QLabel* label_;
  QPushButton* stop_;
  QTimer fade_;
  Kind kind_ = Kind::Notice;
};

// Groups of three digits, as people read counts: 10000 -> "10,000".
QString countText(double count);

}  // namespace qtui
