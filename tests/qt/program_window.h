// Shared by the front end's tests: the real program started with its real window (offscreen),
// the front end keeping it in step, the console captured, and helpers to reach the widgets.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include "frame/program_tables.h"
#include "platform/array/display.h"
#include "platform/array/random.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/registry.h"
#include "platform/qt/application.h"
#include "platform/qt/figure_window.h"
#include "platform/qt/front_end.h"
#include "platform/runtime/runtime.h"
#include "theory/theory_functions.h"
#include "window/Meandrix.h"

// Where openfig finds the window layout from a test's working directory.
inline void useSourceWindowLayout() {
  setenv("MEANDRIX_DATA_DIR", MEANDRIX_SOURCE_DIR "/resources", 1);
}

class ProgramWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    useSourceWindowLayout();
    application_ = std::make_unique<qtui::ApplicationScope>(false);
    previousConsole_ = mclSetConsole(&console_);
    mclSeedRandom(1);
    libtheoryInitialize();
    mclStartProgram(&_main_info);
    frontEnd_ = std::make_unique<qtui::FrontEnd>();
    mclFeval(mlxMeandrix, 0, {});
    qtui::FrontEnd::flush();
  }

  void TearDown() override {
    frontEnd_.reset();
    mclEndProgram(&_main_info);
    mclSetConsole(previousConsole_);
    application_.reset();
  }

  graphics::Figure& figure() { return *graphics::currentFigure(); }
  qtui::FigureWindow& window() { return *frontEnd_->windowOf(figure().handle()); }
  qtui::FigureWindow* windowOf(double figureHandle) { return frontEnd_->windowOf(figureHandle); }

  // The widget of the control with `tag`; fails the test when there is none.
  template <typename Widget>
  Widget& control(const char* tag) {
    auto* widget = window().findChild<Widget*>(QString::fromLatin1(tag));
    if (!widget) ADD_FAILURE() << "no widget for " << tag;
    return *widget;
  }

  // A model property as text, e.g. property("ResBox", "String").
  std::string property(const char* tag, const char* name) {
    const mxArray handle = mlfFindobj({mxArray::String("Tag"), mxArray::String(tag)});
    return mlfNGet(handle, mxArray::String(name)).text();
  }

  QImage windowPicture() {
    qtui::FrontEnd::flush();
    return window().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  std::string console() const { return console_.str(); }

 private:
  std::unique_ptr<qtui::ApplicationScope> application_;
  std::unique_ptr<qtui::FrontEnd> frontEnd_;
  std::ostringstream console_;
  std::ostream* previousConsole_ = nullptr;
};
