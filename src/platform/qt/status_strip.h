// The window's own line to the user, over the bottom band of the client area (where the result
// of the last action is shown): the progress of a long action with its Stop button, what went
// wrong with the last action, a run that was stopped, or a brief notice ("Picture copied...").
// It covers the band while it has something to say, so a result that no longer holds is never
// left showing beside an error. A warning about an action that ran (a box whose value it took in
// a surprising way) goes with that action's result: it covers the texts over the result line
// and leaves the lowest text of the band, the result, in sight.
#pragma once

#include <QFrame>
#include <QTimer>
#include <vector>

class QLabel;
class QPushButton;

namespace qtui {

class StatusStrip : public QFrame {
 public:
  enum class Kind { Progress, Error, Stopped, Notice, Warning };

  explicit StatusStrip(QWidget* figureWindow);

  // "Walking... 120 of 10,000 walks": Stop (and Esc) end the action.
  void showProgress(double done, double total);
  // Errors, warnings and stopped runs stay until the next action; notices go by themselves.
  void showMessage(Kind kind, const QString& text);
  void clear();

  Kind kind() const { return kind_; }
  QString text() const;
  QPushButton& stopButton() { return *stop_; }

  // Takes the bottom band of a client area of `size` (a warning: the part of it over the lowest
  // of `texts`, the places of the window's texts).
  void placeIn(const QSize& size, const std::vector<QRect>& texts);

 private:
  void paintAs(Kind kind);
  void place();

  QLabel* label_;
  QPushButton* stop_;
  QTimer fade_;
  Kind kind_ = Kind::Notice;
  QSize clientSize_;
  std::vector<QRect> texts_;
};

// Groups of three digits, as people read counts: 10000 -> "10,000".
QString countText(double count);

}  // namespace qtui
