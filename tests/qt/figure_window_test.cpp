// The real window driven as a user would: typing into boxes, clicking buttons, an error in a
// callback, figures opened and closed later, a button closing its own window, moving and
// resizing the window, and the axes' cached picture.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>

#include "platform/graphics/axes.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/line.h"
#include "platform/qt/axes_painter.h"
#include "platform/qt/axes_widget.h"
#include "platform/qt/model_text.h"
#include "platform/qt/plot_canvas.h"
#include "platform/runtime/callback_string.h"
#include "program_window.h"

namespace {

graphics::Axes& walkAxes() {
  const mxArray handle = mlfFindobj({mxArray::String("Tag"), mxArray::String("WalkAxes")});
  return static_cast<graphics::Axes&>(graphics::objectFor(handle.scalar()));
}

void typeInto(QLineEdit& box, const char* text) {
  box.setFocus();
  box.selectAll();
  QTest::keyClicks(&box, QString::fromLatin1(text));
}

bool isBlue(QRgb pixel) { return qBlue(pixel) > 180 && qRed(pixel) < 80 && qGreen(pixel) < 80; }

TEST_F(ProgramWindowTest, TypingIntoBoxesAndClickingWalkDrawsTheWalks) {
  window().activateWindow();
  QApplication::setActiveWindow(&window());

  // Enter commits a box; leaving a changed box (for the Walk button) commits it too.
  QLineEdit& walks = control<QLineEdit>("NumWalksBox");
  typeInto(walks, "40");
  QTest::keyClick(&walks, Qt::Key_Return);
  EXPECT_EQ(property("NumWalksBox", "String"), "40");
  QLineEdit& positions = control<QLineEdit>("NumBox");
  typeInto(positions, "30");
  QTest::mouseClick(&control<QPushButton>("pushbutton1"), Qt::LeftButton);
  EXPECT_EQ(property("NumBox", "String"), "30");

  std::vector<std::size_t> lengths;
  for (const graphics::Line* line : walkAxes().lines()) lengths.push_back(line->size());
  EXPECT_EQ(lengths, std::vector<std::size_t>(40, 30));
  const std::string sentence = property("ResBox", "String");
  EXPECT_NE(sentence.find("in 40 trials"), std::string::npos) << sentence;
  qtui::FrontEnd::flush();
  EXPECT_EQ(control<QLabel>("ResBox").text().toStdString(), sentence);
}

TEST_F(ProgramWindowTest, WalksPaintBlueInsideTheAxesAndNowhereElse) {
  QTest::mouseClick(&control<QPushButton>("pushbutton1"), Qt::LeftButton);
  const QImage picture = windowPicture();
  const QRect box = qtui::plotBoxOf(walkAxes(), picture.height());
  int inside = 0, outside = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (isBlue(picture.pixel(x, y))) ++(box.contains(x, y) ? inside : outside);
  EXPECT_GT(inside, 500);
  EXPECT_EQ(outside, 0);
}

TEST_F(ProgramWindowTest, AnErrorInACallbackIsShownAndTheWindowGoesOn) {
  const mxArray biased = mlfFindobj({mxArray::String("Tag"), mxArray::String("pushbutton2")});
  mlfNSet(biased, mxArray::String("Callback"), mxArray::String("nosuchthing"));
  QTest::mouseClick(&control<QPushButton>("pushbutton2"), Qt::LeftButton);
  EXPECT_NE(console().find("Error: Undefined function or variable \"nosuchthing\"."),
            std::string::npos)
      << console();
  // The callback scope ended with the error.
  EXPECT_TRUE(mlfNGcbo().isEmpty());

  QTest::mouseClick(&control<QPushButton>("pushbutton1"), Qt::LeftButton);
  EXPECT_EQ(walkAxes().lines().size(), 25u);
  EXPECT_TRUE(window().isVisible());
}

TEST_F(ProgramWindowTest, FiguresMadeOrClosedLaterGainAndLoseTheirWindows) {
  const double first = figure().handle();
  mclEvalString("openfig('Meandrix', 'new');");
  const double second = figure().handle();
  ASSERT_NE(second, first);
  ASSERT_NE(windowOf(second), nullptr);
  qtui::FrontEnd::flush();
  EXPECT_TRUE(windowOf(second)->isVisible());
  EXPECT_EQ(windowOf(second)->windowTitle(), "Meandrix");

  mclEvalString("close(gcf);");
  EXPECT_EQ(windowOf(second), nullptr);
  EXPECT_TRUE(windowOf(first)->isVisible());
}

TEST_F(ProgramWindowTest, AButtonMayCloseItsOwnWindow) {
  const mxArray gaia = mlfFindobj({mxArray::String("Tag"), mxArray::String("pushbutton3")});
  mlfNSet(gaia, mxArray::String("Callback"), mxArray::String("close(gcbf)"));
  const QPointer<qtui::FigureWindow> closing = &window();
  QTest::mouseClick(&control<QPushButton>("pushbutton3"), Qt::LeftButton);
  EXPECT_EQ(graphics::currentFigure(), nullptr);
  ASSERT_TRUE(closing);  // still there while its button is busy
  EXPECT_FALSE(closing->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closing.isNull());
  EXPECT_EQ(console().find("Error"), std::string::npos) << console();
}

TEST_F(ProgramWindowTest, WindowAndModelAgreeOnWhereTheWindowIs) {
  // The model moves the window, in characters (7 x 16 pixels) from the screen's bottom left.
  mlfNSet(mlfGcf(), mxArray::String("Units"), mxArray::String("characters"));
  mlfNSet(mlfGcf(), mxArray::String("Position"), mxArray::Row({10, 5, 120, 40}));
  qtui::FrontEnd::flush();
  const QRect screen = qtui::screenArea();
  EXPECT_EQ(window().geometry(), QRect(70, screen.height() - 80 - 640, 840, 640));

  // The user resizes it; Qt keeps the top-left corner, so the bottom moves down by 60 pixels.
  window().resize(910, 700);
  qtui::FrontEnd::flush();
  const mxArray position = mlfNGet(mlfGcf(), mxArray::String("Position"));
  const double expected[] = {10, 5 - 60 / 16.0, 130, 700 / 16.0};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(position.doubles()[i], expected[i]) << i;

  // OuterPosition adds the frame the window system really draws.
  const QMargins frame = window().windowHandle()->frameMargins();
  mlfNSet(mlfGcf(), mxArray::String("Units"), mxArray::String("pixels"));
  const mxArray inner = mlfNGet(mlfGcf(), mxArray::String("Position"));
  const mxArray outer = mlfNGet(mlfGcf(), mxArray::String("OuterPosition"));
  EXPECT_EQ(outer.doubles()[0], inner.doubles()[0] - frame.left());
  EXPECT_EQ(outer.doubles()[3], inner.doubles()[3] + frame.top() + frame.bottom());
}

TEST_F(ProgramWindowTest, AxesPaintAgainOnlyWhenWhatTheyShowChanged) {
  qtui::AxesWidget& axes = *window().axesWidget(walkAxes().handle());
  const auto key = [&] { return axes.picture().cacheKey(); };
  const qint64 first = key();
  window().repaint();
  EXPECT_EQ(key(), first) << "a repaint alone";

  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"a walk", [] { mclEvalString("meandrixsw('Walk')"); }},
      {"the limits", [] { mlfNSet(mlfGca(), mxArray::String("XLim"), mxArray::Row({0, 10})); }},
      {"a line's colour", [] { mlfNSet(mlfFindobj({mxArray::String("Type"), mxArray::String("line")}),
                                       mxArray::String("Color"), mxArray::String("r")); }},
      {"the window's size", [&] { window().resize(1000, 700); }},
  };
  for (const auto& c : changes) {
    const qint64 before = key();
    c.make();
    qtui::FrontEnd::flush();
    EXPECT_NE(key(), before) << c.change;
  }
}

