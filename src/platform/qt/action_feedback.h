// What the window shows while an action started from it runs, and after:
//   while it runs  a busy cursor; the window's controls take no input (a click is dropped, not
//                  kept for later); after half a second the status strip shows how many walks
//                  are done of how many, with Stop (Esc does the same), and the window stays
//                  responsive: it repaints, moves, and closes at once (closing stops the action);
//   after          success clears what the strip said; an error is shown in the strip, naming
//                  the box at fault when a box's value caused it; a stopped run says after how
//                  many walks it stopped. The strip covers the result of the earlier action, so
//                  that result is never left showing as if it were current.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <string>

namespace qtui {

class FigureWindow;

// How the window words an error that ended an action: the box at fault in plain words when
// the action noted one (action_report.h), then the error's own text.
QString actionErrorText(const std::string& error);

class ActionFeedback {
 public:
  // What the action does to the controls of its window while it runs.
  enum class Controls {
    Hold,   // they take no input: a click meanwhile is dropped
    Leave,  // they stay as they are; user input waits until the action ends
  };

  // `window` is where the action was started (nullptr: no window to show it in).
  explicit ActionFeedback(FigureWindow* window, Controls controls = Controls::Hold);
  ~ActionFeedback();
  ActionFeedback(const ActionFeedback&) = delete;
  ActionFeedback& operator=(const ActionFeedback&) = delete;

  // The action ended: `error` is the text of the error that escaped it, if any.
  void finished(bool ok, const std::string& error);

  // Called a few times a second while any action runs: shows the progress and lets the window
  // take events (user input only while an action started from a window holds it busy).
  static void progress();
  // Called about ten times a second while any action runs: for an action started from a window,
  // shows the count and takes the window's events, with the plot's repaint left to progress().
  static void answerInput();

  // How long an action runs before its progress is shown.
  static constexpr int kShowProgressAfterMs = 500;

 private:
  void release();

  QPointer<FigureWindow> window_;
  QElapsedTimer clock_;
  bool outermost_ = false;
  bool released_ = false;
  bool holding_ = false;
};

}  // namespace qtui
