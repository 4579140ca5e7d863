#include "platform/qt/figure_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/graphics/figure.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/root.h"
#include "platform/graphics/uicontrol.h"
#include "platform/qt/axes_widget.h"
#include "platform/qt/callbacks.h"
#include "platform/qt/control_widget_factory.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/geometry.h"
#include "platform/qt/model_text.h"
#include "platform/qt/status_strip.h"
#include "platform/qt/window_commands.h"
#include "platform/runtime/interrupt.h"

namespace qtui {
namespace {

using graphics::ObjectType;
using graphics::PropId;

graphics::Figure* figureOf(double handle) {
  return graphics::downcast<graphics::Figure>(graphics::findObject(handle));
}

const graphics::UiControl* controlOf(double handle) {
  return graphics::downcast<graphics::UiControl>(graphics::findObject(handle));
}

QString titleOf(const graphics::Figure& figure) {
  const QString name = textOf(figure.stored(PropId::Name));
  if (!figure.isOn(PropId::NumberTitle)) return name;
  const QString number = QStringLiteral("Figure %1").arg(figure.number());
  return name.isEmpty() ? number : number + QStringLiteral(": ") + name;
}

}  // namespace

QRect screenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
}

QRect availableScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : screenArea();
}

namespace {

// Before a window is first shown the window manager has not told its frame yet: the frame of
// earlier windows, or room for a common title bar.
QMargins expectedFrame() {
  const graphics::FrameMargins& known = graphics::root().frameMargins();
  const QMargins margins(int(known.left), int(known.top), int(known.right), int(known.bottom));
  return margins.isNull() ? QMargins(4, 32, 4, 4) : margins;
}

}  // namespace

FigureWindow::FigureWindow(const graphics::Figure& figure)
    : QWidget(nullptr),
      handle_(figure.handle()),
      laidOutFor_(toQtRect(figure.pixelPosition(), 0).size()) {
  setAttribute(Qt::WA_DeleteOnClose, false);  // the model decides when the window goes
  setObjectName(QString::fromStdString(figure.text(PropId::Tag)));
  setAutoFillBackground(true);
  // The window itself holds the focus until the user picks a control: no edit box shows a
  // caret (or gets a focus-out commit) just because it came first. It is no stop of Tab.
  setFocusPolicy(Qt::ClickFocus);
  setFocus();
  strip_ = new StatusStrip(this);
  installWindowShortcuts(*this);
  // Oldest first, so that later controls lie on top as they were made.
  const auto children = figure.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) childAdded(**it);
  showFigure(figure);
  scheduleTypingCallbacks();
}

void FigureWindow::showFigure(const graphics::Figure& figure) {
  setWindowTitle(titleOf(figure));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colorOf(figure.color(PropId::Color)));
  setPalette(palette);

  QRect wanted = toScreenRect(figure.pixelPosition(), screenArea());
  if (figure.isOn(PropId::Resize)) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(wanted.size());
  }
  if (figure.isOn(PropId::Visible) && !fittedToFrame_) {
    // Until the window manager has told the real frame, the whole window, title bar included,
    // is put where it can be seen: a window may be laid out for a larger screen than this.
    wanted = fitFrameInside(wanted, expectedFrame(), availableScreenArea());
  }
  if (geometry() != wanted) setGeometry(wanted);
  layoutChildren();
  setVisible(figure.isOn(PropId::Visible));
}

void FigureWindow::childAdded(const graphics::GraphicsObject& child) {
  const double handle = child.handle();
  if (axes_.count(handle) || controls_.count(handle)) return;
  if (child.type() == ObjectType::Axes) {
    auto* widget = new AxesWidget(handle, this);
    axes_[handle] = widget;
    place(child, *widget);
    widget->show();
  } else if (child.type() == ObjectType::UiControl) {
    addControl(child);
    scheduleTypingCallbacks();
  }
  stackNewChild(child);
}

void FigureWindow::addControl(const graphics::GraphicsObject& object) {
  const auto& control = graphics::downcast<graphics::UiControl>(object);
  ControlWidget* made = createControlWidget(control, this, fontScale_);
  controls_[control.handle()] = made;
  place(control, *made->widget());
  made->widget()->setVisible(control.isOn(PropId::Visible));
}

void FigureWindow::childRemoved(double handle) {
  QWidget* widget = nullptr;
  if (auto it = axes_.find(handle); it != axes_.end()) {
    widget = it->second;
    axes_.erase(it);
  } else if (auto found = controls_.find(handle); found != controls_.end()) {
    found->second->retire();
    widget = found->second->widget();
    controls_.erase(found);
  }
  if (!widget) return;
  // A control may be removed by its own callback, still running: delete it afterwards.
  widget->hide();
  widget->deleteLater();
}