// What the window drew at each repaint during an action: the lines then in the plot, and how
// many of them that repaint drew.
struct RepaintSeen {
  std::size_t lines, drawn;
};
std::vector<RepaintSeen> repaintsSeen;
qtui::AxesWidget* watchedAxes = nullptr;

// The axes' part of a repaint (what the window's repaint during an action does for the axes).
void repaintAndRecord() {
  watchedAxes->picture();
  repaintsSeen.push_back({graphics::Line::allHeld().lines, watchedAxes->linesDrawnLastRefresh()});
}

TEST_F(ProgramWindowTest, ALongActionRepaintsOnlyTheLinesAddedSinceTheLastRepaint) {
  watchedAxes = window().axesWidget(walkAxes().handle());
  mclEvalString("set(findobj('Tag','NumBox'),'String','20000')");
  mclEvalString("set(findobj('Tag','NumWalksBox'),'String','100')");
  mclEvalString("meandrixsw('Walk')");
  // Limits that stay during the next action, so that its view never changes (an action puts
  // them back to automatic only at its end); fewer walks than are shaded by density.
  mlfAxis(mxArray::Row({0, 20001, -800, 800}));
  watchedAxes->picture();
  ASSERT_EQ(watchedAxes->linesDrawnLastRefresh(), 100u);

  repaintsSeen.clear();
  mclEvalString("set(findobj('Tag','NumWalksBox'),'String','190')");
  mclSetActionProgressHook(repaintAndRecord, 0);
  mclEvalString("meandrixsw('Walk')");
  mclSetActionProgressHook(nullptr, 0);

  ASSERT_GE(repaintsSeen.size(), 1u);
  std::size_t linesBefore = 100;
  for (const RepaintSeen& seen : repaintsSeen) {
    EXPECT_EQ(seen.drawn, seen.lines - linesBefore) << "at " << seen.lines << " lines";
    linesBefore = seen.lines;
  }
}

