// Ctrl+S in the window: a file dialog offers PNG, SVG and PDF; the chosen file is written in the
// chosen kind (a name typed without its ending gets the kind's), and the window says where it
// went; cancelling writes nothing and says nothing.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/qt/status_strip.h"
#include "platform/runtime/callback_string.h"
#include "program_window.h"

namespace {

class SaveDialog : public ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    window().activateWindow();
    QApplication::setActiveWindow(&window());
    mclEvalString("meandrixsw('Walk')");
  }

  // Presses Ctrl+S (on a button: in a box Ctrl+S is no different); `answer` gets the dialog
  // once it is open, and must close it.
  void pressCtrlSAndAnswer(const std::function<void(QFileDialog&)>& answer) {
    bool opened = false;
    std::function<void()> lookForDialog = [&] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        opened = true;
        answer(*dialog);
      } else {
        QTimer::singleShot(20, &window(), lookForDialog);
      }
    };
    QTimer::singleShot(0, &window(), lookForDialog);
    QApplication::setActiveWindow(&window());  // back from the last dialog
    QWidget& button = control<QWidget>("ClearButton");
    button.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&button, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(opened) << "no file dialog opened";
  }

  const qtui::StatusStrip& strip() { return window().statusStrip(); }
};

QByteArray startOf(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.read(8);
}

TEST_F(SaveDialog, OffersThreeKindsAndWritesTheChosenFileInItsKind) {
  QTemporaryDir folder;
  const struct {
    const char* filter;  // the kind chosen in the dialog
    const char* typed;   // the name typed
    const char* written;
    QByteArray starts;   // what a file of that kind starts with
  } cases[] = {
      {"PNG picture (*.png)", "plot", "plot.png", QByteArray("\x89PNG")},
      {"SVG drawing (*.svg)", "drawing", "drawing.svg", QByteArray("<?xml")},
      {"PDF document (*.pdf)", "page", "page.pdf", QByteArray("%PDF")},
      {"PNG picture (*.png)", "named.svg", "named.svg", QByteArray("<?xml")},  // the ending typed wins
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QStringList offered;
    pressCtrlSAndAnswer([&](QFileDialog& dialog) {
      offered = dialog.nameFilters();
      dialog.selectNameFilter(QString::fromLatin1(c.filter));
      dialog.selectFile(folder.filePath(QString::fromLatin1(c.typed)));
      static_cast<QDialog&>(dialog).accept();  // the dialog's own Save, with its checks
    });
    EXPECT_EQ(offered, QStringList({QStringLiteral("PNG picture (*.png)"), QStringLiteral("SVG drawing (*.svg)"),
                                    QStringLiteral("PDF document (*.pdf)")}));
    const QString written = folder.filePath(QString::fromLatin1(c.written));
    EXPECT_TRUE(startOf(written).startsWith(c.starts)) << written.toStdString();
    EXPECT_EQ(strip().kind(), qtui::StatusStrip::Kind::Notice);
    EXPECT_TRUE(strip().text().contains(written)) << strip().text().toStdString();
  }
}

TEST_F(SaveDialog, CancellingWritesNothingAndSaysNothing) {
  QTemporaryDir folder;
  const QString before = QDir::currentPath();
  QDir::setCurrent(folder.path());  // where the dialog proposes its name
  pressCtrlSAndAnswer([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
  EXPECT_TRUE(strip().isHidden()) << strip().text().toStdString();
  EXPECT_EQ(console().find("Error"), std::string::npos) << console();
  QDir::setCurrent(before);
}

}  // namespace
