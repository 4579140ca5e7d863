// What the window says about an action: errors in the status strip naming the box at fault,
// gone after the next success; busy while it runs (cursor, controls, dropped clicks); progress
// after half a second; Esc stops it, the lines drawn stay and the strip says after how many.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/graphics/axes.h"
#include "platform/qt/status_strip.h"
#include "platform/runtime/callback_string.h"
#include "program_window.h"

namespace {

using Kind = qtui::StatusStrip::Kind;

class ActionFeedback : public ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    window().activateWindow();
    QApplication::setActiveWindow(&window());
  }

  void setBox(const char* tag, const char* text) {
    mlfNSet(mlfFindobj({mxArray::String("Tag"), mxArray::String(tag)}), mxArray::String("String"),
            mxArray::String(text));
  }
  void press(const char* tag) { QTest::mouseClick(&control<QPushButton>(tag), Qt::LeftButton); }
  const qtui::StatusStrip& strip() { return window().statusStrip(); }
  std::size_t walksDrawn() {
    const mxArray handle = mlfFindobj({mxArray::String("Tag"), mxArray::String("WalkAxes")});
    return static_cast<graphics::Axes&>(graphics::objectFor(handle.scalar())).lines().size();
  }
};

TEST_F(ActionFeedback, AnErrorNamesTheBoxAtFaultAndGoesWithTheNextSuccess) {
  const struct {
    const char* tag;
    const char* text;
    const char* said;
  } cases[] = {
      {"NumBox", "abc", "Positions per walk: \"abc\" is not a number."},
      {"NumBox", "-5", "Positions per walk: \"-5\" is not a whole number of 1 or more."},
      {"NumBox", "0", "Positions per walk: \"0\" is not a whole number of 1 or more."},
      {"NumBox", "NaN", "Positions per walk: \"NaN\" is not a number (NaN)."},
      {"NumBox", "3.7", "Positions per walk: \"3.7\" is not a whole number of 1 or more."},
      {"RedWalkBox", "1,5", "Red cards (Random Walk model): \"1,5\" holds more than one number."},
      {"RedWalkBox", "1;2", "Red cards (Random Walk model): \"1;2\" holds more than one number."},
      {"RedWalkBox", "[1 2 3]", "Red cards (Random Walk model): \"[1 2 3]\" holds more than one number."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    press("pushbutton1");  // a good run first: its sentence is the one that must not stay
    ASSERT_TRUE(strip().isHidden()) << strip().text().toStdString() << console();
    setBox(c.tag, c.text);
    press("pushbutton1");
    EXPECT_FALSE(strip().isHidden());
    EXPECT_EQ(strip().kind(), Kind::Error);
    EXPECT_TRUE(strip().text().startsWith(QString::fromUtf8(c.said))) << strip().text().toStdString();
    // The strip lies over the result, so the earlier run's sentence is not shown as current.
    const QLabel& result = control<QLabel>("ResBox");
    EXPECT_TRUE(strip().geometry().contains(result.geometry().center()));
    EXPECT_TRUE(strip().isVisibleTo(&window()));
    setBox(c.tag, c.tag == std::string("NumBox") ? "50" : "26");
  }
  press("pushbutton1");
  EXPECT_TRUE(strip().isHidden());
  // A card count that is not a number is empty, and every step it governs goes down: the run
  // draws its walks without an error, and the strip warns of the box beside the run's result.
  setBox("RedWalkBox", "\xE2\x88\x92" "5");
  press("pushbutton1");
  EXPECT_EQ(strip().kind(), Kind::Warning);
  EXPECT_TRUE(strip().text().startsWith(QStringLiteral("Warning: Red cards (Random Walk model): ")))
      << strip().text().toStdString();
  setBox("RedWalkBox", "26");
}

TEST_F(ActionFeedback, AWarningLeavesTheResultInSightAndGoesWithTheNextRun) {
  setBox("TargetBox", "abc");
  press("pushbutton1");
  EXPECT_EQ(strip().kind(), Kind::Warning);
  EXPECT_EQ(strip().text(), QStringLiteral("Warning: Target: \"abc\" is not a number, so no walk "
                                           "could exceed it."));
  // The result of this run is written and not covered.
  EXPECT_EQ(property("ResBox", "String").rfind("Under the Random Walk model hypothesis", 0), 0u);
  const QLabel& result = control<QLabel>("ResBox");
  EXPECT_TRUE(strip().isVisibleTo(&window()));
  EXPECT_FALSE(strip().geometry().intersects(result.geometry()));
  setBox("TargetBox", "10");
  press("pushbutton1");
  EXPECT_TRUE(strip().isHidden()) << strip().text().toStdString();
}

TEST_F(ActionFeedback, AnErrorWithoutABoxAtFaultIsShownAsItIs) {
  mlfNSet(mlfFindobj({mxArray::String("Tag"), mxArray::String("pushbutton2")}),
          mxArray::String("Callback"), mxArray::String("nosuchthing"));
  press("pushbutton2");
  EXPECT_EQ(strip().kind(), Kind::Error);
  EXPECT_TRUE(strip().text().contains(QStringLiteral("Undefined function or variable \"nosuchthing\"")))
      << strip().text().toStdString();
  EXPECT_NE(console().find("Error: Undefined function or variable \"nosuchthing\"."), std::string::npos);
}

TEST_F(ActionFeedback, ALongRunIsBusyShowsProgressDropsClicksAndStopsOnEsc) {
  press("pushbutton1");
  const std::string sentence = property("ResBox", "String");
  // The most positions a run may add (the plot holds those of the run above too), so that the
  // run lasts well past the moment its progress shows, when Esc is pressed.
  setBox("NumWalksBox", "400000");
  setBox("NumBox", "240");

  struct Seen {
    bool busyCursor = false, buttonsOff = false, progress = false;
    QString progressText;
  } seen;
  QTimer watch;
  QElapsedTimer clock;
  clock.start();
  QObject::connect(&watch, &QTimer::timeout, &window(), [&] {
    const bool showing = strip().kind() == Kind::Progress && strip().isVisible();
    if (!showing && clock.elapsed() < 5000) return;
    watch.stop();
    seen.busyCursor = QApplication::overrideCursor() &&
                      QApplication::overrideCursor()->shape() == Qt::BusyCursor;
    seen.buttonsOff = !control<QPushButton>("pushbutton2").isEnabled() &&
                      !control<QPushButton>("ClearButton").isEnabled() &&
                      !control<QLineEdit>("NumBox").isEnabled();
    seen.progress = showing;
    seen.progressText = strip().text();
    press("ClearButton");  // dropped: the run is not cleared, and nothing runs after it
    QTest::keyClick(&window(), Qt::Key_Escape);
  });
  watch.start(20);
  press("pushbutton1");

  EXPECT_TRUE(seen.busyCursor);
  EXPECT_TRUE(seen.buttonsOff);
  EXPECT_TRUE(seen.progress);
  EXPECT_TRUE(seen.progressText.contains(QStringLiteral("of 400,000 walks done")))
      << seen.progressText.toStdString();
  // Stopped: what was drawn stays, the strip says after how many, no sentence for this run.
  QApplication::processEvents();
  const std::size_t drawn = walksDrawn();
  EXPECT_GT(drawn, 25u);
  EXPECT_LT(drawn, 400025u);
  EXPECT_EQ(strip().kind(), Kind::Stopped);
  EXPECT_TRUE(strip().text().startsWith(
      QStringLiteral("The run was stopped after %1 of 400,000 walks.").arg(qtui::countText(drawn - 25))))
      << strip().text().toStdString();
  EXPECT_EQ(property("ResBox", "String"), sentence);
  // The console says what stopped it: the window, not Ctrl+C.
  EXPECT_NE(console().find("Error: Interrupted: the action was stopped from the window (Esc or Stop)."),
            std::string::npos) << console();
  EXPECT_EQ(console().find("Ctrl+C"), std::string::npos) << console();
  // Everything takes input again, and the cursor is the user's.
  EXPECT_TRUE(control<QPushButton>("ClearButton").isEnabled());
  EXPECT_TRUE(control<QLineEdit>("NumBox").isEnabled());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A learner types a number and clicks a model button straight away: the click takes the focus
// from the box, which commits it and runs its callback; the button's own action must still run,
// with the number just typed.
TEST_F(ActionFeedback, AButtonClickedRightAfterTypingInABoxRunsWithTheTypedValue) {
  auto& box = control<QLineEdit>("NumWalksBox");
  box.setFocus(Qt::MouseFocusReason);
  ASSERT_TRUE(box.hasFocus());
  box.selectAll();
  QTest::keyClicks(&box, "7");
  const std::size_t before = walksDrawn();
  // A real click's release is already waiting when its press is handled.
  auto& button = control<QPushButton>("pushbutton1");
  const QPoint at = button.rect().center();
  QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, at,
                                                       button.mapToGlobal(at), Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
  QTest::mousePress(&button, Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  EXPECT_EQ(property("NumWalksBox", "String"), "7");
  EXPECT_EQ(walksDrawn(), before + 7) << console();
  EXPECT_FALSE(box.hasFocus());
  EXPECT_TRUE(control<QPushButton>("pushbutton1").isEnabled());
}

}  // namespace
