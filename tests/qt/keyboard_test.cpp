// The window used from the keyboard alone: Tab in reading order with no invisible stop, Enter
// and Space press the focused button, the window's own keys, and names for screen readers.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "platform/graphics/axes.h"
#include "platform/qt/status_strip.h"
#include "platform/runtime/callback_string.h"
#include "program_window.h"

namespace {

// Each test starts from the program window that ProgramWindowTest sets up, made active here so
// that key clicks and focus reach its widgets.
class Keyboard : public ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    window().activateWindow();
    // QApplication::focusWidget, which the Tab test reads, only reports a widget of the active
    // window; without this it could be null and the first ASSERT would fail.
    QApplication::setActiveWindow(&window());
  }

  // Counts the lines on the axes tagged WalkAxes; the cast takes for granted that findobj's handle
  // names an Axes.
  std::size_t walksDrawn() {
    const mxArray handle = mlfFindobj({mxArray::String("Tag"), mxArray::String("WalkAxes")});
    return static_cast<graphics::Axes&>(graphics::objectFor(handle.scalar())).lines().size();
  }
};

TEST_F(Keyboard, TabVisitsBoxesThenModelButtonsRowByRowThenClearCopyAndHelp) {
  const std::vector<std::string> expected = {
      "RedWalkBox", "BlackWalkBox", "RedBiasBox", "BlackBiasBox", "RedGaiaBox", "BlackGaiaBox",
      "RedGaiaUpperBox", "BlackGaiaUpperBox", "RedGaiaLowerBox", "BlackGaiaLowerBox",
      "GaiaUpperBox", "GaiaLowerBox", "NumBox", "NumWalksBox", "TargetBox",
      "pushbutton1", "pushbutton2", "pushbutton3", "pushbutton4", "pushbutton5", "pushbutton6",
      "ClearButton", "CopyButton", "HelpButton"};
  control<QLineEdit>("RedWalkBox").setFocus(Qt::TabFocusReason);
  std::vector<std::string> visited;
  // One more visit than there are names: 24 names give 25 visits, so the last Tab is checked too
  // and must land back on the first box.
  for (std::size_t i = 0; i < expected.size() + 1; ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    visited.push_back(focus->objectName().toStdString());
    // The Tab is sent to whatever holds focus now, so it moves along the window's own focus chain.
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  // After the last button Tab comes round to the first box: no stop in between.
  std::vector<std::string> round = expected;
  round.push_back("RedWalkBox");
  EXPECT_EQ(visited, round);
}

TEST_F(Keyboard, EnterAndSpacePressTheFocusedButton) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    // Clearing before each key keeps the count to this key's walks; otherwise the second key's 25
    // would add to the first's.
    mclEvalString("meandrixsw('Clear')");
    QPushButton& walk = control<QPushButton>("pushbutton1");
    walk.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&walk, key);
    // Waiting lets the button's delayed press fire before the lines are counted.
    QTest::qWait(300);  // a key press shows the button down a moment before it fires
    EXPECT_EQ(walksDrawn(), 25u) << key;
  }
}

TEST_F(Keyboard, CtrlCCopiesThePictureOutsideABoxAndTheTextInsideOne) {
  QTemporaryDir folder;
  const QString before = QDir::currentPath();
  QDir::setCurrent(folder.path());
  // In a box, Ctrl+C is the box's own: no picture.
  QLineEdit& box = control<QLineEdit>("NumBox");
  box.setFocus(Qt::TabFocusReason);
  box.selectAll();
  QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
  // No file means the box kept Ctrl+C for its text and the window copied no picture.
  EXPECT_FALSE(QFile::exists(QStringLiteral("meandrix-figure-1.svg")));

  // On a button it copies the picture (offscreen there is no clipboard: a file), and the window
  // says where it went.
  QPushButton& clear = control<QPushButton>("ClearButton");
  clear.setFocus(Qt::TabFocusReason);
  QTest::keyClick(&clear, Qt::Key_C, Qt::ControlModifier);
  EXPECT_TRUE(QFile::exists(QStringLiteral("meandrix-figure-1.svg")));
  const qtui::StatusStrip& strip = window().statusStrip();
  // A Notice, not an error, since the copy succeeded, just into a file.
  EXPECT_EQ(strip.kind(), qtui::StatusStrip::Kind::Notice);
  EXPECT_TRUE(strip.text().contains(QStringLiteral("meandrix-figure-1.svg"))) << strip.text().toStdString();
  QDir::setCurrent(before);
}

TEST_F(Keyboard, EveryBoxIsNamedByTheTextsBesideIt) {
  const struct {
    const char* tag;
    const char* name;
  } cases[] = {
      {"RedWalkBox", "Random Walk model: Red cards"},
      {"BlackBiasBox", "Biased Random Walk model (Anthropogenic): Black cards"},
      {"BlackGaiaUpperBox", "Self-correcting Oscillations model (Gaia): Above upper bound Black"},
      {"GaiaLowerBox", "Self-correcting Oscillations model (Gaia): Bounds Lower"},
      {"NumWalksBox", "Walks: Number of walks"},
  };
  // Each name joins the frame's title, the row's heading if any, and the text just before the box.
  for (const auto& c : cases)
    EXPECT_EQ(control<QLineEdit>(c.tag).accessibleName().toStdString(), c.name) << c.tag;
  EXPECT_EQ(control<QPushButton>("pushbutton6").text(), QStringLiteral("Abs Gaia walk"));
  EXPECT_TRUE(control<QPushButton>("pushbutton6").toolTip().contains(QStringLiteral("25 walks of 50 positions")));
}

TEST_F(Keyboard, F1AndTheHelpButtonOpenOneHelpThatExplainsTheModels) {
  QTest::keyClick(&window(), Qt::Key_F1);
  // Opening help twice, by key and by button, must still leave exactly one visible HelpWindow.
  QTest::mouseClick(&control<QPushButton>("HelpButton"), Qt::LeftButton);
  const QList<QWidget*> helps = [] {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("HelpWindow") && w->isVisible()) found << w;
    return found;
  }();
  ASSERT_EQ(helps.size(), 1);
  const QString text = helps[0]->findChild<QTextBrowser*>()->toPlainText();
  for (const char* words : {"(red + black)", "Abs Gaia walk always runs its own fixed settings",
                            "25 walks of 50 positions", "distance from the start", "exceeds the target",
                            "shown beside them, under Up-chance, and changes as you type"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
  // Closed so that no visible HelpWindow stays among the top-level widgets.
  helps[0]->close();
}

}  // namespace
