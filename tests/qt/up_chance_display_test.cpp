// Beside each pair of card boxes the window shows the chance of an up step as it is typed, before
// the box is committed; the box's String and callbacks change only on commit, as before.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "program_window.h"

namespace {

class UpChanceDisplay : public ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    window().activateWindow();
    QApplication::setActiveWindow(&window());
    QApplication::processEvents();  // the displays are filled once the window is made
  }
  QString shown(const char* tag) { return control<QLabel>(tag).text(); }
  void typeInto(const char* tag, const char* text) {
    QLineEdit& box = control<QLineEdit>(tag);
    box.setFocus(Qt::TabFocusReason);
    box.selectAll();
    QTest::keyClicks(&box, QString::fromUtf8(text));
    QApplication::processEvents();
  }
};

TEST_F(UpChanceDisplay, EveryPairShowsItsChanceWhenTheWindowOpens) {
  const struct {
    const char* tag;
    const char* shown;
  } cases[] = {{"WalkUpChance", "0.50"}, {"BiasUpChance", "0.52"}, {"GaiaUpChance", "0.62"},
               {"GaiaUpperUpChance", "0.38"}, {"GaiaLowerUpChance", "0.62"}};
  for (const auto& c : cases) EXPECT_EQ(shown(c.tag), QString::fromLatin1(c.shown)) << c.tag;
}

TEST_F(UpChanceDisplay, FollowsEachKeystrokeWhileTheBoxIsCommittedOnlyAsBefore) {
  typeInto("RedWalkBox", "7");
  EXPECT_EQ(shown("WalkUpChance"), QStringLiteral("0.21"));  // 7 / (7 + 26)
  typeInto("RedWalkBox", "");
  QTest::keyClick(&control<QLineEdit>("RedWalkBox"), Qt::Key_Backspace);
  QApplication::processEvents();
  EXPECT_EQ(shown("WalkUpChance"), QString::fromUtf8("\xE2\x80\x94"));
  EXPECT_TRUE(control<QLabel>("WalkUpChance").toolTip().contains(QStringLiteral("is not a number")));
  QTest::keyClicks(&control<QLineEdit>("RedWalkBox"), QStringLiteral("78"));
  QApplication::processEvents();
  EXPECT_EQ(shown("WalkUpChance"), QStringLiteral("0.75"));  // 78 / (78 + 26)
  // Nothing was committed yet: the model still holds what the box held before.
  EXPECT_EQ(property("RedWalkBox", "String"), "26");
  QTest::keyClick(&control<QLineEdit>("RedWalkBox"), Qt::Key_Return);
  EXPECT_EQ(property("RedWalkBox", "String"), "78");
  // The other pairs are untouched; a script setting a box shows too.
  EXPECT_EQ(shown("BiasUpChance"), QStringLiteral("0.52"));
  mlfNSet(mlfFindobj({mxArray::String("Tag"), mxArray::String("BlackGaiaUpperBox")}),
          mxArray::String("String"), mxArray::String("0"));
  QApplication::processEvents();
  EXPECT_EQ(shown("GaiaUpperUpChance"), QStringLiteral("1.00"));
  EXPECT_EQ(console().find("ans"), std::string::npos) << console();  // nothing on the console
}

}  // namespace