TEST_F(ProgramWindowTest, ARepaintWithATimeToFinishByDrawsInPiecesAndEndsWithTheWholePicture) {
  // Walks enough for several pieces, shaded by density, and two of the model's colours.
  mclEvalString("set(findobj('Tag','NumBox'),'String','1000')");
  mclEvalString("set(findobj('Tag','NumWalksBox'),'String','400')");
  mclEvalString("meandrixsw('Walk')");
  mclEvalString("meandrixsw('GaiaWalk')");
  const graphics::Axes& axes = walkAxes();
  const QSize size(560, 420);

  qtui::PlotCanvas canvas;
  std::size_t paints = 0, drawn = 0;
  QImage picture;
  do {  // each paint past its time already: one piece of lines each
    picture = canvas.paint(axes, size, 1.0, 2, qtui::PlotCanvas::Clock::now());
    drawn += canvas.linesDrawnLastTime();
    ASSERT_LT(++paints, 100u) << "a paint draws a piece at least";
  } while (!canvas.drewAllLines());
  EXPECT_GT(paints, 2u);
  EXPECT_EQ(drawn, 800u) << "each line drawn once";
  EXPECT_TRUE(canvas.isShadedByDensity());
  EXPECT_EQ(picture, qtui::paintAxes(axes, size, 1.0, 2)) << "the same picture as at one go";
}

// The window answers input during an action under a hold, and a repaint then shows the last
// picture. When the action ends there (stopped with Esc, say), nothing in the plot changes
// afterwards, yet the repaint that draws the lines added meanwhile must still come.
TEST_F(ProgramWindowTest, ARepaintHeldDuringAnActionIsMadeUpForAfterIt) {
  qtui::AxesWidget& axes = *window().axesWidget(walkAxes().handle());
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  axes.picture();
  mclEvalString("meandrixsw('Walk')");  // 25 walks
  {
    const qtui::AxesWidget::RefreshHold hold;
    axes.repaint();  // what answering input during the action paints
  }
  QTest::qWait(400);  // the loop alone, as after the action
  EXPECT_EQ(axes.linesDrawnLastRefresh(), 25u) << "the lines added under the hold were drawn";
}