void FigureWindow::childChanged(const graphics::GraphicsObject& child, PropId property) {
  if (child.type() == ObjectType::Axes) return axesChanged(child.handle());
  const auto it = controls_.find(child.handle());
  if (it == controls_.end()) return;
  if (property == PropId::Style) {
    childRemoved(child.handle());
    addControl(child);
    restack();
    return;
  }
  const auto& control = graphics::downcast<graphics::UiControl>(child);
  // A box's text set by a script counts as typed; what the typing callbacks set themselves does
  // not, or they would run for ever.
  if ((property == PropId::String || property == PropId::TypingFcn) && !runningTypingCallbacks_)
    scheduleTypingCallbacks();
  QWidget* widget = it->second->widget();
  it->second->show(control);
  place(control, *widget);
  widget->setVisible(control.isOn(PropId::Visible));
}

void FigureWindow::axesChanged(double axesHandle) {
  if (AxesWidget* widget = axesWidget(axesHandle)) widget->modelChanged();
}

AxesWidget* FigureWindow::axesWidget(double axesHandle) const {
  const auto it = axes_.find(axesHandle);
  return it == axes_.end() ? nullptr : it->second;
}

void FigureWindow::layoutChildren() {
  updateFontScale();
  for (const auto& [handle, widget] : axes_)
    if (const auto* object = graphics::findObject(handle)) place(*object, *widget);
  for (const auto& [handle, control] : controls_)
    if (const auto* object = controlOf(handle)) place(*object, *control->widget());
  std::vector<QRect> texts;
  for (const auto& [handle, control] : controls_)
    if (const auto* object = controlOf(handle); object && object->style() == "text")
      texts.push_back(control->widget()->geometry());
  strip_->placeIn(size(), texts);
  orderTabStops();
}

void FigureWindow::setBusy(bool busy) {
  if (busy) focusBeforeBusy_ = QApplication::focusWidget();
  for (const auto& [handle, control] : controls_) {
    if (busy) {
      control->widget()->setEnabled(false);
    } else if (const auto* object = controlOf(handle)) {
      control->widget()->setEnabled(object->text(PropId::Enable) != "off");
    }
  }
  if (!busy && focusBeforeBusy_ && focusBeforeBusy_->window() == this) focusBeforeBusy_->setFocus();
}

std::optional<QString> FigureWindow::typedTextOf(double handle) const {
  const auto it = controls_.find(handle);
  if (it == controls_.end()) return std::nullopt;
  const auto* box = qobject_cast<const QLineEdit*>(it->second->widget());
  if (!box) return std::nullopt;
  return box->text();
}

void FigureWindow::scheduleTypingCallbacks() {
  if (typingCallbacksDue_) return;
  typingCallbacksDue_ = true;
  QTimer::singleShot(0, this, [this] { runTypingCallbacks(); });
}

void FigureWindow::runTypingCallbacks() {
  typingCallbacksDue_ = false;
  // Not inside an action: the boxes are read by it, and its controls take no input anyway.
  if (mclActionRunning()) {
    constexpr int kLookAgainMs = 50;
    typingCallbacksDue_ = true;
    QTimer::singleShot(kLookAgainMs, this, [this] { runTypingCallbacks(); });
    return;
  }
  std::vector<double> withCallback;  // the callbacks may add or remove controls
  for (const auto& [handle, control] : controls_)
    if (const auto* object = controlOf(handle); object && !object->text(PropId::TypingFcn).empty())
      withCallback.push_back(handle);
  runningTypingCallbacks_ = true;
  for (double handle : withCallback) runObjectCallback(handle, PropId::TypingFcn);
  runningTypingCallbacks_ = false;
}

void FigureWindow::orderTabStops() {
  std::vector<QWidget*> stops;
  std::vector<QRect> boxes;
  std::vector<LabelledBox> labels;
  for (const auto& [handle, control] : controls_) {
    QWidget* widget = control->widget();
    const auto* object = controlOf(handle);
    if (!object) continue;
    const std::string style = object->style();
    labels.push_back({widget->geometry(),
                      style == "frame"  ? LabelledBox::Frame
                      : style == "text" ? LabelledBox::Text
                                        : LabelledBox::Control,
                      style == "text" ? textOf(object->stored(PropId::String)).simplified() : QString()});
    if (!(widget->focusPolicy() & Qt::TabFocus)) continue;
    stops.push_back(widget);
    boxes.push_back(widget->geometry());
  }
  const std::vector<std::size_t> order = readingOrder(boxes);
  for (std::size_t i = 0; i + 1 < order.size(); ++i)
    setTabOrder(stops[order[i]], stops[order[i + 1]]);
  // A box's name for screen readers is what a sighted user reads beside it.
  for (std::size_t i = 0; i < stops.size(); ++i)
    if (stops[i]->inherits("QLineEdit"))
      stops[i]->setAccessibleName(nameBeside(boxes[i], labels));
}

