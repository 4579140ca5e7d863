/*
 * Implements the Qt front end that keeps one FigureWindow per figure. The constructor registers it
 * as the model's front end (keeping the one before it in previous_), installs the error sink and,
 * with a window system, the action input hook, tells the model the screen's size and makes windows
 * for figures that already exist. Each model notification finds the window of the object's figure
 * through windowFor or windowOf and passes the change on. A deleted figure's window is hidden and
 * left to Qt to delete later. After any change that may hide the last figure, a deferred check
 * ends the loop when no figure is visible.
 */
#include "platform/qt/front_end.h"

#include <QGuiApplication>
#include <QTimer>
#include <algorithm>

#include "platform/graphics/axes.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/frontend.h"
#include "platform/graphics/line.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/root.h"
#include "platform/qt/action_feedback.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/help_dialog.h"
#include "platform/qt/model_text.h"
#include "platform/qt/status_strip.h"
#include "platform/qt/terminal_progress.h"
#include "platform/runtime/action_report.h"
#include "platform/qt/figure_window.h"
#include "platform/qt/print.h"

namespace qtui {

using graphics::ObjectType;

namespace {

// The front end whose windows show the errors of guarded events that no action of a window
// took care of (an edit box's callback, a close request, a timer).
FrontEnd* errorShower = nullptr;

// The error is dropped when no front end is registered, there is no current figure, or that figure
// has no window.
void showErrorInCurrentWindow(const std::string& text) {
  const graphics::Figure* figure = graphics::currentFigure();
  FigureWindow* window = errorShower && figure ? errorShower->windowOf(figure->handle()) : nullptr;
  if (window) window->statusStrip().showMessage(StatusStrip::Kind::Error, actionErrorText(text));
}

}  // namespace

// The screen size is set before any window is made; the destructor puts previous_ back as the
// model's front end.
FrontEnd::FrontEnd(bool headless)
    : headless_(headless), previous_(graphics::setFrontEnd(this)) {
  errorShower = this;
  setEventErrorSink(showErrorInCurrentWindow);
  if (!headless_) mclSetActionInputHook(ActionFeedback::answerInput);
  const QRect screen = screenArea();
  graphics::root().setScreenSize({double(screen.width()), double(screen.height())});
  // Figures made before this front end get their windows here; later ones arrive through
  // figureCreated.
  for (graphics::GraphicsObject* child : graphics::root().children())
    if (auto* figure = graphics::downcast<graphics::Figure>(child)) figureCreated(*figure);
}

FrontEnd::~FrontEnd() {
  // Only the front end that registered last clears the global sink and hook, so destroying an
  // older one leaves a newer one hooked.
  if (errorShower == this) {
    errorShower = nullptr;
    setEventErrorSink(nullptr);
    mclSetActionInputHook(nullptr);
  }
  graphics::setFrontEnd(previous_);
  for (auto& [handle, window] : windows_) delete window;
  // Windows whose deferred deletion has not run yet are deleted here; a QPointer whose window Qt
  // already deleted gives null, and deleting null does nothing.
  for (const QPointer<FigureWindow>& window : retired_) delete window.data();
}

FigureWindow* FrontEnd::windowOf(double figureHandle) const {
  const auto it = windows_.find(figureHandle);
  return it == windows_.end() ? nullptr : it->second;
}

FigureWindow* FrontEnd::windowFor(graphics::GraphicsObject& object) const {
  const graphics::Figure* figure = object.figure();
  return figure ? windowOf(figure->handle()) : nullptr;
}

// Gives nothing when the control has no parent, its figure has no window, or the window has no
// edit box for it.
std::optional<mxArray> FrontEnd::typedString(const graphics::GraphicsObject& control) {
  const graphics::GraphicsObject* figure = control.parent();  // a control's parent is its figure
  FigureWindow* window = figure ? windowOf(figure->handle()) : nullptr;
  if (!window) return std::nullopt;
  const std::optional<QString> typed = window->typedTextOf(control.handle());
  if (!typed) return std::nullopt;
  return textValue(*typed);
}

bool FrontEnd::anyFigureVisible() {
  const auto figures = graphics::root().children();
  return std::any_of(figures.begin(), figures.end(), [](const graphics::GraphicsObject* f) {
    return f->type() == ObjectType::Figure && f->isOn(graphics::PropId::Visible);
  });
}

// User input stays queued, so a flush can repaint and lay out but never start a click's action.
void FrontEnd::flush() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void FrontEnd::figureCreated(graphics::Figure& figure) {
  // A second notification for the same handle is ignored, so the constructor's loop and the model
  // cannot make two windows for one figure.
  if (windows_.count(figure.handle())) return;
  windows_[figure.handle()] = new FigureWindow(figure);
}

void FrontEnd::figureDeleted(double handle) {
  const auto it = windows_.find(handle);
  if (it != windows_.end()) {
    // The close may come from a callback of a control in this very window.
    it->second->hide();
    // deleteLater lets a callback still running in this window return first; hide makes it vanish
    // at once.
    it->second->deleteLater();
    // The QPointer lets the destructor delete the window if the loop never runs the deferred
    // deletion.
    retired_.emplace_back(it->second);
    windows_.erase(it);
  }
  // Drops the entries Qt has already deleted, so retired_ does not grow with every closed figure.
  std::erase_if(retired_, [](const QPointer<FigureWindow>& w) { return w.isNull(); });
  // The deleted figure may have been the last visible one.
  scheduleQuitCheck();
}

void FrontEnd::childAdded(graphics::GraphicsObject& parent, graphics::GraphicsObject& child) {
  FigureWindow* window = windowFor(parent);
  if (!window) return;
  // A child of an axes is shown by redrawing that axes' widget; changes under any other parent are
  // ignored.
  if (parent.type() == ObjectType::Figure)
    window->childAdded(child);
  else if (parent.type() == ObjectType::Axes)
    window->axesChanged(parent.handle());
}

void FrontEnd::childRemoved(graphics::GraphicsObject& parent, graphics::GraphicsObject& child) {
  FigureWindow* window = windowFor(parent);
  if (!window) return;
  if (parent.type() == ObjectType::Figure)
    window->childRemoved(child.handle());
  else if (parent.type() == ObjectType::Axes)
    window->axesChanged(parent.handle());
}

void FrontEnd::propertyChanged(graphics::GraphicsObject& object, graphics::PropId property) {
  FigureWindow* window = windowFor(object);
  if (!window) return;  // the root, or an object not shown
  switch (object.type()) {
    case ObjectType::Figure:
      window->showFigure(graphics::downcast<graphics::Figure>(object));
      // Hiding this figure may have hidden the last visible one.
      if (property == graphics::PropId::Visible) scheduleQuitCheck();
      break;
    case ObjectType::Line:
      // A change to a line redraws its axes; a line that is not in an axes changes nothing.
      if (const graphics::Axes* axes = graphics::downcast<graphics::Line>(object).axes())
        window->axesChanged(axes->handle());
      break;
    default: window->childChanged(object, property);
  }
}

void FrontEnd::linesChanged(graphics::Axes& axes) {
  if (FigureWindow* window = windowFor(axes)) window->axesChanged(axes.handle());
}

void FrontEnd::raiseRequested(graphics::Figure& figure) {
  FigureWindow* window = windowOf(figure.handle());
  // A hidden figure is never shown by a raise request.
  if (!window || !figure.isOn(graphics::PropId::Visible)) return;
  window->show();
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;  // nothing to raise
  window->raise();
  window->activateWindow();
}

void FrontEnd::print(const graphics::PrintRequest& request) { printCurrentFigure(request); }

void FrontEnd::drawnow() { flush(); }

void FrontEnd::showHelp() {
  if (headless_) return;
  const graphics::Figure* figure = graphics::currentFigure();
  qtui::showHelp(figure ? windowOf(figure->handle()) : nullptr);
}

// Paints what is pending and shows the action's progress (action_feedback.h); input is taken
// only while the window that started the action holds its controls busy, so a click can never
// start a second action inside the first.
void FrontEnd::actionProgress() {
  if (headless_)
    showTerminalProgress();
  else
    ActionFeedback::progress();
}

void FrontEnd::scheduleQuitCheck() {
  // A zero timeout runs the check once the loop is back, after the model's change is complete.
  // Tying it to timerContext_ drops pending checks when the front end is destroyed. guardedEvent
  // sends any error to the sink set in the constructor.
  QTimer::singleShot(0, &timerContext_, [] {
    guardedEvent([] {
      if (!anyFigureVisible()) QCoreApplication::exit(0);
    });
  });
}

}  // namespace qtui
