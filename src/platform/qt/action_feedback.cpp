#include "platform/qt/action_feedback.h"

#include <QApplication>
#include <QEventLoop>

#include "platform/qt/axes_widget.h"
#include "platform/qt/figure_window.h"
#include "platform/qt/status_strip.h"
#include "platform/runtime/action_report.h"

namespace qtui {
namespace {

ActionFeedback* running = nullptr;  // the outermost action started from a window
FigureWindow* busyWindow = nullptr;
QElapsedTimer* runningClock = nullptr;

bool wasStopped(const std::string& error) { return error.rfind("Interrupted:", 0) == 0; }

QString stoppedText() {
  const mclActionCounts counts = mclActionProgress();
  const QString of = counts.total > 0 ? QStringLiteral(" of %1").arg(countText(counts.total)) : QString();
  return QStringLiteral("The run was stopped after %1%2 walks. The walks drawn so far stay in the "
                        "plot; no result sentence was written for this run.")
      .arg(countText(counts.done), of);
}

}  // namespace

QString actionErrorText(const std::string& error) {
  const QString raw = QString::fromStdString(error);
  const std::string fault = mclTakeInputFault();
  if (fault.empty()) return QStringLiteral("The action stopped with an error: %1").arg(raw);
  return QStringLiteral("%1\n(%2)").arg(QString::fromStdString(fault), raw);
}

ActionFeedback::ActionFeedback(FigureWindow* window, Controls controls) : window_(window) {
  if (running) return;  // an action inside an action: the outer one shows it
  running = this;
  outermost_ = true;
  clock_.start();
  runningClock = &clock_;
  mclResetActionProgress();
  QApplication::setOverrideCursor(Qt::BusyCursor);
  if (window_ && controls == Controls::Hold) {
    holding_ = true;
    busyWindow = window_;
    window_->setBusy(true);
  }
}

ActionFeedback::~ActionFeedback() { release(); }

void ActionFeedback::release() {
  if (!outermost_ || released_) return;
  released_ = true;
  // Clicks and keys that came while the controls were busy go to them now and are dropped.
  if (holding_) QCoreApplication::processEvents(QEventLoop::AllEvents);
  busyWindow = nullptr;
  runningClock = nullptr;
  running = nullptr;
  if (holding_ && window_) window_->setBusy(false);
  QApplication::restoreOverrideCursor();
}

void ActionFeedback::finished(bool ok, const std::string& error) {
  release();
  if (!outermost_) return;
  const std::string warning = mclTakeInputWarning();
  if (!window_) return;
  StatusStrip& strip = window_->statusStrip();
  if (ok && !warning.empty())
    strip.showMessage(StatusStrip::Kind::Warning,
                      QStringLiteral("Warning: ") + QString::fromStdString(warning));
  else if (ok)
    strip.clear();
  else if (wasStopped(error))
    strip.showMessage(StatusStrip::Kind::Stopped, stoppedText());
  else
    strip.showMessage(StatusStrip::Kind::Error, actionErrorText(error));
}

namespace {

void showCount() {
  if (!runningClock || runningClock->elapsed() < ActionFeedback::kShowProgressAfterMs) return;
  const mclActionCounts counts = mclActionProgress();
  if (counts.total > 0) busyWindow->statusStrip().showProgress(counts.done, counts.total);
}

}  // namespace

void ActionFeedback::progress() {
  if (!busyWindow) {
    // No window holds this action busy: paint, but take no input, so that a click cannot
    // start a second action inside the first.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return;
  }
  showCount();
  // The controls take no input while busy: Esc, Stop, moving and closing the window do.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ActionFeedback::answerInput() {
  if (!busyWindow) return;
  showCount();
  const AxesWidget::RefreshHold hold;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace qtui