void FigureWindow::place(const graphics::GraphicsObject& child, QWidget& widget) {
  // Axes paint over the whole client area: their labels lie outside the plot box.
  if (child.type() == ObjectType::Axes) {
    widget.setGeometry(rect());
    return;
  }
  const auto& control = graphics::downcast<graphics::UiControl>(child);
  widget.setGeometry(toQtRect(control.pixelPosition(), height()));
}

void FigureWindow::updateFontScale() {
  if (laidOutFor_.isEmpty()) return;
  // Texts follow the window both ways: smaller on a small screen, larger when maximised.
  const double scale = std::min(double(width()) / laidOutFor_.width(),
                                double(height()) / laidOutFor_.height());
  if (scale == fontScale_) return;
  fontScale_ = scale;
  // The plot's texts follow. They are painted from the model, which keeps the scale for them;
  // the scale changes only with the window's size, which has the axes painted afresh anyway.
  if (graphics::Figure* figure = figureOf(handle_)) figure->setTextScale(scale);
  for (const auto& [handle, control] : controls_) {
    control->setFontScale(scale);
    if (const auto* object = controlOf(handle)) control->show(*object);
  }
}

// A new widget starts on top, where a new control belongs. A new frame goes under the other
// controls and axes under everything: the order restack() gives, without touching the rest.
void FigureWindow::stackNewChild(const graphics::GraphicsObject& child) {
  if (child.type() == ObjectType::UiControl) {
    const auto& control = static_cast<const graphics::UiControl&>(child);
    if (control.style() != "frame") return;
    controls_.at(child.handle())->widget()->lower();
  } else if (child.type() != ObjectType::Axes) {
    return;
  }
  for (const auto& [handle, widget] : axes_) widget->lower();
}

void FigureWindow::restack() {
  for (const auto& [handle, control] : controls_)
    if (const auto* object = controlOf(handle); object && object->style() == "frame")
      control->widget()->lower();
  for (const auto& [handle, widget] : axes_) widget->lower();
}

namespace {

// Closes the figure as soon as no action runs. An action may let the loop run (drawnow, the
// repaint while it works) before it reaches the point where it stops: the figure must not go
// from under it there, so the close waits and looks again a little later.
void closeAfterAction(double handle) {
  if (!mclActionRunning()) return requestFigureClose(handle);
  constexpr int kLookAgainMs = 20;
  QTimer::singleShot(kLookAgainMs, [handle] { closeAfterAction(handle); });
}

}  // namespace

void FigureWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (mclActionRunning()) {
    // Closing during a long action stops it; the window closes once the action has unwound.
    mclRequestInterrupt(mclInterruptCause::WindowClosed);
    const double handle = handle_;
    QTimer::singleShot(0, [handle] { closeAfterAction(handle); });
    return;
  }
  requestFigureClose(handle_);
}

void FigureWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  guardedEvent([&] {
    writeGeometryToModel();
    reportFrameMargins();
  });
}

void FigureWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  guardedEvent([&] {
    writeGeometryToModel();
    layoutChildren();
  });
}

void FigureWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  guardedEvent([&] { reportFrameMargins(); });
}

// The user (or the window system) moved or resized the window: the model follows quietly.
void FigureWindow::writeGeometryToModel() {
  graphics::Figure* figure = figureOf(handle_);
  if (!figure || !isVisible()) return;
  const QRect screen = screenArea();
  if (toScreenRect(figure->pixelPosition(), screen) == geometry()) return;
  figure->setPixelPositionFromWindow(fromScreenRect(geometry(), screen));
}

void FigureWindow::reportFrameMargins() {
  if (!isVisible() || !windowHandle()) return;
  const QMargins m = windowHandle()->frameMargins();
  const graphics::FrameMargins margins{double(m.left()), double(m.right()), double(m.bottom()),
                                       double(m.top())};
  graphics::Root& root = graphics::root();
  const graphics::FrameMargins& known = root.frameMargins();
  if (known.left != margins.left || known.right != margins.right ||
      known.bottom != margins.bottom || known.top != margins.top)
    root.setFrameMargins(margins);
  // Now that the real frame is known, a window that was placed with a guess is put right.
  if (!fittedToFrame_ && !m.isNull()) {
    fittedToFrame_ = true;
    const QRect fitted = fitFrameInside(geometry(), m, availableScreenArea());
    if (fitted != geometry()) setGeometry(fitted);
  }
}

}  // namespace qtui
