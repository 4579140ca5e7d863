#include "platform/qt/application.h"

#include <QApplication>
#include <QStyle>
#include <QTemporaryFile>
#include <cstdio>


namespace qtui {
namespace {

// QApplication keeps references to these for its whole life.
int qtArgc = 1;
char qtProgramName[] = "meandrix";
char* qtArgv[] = {qtProgramName, nullptr};

QtMessageHandler previousHandler = nullptr;

// Qt's note that it picked a private runtime directory is no news to a user of a batch run
// (it comes whenever XDG_RUNTIME_DIR is unset); everything else Qt says is passed on.
void filterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  if (previousHandler) return previousHandler(type, context, text);
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// Qt's offscreen screen is 800 x 800 pixels and shrinks larger windows to fit. Offscreen runs
// get a common desktop screen instead (the size the model assumes before it is told), so that
// the window keeps its size and its picture matches the window on a desktop. Qt reads the
// file once, while the application starts.
constexpr int kOffscreenWidth = 1920, kOffscreenHeight = 1080;

std::unique_ptr<QTemporaryFile> offscreenScreenConfig() {
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return nullptr;
  auto file = std::make_unique<QTemporaryFile>();
  if (!file->open()) return nullptr;
  file->write(QStringLiteral(R"({"screens": [{"name": "Meandrix", "x": 0, "y": 0, "width": %1,)"
                             R"( "height": %2, "logicalDpi": 96, "dpr": 1}]})")
                  .arg(kOffscreenWidth)
                  .arg(kOffscreenHeight)
                  .toUtf8());
  file->close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file->fileName()));
  return file;
}

}  // namespace

ApplicationScope::ApplicationScope(bool headless) {
  if (headless) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!QApplication::instance()) {
    platformBefore_ = qgetenv("QT_QPA_PLATFORM");
    // Qt reads the screen file while the application is made; it goes right after, so that
    // nothing is left in the temporary folder when the process is later killed or crashes.
    const std::unique_ptr<QTemporaryFile> screenConfig = offscreenScreenConfig();
    previousHandler = qInstallMessageHandler(filterQtMessages);
    owned_ = std::make_unique<QApplication>(qtArgc, qtArgv);
  }
  QApplication::setApplicationName(QStringLiteral("Meandrix"));
  // One look on every platform, so that a headless picture shows what the window shows.
  QApplication::setStyle(QStringLiteral("Fusion"));
  // The loop ends when no figure is visible any more (FrontEnd), not when Qt thinks so.
  QApplication::setQuitOnLastWindowClosed(false);
}

ApplicationScope::~ApplicationScope() {
  if (!owned_) return;
  owned_.reset();
  qputenv("QT_QPA_PLATFORM", platformBefore_);
  qInstallMessageHandler(previousHandler);
  previousHandler = nullptr;
}

bool ApplicationScope::canOpenWindows(bool headless) {
  return headless || QApplication::instance() || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
         !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace qtui
