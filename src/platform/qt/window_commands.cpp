/*
 * Wires a figure window's keys to commands, and routes the outcome of copying and saving into the
 * window's status strip. Each picture command finds the window's figure by its handle and runs
 * inside guardedEvent. The strip then shows the command's notice, or the error text that was
 * caught. Copying and the save dialog do nothing while an action runs.
 */
#include "platform/qt/window_commands.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeySequence>
#include <QShortcut>

#include "platform/array/mxError.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/registry.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/figure_window.h"
#include "platform/qt/help_dialog.h"
#include "platform/qt/print.h"
#include "platform/qt/status_strip.h"
#include "platform/runtime/interrupt.h"

namespace qtui {
namespace {

const graphics::Figure& figureOf(const FigureWindow& window) {
  const auto* figure = graphics::downcast<graphics::Figure>(graphics::findObject(window.handle()));
  // When the handle finds no figure, the raised error is reported as the command's failure.
  if (!figure) mclRaise("The window has no figure any more.");
  return *figure;
}

// Runs a picture command; its outcome, good or bad, goes to the status strip.
template <typename Command>
void reportInStrip(FigureWindow& window, Command&& command) {
  QString notice;
  std::string problem;
  // guardedEvent returns false and passes on the error text when the command fails; the notice
  // then stays empty.
  const bool ok = guardedEvent(
      [&] { notice = command(); }, [&](const std::string& text) { problem = text; });
  StatusStrip& strip = window.statusStrip();
  if (ok)
    strip.showMessage(StatusStrip::Kind::Notice, notice);
  else
    strip.showMessage(StatusStrip::Kind::Error,
                      QStringLiteral("The picture could not be made: %1").arg(QString::fromStdString(problem)));
}

void askWhereToSave(FigureWindow& window) {
  // The dialog is not offered while an action runs, as with copying.
  if (mclActionRunning()) return;
  QString filter;
  const QString pngFilter = QStringLiteral("PNG picture (*.png)");
  const QString svgFilter = QStringLiteral("SVG drawing (*.svg)");
  const QString pdfFilter = QStringLiteral("PDF document (*.pdf)");
  QString file = QFileDialog::getSaveFileName(
      &window, QStringLiteral("Save the picture of the plot"),
      QDir::current().filePath(QStringLiteral("meandrix-plot.png")),
      pngFilter + QStringLiteral(";;") + svgFilter + QStringLiteral(";;") + pdfFilter, &filter);
  if (file.isEmpty()) return;
  // A name typed without its ending gets the one of the chosen kind.
  const QString lower = file.toLower();
  if (!lower.endsWith(QLatin1String(".png")) && !lower.endsWith(QLatin1String(".svg")) &&
      !lower.endsWith(QLatin1String(".pdf")))
    file += filter == svgFilter ? QStringLiteral(".svg")
            : filter == pdfFilter ? QStringLiteral(".pdf")
                                  : QStringLiteral(".png");
  savePictureOf(window, file);
}

}  // namespace

void stopRunningAction() {
  if (mclActionRunning()) mclRequestInterrupt(mclInterruptCause::StopInWindow);
}

void copyPictureOf(FigureWindow& window) {
  if (mclActionRunning()) return;
  reportInStrip(window, [&] {
    const QString file = copyFigurePicture(figureOf(window));
    // An empty name means the clipboard took the picture; otherwise it is the file that was
    // written instead, shown as an absolute path under the current directory.
    return file.isEmpty()
               ? QStringLiteral("The picture of the plot was copied to the clipboard.")
               : QStringLiteral("There is no clipboard here: the picture was saved as %1.")
                     .arg(QDir::current().absoluteFilePath(file));
  });
}

void savePictureOf(FigureWindow& window, const QString& file) {
  reportInStrip(window, [&] {
    saveFigurePicture(figureOf(window), file);
    return QStringLiteral("The picture of the plot was saved to %1.")
        .arg(QDir::current().absoluteFilePath(file));
  });
}

void installWindowShortcuts(FigureWindow& window) {
  // Each shortcut is a child of the window, which deletes it; WindowShortcut makes it fire
  // anywhere in that window.
  const auto on = [&window](QKeySequence keys, auto command) {
    auto* shortcut = new QShortcut(keys, &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, command);
  };
  // Esc, like the strip's Stop button, asks for an interrupt only while an action runs.
  on(QKeySequence(Qt::Key_Escape), [] { stopRunningAction(); });
  on(QKeySequence::Copy, [&window] { copyPictureOf(window); });
  on(QKeySequence::Save, [&window] { askWhereToSave(window); });
  on(QKeySequence(Qt::Key_F1), [&window] { showHelp(&window); });
  on(QKeySequence(Qt::CTRL | Qt::Key_Q), [] { QApplication::closeAllWindows(); });
}

}  // namespace qtui