TEST_F(ProgramWindowTest, ClosingDuringALongActionStopsItThenCloses) {
  const double handle = figure().handle();
  {
    const mclActionScope action;  // as while a button's walks are being drawn
    window().close();
    EXPECT_NE(windowOf(handle), nullptr);  // not while the action holds the figure
    try {
      mclPollAction();
      ADD_FAILURE() << "the action went on";
    } catch (const mclError& e) {
      EXPECT_STREQ(e.what(), "Interrupted: the action was stopped because its window was closed.");
    }
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(windowOf(handle), nullptr);
}

TEST_F(ProgramWindowTest, AClosedWindowWaitsForItsActionEvenWhenTheActionLetsTheLoopRun) {
  const double handle = figure().handle();
  {
    const mclActionScope action;
    window().close();
    mclEvalString("drawnow");  // the loop runs inside the action
    EXPECT_NE(windowOf(handle), nullptr);
    EXPECT_NE(graphics::findObject(handle), nullptr);
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return windowOf(handle) == nullptr; }));
  EXPECT_EQ(graphics::findObject(handle), nullptr);
}

TEST_F(ProgramWindowTest, AnEditBoxLeavingTheModelDoesNotCommitWhatWasTypedIntoIt) {
  window().activateWindow();
  QApplication::setActiveWindow(&window());
  const struct {
    const char* tag;
    const char* change;
  } cases[] = {
      {"NumWalksBox", "delete(findobj('Tag','NumWalksBox'))"},
      {"NumBox", "set(findobj('Tag','NumBox'),'Style','text')"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const mxArray box = mlfFindobj({mxArray::String("Tag"), mxArray::String(c.tag)});
    const std::string before = mlfNGet(box, mxArray::String("String")).text();
    mlfNSet(box, mxArray::String("Callback"), mxArray::String("disp('the callback ran')"));
    typeInto(control<QLineEdit>(c.tag), "77");  // focused, not yet committed
    mclEvalString(c.change);
    QCoreApplication::processEvents();
    EXPECT_EQ(console().find("the callback ran"), std::string::npos) << console();
    if (graphics::findObject(box.scalar())) {
      EXPECT_EQ(mlfNGet(box, mxArray::String("String")).text(), before);
    }
  }
}

}  // namespace

namespace {

// The plot's texts grow and shrink with the window as the controls' texts do, within bounds:
// at most twice their laid-out size, and no smaller than a readable 10 pixels.
TEST_F(ProgramWindowTest, ThePlotsTextsFollowTheWindowWithinBounds) {
  const graphics::Axes& axes = walkAxes();
  ASSERT_EQ(axes.number(graphics::PropId::FontSize), 9);  // 12 pixels as laid out
  const QSize laidOut = window().size();
  const struct {
    double scale;
    int pixels;
  } cases[] = {{1, 12}, {1.5, 18}, {2, 24}, {3, 24}, {0.9, 11}, {0.5, 10}};
  for (const auto& c : cases) {
    window().resize((QSizeF(laidOut) * c.scale).toSize());
    EXPECT_EQ(qtui::axesTextPixels(axes), c.pixels) << c.scale;
  }
  // The controls' texts followed by the same share.
  window().resize(laidOut * 1.5);
  EXPECT_DOUBLE_EQ(figure().textScale(), 1.5);
  // A figure without a window keeps its sizes, as a headless print shows them.
  mclEvalString("figure");
  const auto& otherAxes = static_cast<const graphics::Axes&>(graphics::objectFor(mlfGca().scalar()));
  EXPECT_EQ(qtui::axesTextPixels(otherAxes), qtui::pixelsForPoints(otherAxes.number(graphics::PropId::FontSize)));
}

}  // namespace
