// Printing the figure: the lines as vector runs, the SVG, PNG and PDF of the
// real window's figure, the clipboard offer and the file it falls back to, and CopyBigImageNA
// through the real printer.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cmath>
#include <limits>
#include <set>

#include "platform/graphics/axes.h"
#include "platform/graphics/line.h"
#include "platform/graphics/plot_key.h"
#include "platform/qt/axes_painter.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/model_text.h"
#include "platform/qt/print_lines.h"
#include "platform/qt/print_picture.h"
#include "platform/runtime/callback_string.h"
#include "program_window.h"
#include "window/CopyBigImageNA.h"

namespace {

// --- Lines as vector runs --------------------------------------------------------------------

using Polyline = std::vector<std::pair<double, double>>;

// The runs of a line through picture coordinates equal to its data, in `box`.
std::vector<Polyline> runsOf(const std::vector<double>& xs, const std::vector<double>& ys,
                        QRect box = QRect(0, 0, 11, 11)) {
  graphics::Line line(1);
  line.setData(mxArray::Row(xs), mxArray::Row(ys));
  std::vector<Polyline> runs;
  qtui::forEachVisibleRun(line, {1, 0}, {1, 0}, box, [&](const QPolygonF& points) {
    Polyline run;
    for (const QPointF& p : points) run.emplace_back(p.x(), p.y());
    runs.push_back(run);
  });
  return runs;
}

TEST(PrintLines, RunsAreClippedToTheBoxAndBrokenWhereAPointIsNotFinite) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    const char* name;
    std::vector<double> xs, ys;
    std::vector<Polyline> runs;
  } cases[] = {
      {"inside", {1, 5, 9}, {1, 5, 1}, {{{1, 1}, {5, 5}, {9, 1}}}},
      {"leaves and comes back", {5, 5, 6}, {5, 15, 5}, {{{5, 5}, {5, 10}}, {{5.5, 10}, {6, 5}}}},
      {"crosses with no point inside", {-5, 15}, {5, 5}, {{{0, 5}, {10, 5}}}},
      {"runs along the edge", {0, 10}, {10, 10}, {{{0, 10}, {10, 10}}}},
      {"wholly outside", {-5, 15}, {-5, -5}, {}},
      {"NaN breaks it", {1, 2, nan, 4, 5}, {1, 2, 3, 4, 5}, {{{1, 1}, {2, 2}}, {{4, 4}, {5, 5}}}},
      {"a lone point draws nothing", {1, nan, 3, 4}, {1, 0, nan, 4}, {}},
      {"an infinite point cannot be joined", {1, 2, 3, 4}, {1, inf, 3, 4}, {{{3, 3}, {4, 4}}}},
  };
  for (const auto& c : cases) {
    const std::vector<Polyline> runs = runsOf(c.xs, c.ys);
    ASSERT_EQ(runs.size(), c.runs.size()) << c.name;
    for (std::size_t r = 0; r < runs.size(); ++r) {
      ASSERT_EQ(runs[r].size(), c.runs[r].size()) << c.name;
      for (std::size_t i = 0; i < runs[r].size(); ++i) {
        EXPECT_NEAR(runs[r][i].first, c.runs[r][i].first, 1e-9) << c.name;
        EXPECT_NEAR(runs[r][i].second, c.runs[r][i].second, 1e-9) << c.name;
      }
    }
  }
}

TEST(PrintLines, ADenseLineKeepsAtMostFourPointsAndItsSpanInEveryColumn) {
  std::vector<double> xs, ys;
  for (int i = 0; i <= 1000; ++i) {
    xs.push_back(i / 100.0);
    ys.push_back(5 + 4 * std::sin(i * 0.7));
  }
  const std::vector<Polyline> runs = runsOf(xs, ys);
  ASSERT_EQ(runs.size(), 1u);
  const Polyline& run = runs.front();
  EXPECT_EQ(run.front(), std::make_pair(xs.front(), ys.front()));
  EXPECT_EQ(run.back(), std::make_pair(xs.back(), ys.back()));
  for (long column = 0; column <= 10; ++column) {
    const auto span = [column](const std::vector<double>& x, const std::vector<double>& y) {
      std::vector<double> in;
      for (std::size_t i = 0; i < x.size(); ++i)
        if (std::lround(x[i]) == column) in.push_back(y[i]);
      return in;
    };
    std::vector<double> runX, runY;
    for (const auto& [x, y] : run) {
      runX.push_back(x);
      runY.push_back(y);
    }
    const std::vector<double> kept = span(runX, runY), all = span(xs, ys);
    EXPECT_LE(kept.size(), 4u) << "column " << column;
    EXPECT_EQ(*std::min_element(kept.begin(), kept.end()), *std::min_element(all.begin(), all.end()));
    EXPECT_EQ(*std::max_element(kept.begin(), kept.end()), *std::max_element(all.begin(), all.end()));
  }
}

// --- Pictures of the real window's figure ----------------------------------------------------

// What a test reads from an SVG.
struct SvgContent {
  QString width, height;
  QRect viewBox;
  int bluePolylines = 0;
  std::vector<std::string> texts;  // sorted
  std::set<QString> textFamilies;
  std::vector<QRect> whiteRects;  // the axes' backgrounds
};

SvgContent readSvg(const QByteArray& svg) {
  SvgContent content;
  QXmlStreamReader xml(svg);
  std::vector<QXmlStreamAttributes> groups;
  const auto groupHas = [&](const char* name, const char* value) {
    return !groups.empty() && groups.back().value(QLatin1String(name)) == QLatin1String(value);
  };
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isEndElement() && xml.name() == u"g") groups.pop_back();
    if (!xml.isStartElement()) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const auto number = [&](const char* name) { return a.value(QLatin1String(name)).toInt(); };
    if (xml.name() == u"svg") {
      content.width = a.value(QLatin1String("width")).toString();
      content.height = a.value(QLatin1String("height")).toString();
      const QStringList box = a.value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
      if (box.size() == 4)
        content.viewBox = QRect(box[0].toInt(), box[1].toInt(), box[2].toInt(), box[3].toInt());
    } else if (xml.name() == u"g") {
      groups.push_back(a);
    } else if (xml.name() == u"polyline" && groupHas("stroke", "#0000ff")) {
      ++content.bluePolylines;
    } else if (xml.name() == u"rect" && groupHas("fill", "#ffffff")) {
      content.whiteRects.emplace_back(number("x"), number("y"), number("width"), number("height"));
    } else if (xml.name() == u"text") {
      content.textFamilies.insert(a.value(QLatin1String("font-family")).toString());
      content.texts.push_back(xml.readElementText().toStdString());
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  std::sort(content.texts.begin(), content.texts.end());
  return content;
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// The text of the error `call` raises, or "(no error)".
template <typename Call>
std::string errorOf(Call&& call) {
  try {
    call();
  } catch (const mclError& e) {
    return e.what();
  }
  return "(no error)";
}

// Runs the test inside `folder`, where the clipboard's fallback files go.
class InFolder {
 public:
  explicit InFolder(const QString& folder) : before_(QDir::currentPath()) {
    QDir::setCurrent(folder);
  }
  ~InFolder() { QDir::setCurrent(before_); }

 private:
  QString before_;
};

mxArray text(const char* value) { return mxArray::String(value); }
mxArray text(const QString& value) { return mxArray::String(value.toStdString()); }

class Printing : public ProgramWindowTest {
 protected:
  void SetUp() override {
    ProgramWindowTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
  }

  QString path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
  QString folder() const { return folder_.path(); }

  graphics::Axes& walkAxes() {
    const mxArray handle = mlfFindobj({text("Tag"), text("WalkAxes")});
    return static_cast<graphics::Axes&>(graphics::objectFor(handle.scalar()));
  }

  // The labels the axes' ticks have on screen, sorted.
  // The tick labels, the axis labels and the key.
  std::vector<std::string> plotTexts() {
    std::vector<std::string> labels;
    for (const std::vector<double>& ticks : {walkAxes().xTicks(), walkAxes().yTicks()}) {
      const double step = ticks.size() >= 2 ? std::abs(ticks[1] - ticks[0]) : 0;
      for (double t : ticks) labels.push_back(qtui::tickLabel(t, step).toStdString());
    }
    for (graphics::PropId id : {graphics::PropId::XLabel, graphics::PropId::YLabel})
      labels.push_back(walkAxes().text(id));
    for (const graphics::KeyEntry& entry : graphics::keyEntries(walkAxes()))
      labels.push_back(entry.text);
    std::sort(labels.begin(), labels.end());
    return labels;
  }

  // No word of any control ("Red cards", "Walk", the result sentence...) is in the picture.
  // Numbers are left out: a box's "10" may well be a tick label; so are words the key says
  // too (a model's name is both a control's title and a key entry).
  void expectNoControlTexts(const QByteArray& picture) {
    QString key;
    for (const graphics::KeyEntry& entry : graphics::keyEntries(walkAxes()))
      key += QString::fromStdString(entry.text) + '\n';
    for (const graphics::GraphicsObject* child : figure().children()) {
      if (child->type() != graphics::ObjectType::UiControl) continue;
      for (const QString& line : qtui::textOf(child->stored(graphics::PropId::String)).split('\n')) {
        bool isNumber = false;
        line.toDouble(&isNumber);
        if (!line.isEmpty() && !isNumber && !key.contains(line)) {
          EXPECT_FALSE(picture.contains(line.toUtf8())) << line.toStdString();
        }
      }
    }
  }

 private:
  QTemporaryDir folder_;
};

TEST_F(Printing, TheSvgHoldsTheWalksAndTheTickLabelsInARealFontAndNoControl) {
  mclEvalString("meandrixsw('Walk')");
  mlfNPrint({text("-noui"), text("-dsvg"), text(path("walks"))});
  const QByteArray svg = readFile(path("walks.svg"));
  const SvgContent content = readSvg(svg);

  const QSize size = qtui::printSizeOf(figure());
  EXPECT_EQ(content.width, QStringLiteral("%1px").arg(size.width()));
  EXPECT_EQ(content.height, QStringLiteral("%1px").arg(size.height()));
  const int walks = static_cast<int>(walkAxes().lines().size());
  EXPECT_GT(walks, 0);
  // Each walk lies inside the box: one run each; and the key's sample of the blue lines.
  EXPECT_EQ(content.bluePolylines, walks + 1);
  EXPECT_EQ(content.texts, plotTexts());
  const QString family = QFontInfo(QGuiApplication::font()).family();
  EXPECT_EQ(content.textFamilies, std::set<QString>{family});
  EXPECT_NE(family, QStringLiteral("Sans Serif"));  // an alias no SVG reader knows
  expectNoControlTexts(svg);
}

TEST_F(Printing, ThePngIsTheWindowsPlotOnThePlainBackground) {
  mclEvalString("meandrixsw('Walk')");
  mlfNPrint({text("-dpng"), text(path("walks.png"))});
  const QImage printed = QImage(path("walks.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(printed.size(), qtui::printSizeOf(figure()));

  // Where the plot and its tick and axis labels are, the window shows the very same pixels;
  // the controls' places, right of the plot and below it, are plain background.
  const QRect box = qtui::plotBoxOf(walkAxes(), printed.height());
  const QRect plot(0, 0, box.right() + 20, box.bottom() + 45);
  EXPECT_EQ(printed.copy(plot), windowPicture().copy(plot));
  const QRgb background = qtui::colorOf(figure().color(graphics::PropId::Color)).rgb();
  int foreign = 0;
  for (int y = 0; y < printed.height(); ++y)
    for (int x = 0; x < printed.width(); ++x)
      if (!plot.contains(x, y) && printed.pixel(x, y) != background) ++foreign;
  EXPECT_EQ(foreign, 0);
}

// Past a few hundred lines the plot is shaded by how many walks pass through each pixel: the PNG
// shows many shades of blue, strongest near the start where every walk passes, and the SVG
// carries the shading as one embedded picture beside its vector axes and texts.
TEST_F(Printing, ADensePlotIsShadedInThePngAndEmbeddedAsOnePictureInTheSvg) {
  mclEvalString("set(findobj('Tag','NumWalksBox'),'String','600')");
  mclEvalString("set(findobj('Tag','NumBox'),'String','200')");
  mclEvalString("meandrixsw('Walk')");
  mlfNPrint({text("-dpng"), text(path("dense.png"))});
  const QImage printed = QImage(path("dense.png")).convertToFormat(QImage::Format_RGB32);
  const QRect box = qtui::plotBoxOf(walkAxes(), printed.height());
  std::set<QRgb> blues;
  for (int y = box.top() + 1; y < box.bottom(); ++y)
    for (int x = box.left() + 1; x < box.right(); ++x) {
      const QRgb pixel = printed.pixel(x, y);
      if (qBlue(pixel) > qRed(pixel) + 20) blues.insert(pixel);
    }
  EXPECT_GT(blues.size(), 20u) << "shades of blue";
  const auto redAt = [&](double x, double y) {
    const graphics::LinearMap mx = graphics::dataToPixel(walkAxes().xLimits(), box.left(), box.right());
    const graphics::LinearMap my = graphics::dataToPixel(walkAxes().yLimits(), box.bottom(), box.top());
    return qRed(printed.pixel(int(std::lround(mx(x))), int(std::lround(my(y)))));
  };
  EXPECT_LT(redAt(3, 0), redAt(200, 25)) << "darker where more walks pass";

  mlfNPrint({text("-dsvg"), text(path("dense.svg"))});
  const QByteArray svg = readFile(path("dense.svg"));
  EXPECT_EQ(svg.count("<image"), 1);
  EXPECT_EQ(readSvg(svg).bluePolylines, 1);  // the key's sample only
  EXPECT_EQ(readSvg(svg).texts, plotTexts());
  EXPECT_LT(svg.size(), 1'000'000);
}

TEST_F(Printing, ThePdfIsOnePageOfTheFiguresSize) {
  mlfNPrint({text("-noui"), text(path("walks.pdf"))});
  const QByteArray pdf = readFile(path("walks.pdf"));
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
  const QRegularExpressionMatch page =
      QRegularExpression(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])"))
          .match(QString::fromLatin1(pdf));
  ASSERT_TRUE(page.hasMatch());
  const QSize size = qtui::printSizeOf(figure());
  EXPECT_DOUBLE_EQ(page.captured(1).toDouble(), size.width() * 0.75);  // points, 72 per inch
  EXPECT_DOUBLE_EQ(page.captured(2).toDouble(), size.height() * 0.75);
}

TEST_F(Printing, TheClipboardTakesSvgAndPngInOneOffer) {
  mclEvalString("meandrixsw('Walk')");
  // The offscreen platform's clipboard lives in this process: fine for looking at the offer.
  QClipboard& clipboard = *QGuiApplication::clipboard();
  const QByteArray svg = qtui::figureSvg(figure());
  const QImage pixels = qtui::figurePixels(figure());
  ASSERT_TRUE(qtui::putPictureOnClipboard(clipboard, svg, pixels));

  const QMimeData* offer = clipboard.mimeData();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->data(QStringLiteral("image/svg+xml")), svg);
  QImage png;
  EXPECT_TRUE(png.loadFromData(offer->data(QStringLiteral("image/png")), "PNG"));
  EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), pixels);
  EXPECT_TRUE(offer->hasImage());
}

TEST_F(Printing, WithNoSharedClipboardTheCopyGoesToTheFirstFreeFile) {
  EXPECT_EQ(qtui::sharedClipboard(), nullptr);  // offscreen: no other program could read it
  const InFolder here(folder());
  QFile taken(QStringLiteral("meandrix-figure-1.svg"));
  ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
  taken.write("someone else's");
  taken.close();

  const std::size_t before = console().size();
  mlfNPrint({text("-noui"), text("-dmeta")});
  mlfNPrint({});
  EXPECT_EQ(console().substr(before),
            "Picture saved as meandrix-figure-2.svg (no clipboard available).\n"
            "Picture saved as meandrix-figure-3.svg (no clipboard available).\n");
  EXPECT_EQ(readFile(QStringLiteral("meandrix-figure-1.svg")), "someone else's");
  EXPECT_EQ(readFile(QStringLiteral("meandrix-figure-2.svg")),
            qtui::figureSvg(figure(), qtui::pictureAreaOf(figure())));
  EXPECT_TRUE(QFile::exists(QStringLiteral("meandrix-figure-3.svg")));
}

TEST_F(Printing, WrongCallsAreErrorsThatWriteNothing) {
  const InFolder here(folder());
  EXPECT_EQ(errorOf([] { mlfNPrint({text("-noui"), text("-dpsc")}); }),
            "print: unsupported option \"-dpsc\". Supported: -noui, -dmeta, -dpng, -dsvg, -dpdf "
            "and a file name.");
  EXPECT_EQ(errorOf([] { mlfNPrint({text("-noui"), mxArray::Double(1)}); }),
            "print: every option must be a text, such as \"-noui\" or a file name.");
  const QString unwritable = folder() + QStringLiteral("/no/such/folder/walks.png");
  const std::string writeError = errorOf([&] { mlfNPrint({text(unwritable)}); });
  EXPECT_EQ(writeError.rfind("print: cannot write \"" + unwritable.toStdString() + "\" (", 0), 0u)
      << writeError;
  mclEvalString("close(gcf)");
  EXPECT_EQ(errorOf([] { mlfNPrint({text("walks.svg")}); }), "print: there is no figure to print.");
  EXPECT_TRUE(QDir(folder()).isEmpty());
}

// A write the system refuses half-way (here: past a file size limit, as on a full disk) is an
// error that quotes the system's reason, and leaves no file, or the earlier one, behind.
TEST_F(Printing, AFailedWriteSaysWhyAndKeepsTheEarlierFile) {
  const InFolder here(folder());
  mlfNPrint({text("-dsvg"), text("walks.svg")});
  const QByteArray earlier = readFile(QStringLiteral("walks.svg"));
  ASSERT_GT(earlier.size(), 2000);

  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);  // fail the write, not the process
  rlimit small = saved;
  small.rlim_cur = 1000;
  setrlimit(RLIMIT_FSIZE, &small);
  mclEvalString("meandrixsw('Walk')");
  const std::string onFile = errorOf([] { mlfNPrint({text("-dsvg"), text("walks.svg")}); });
  const std::string onFreeName = errorOf([] { mlfNPrint({}); });
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(onFile, "print: cannot write \"walks.svg\" (File too large).");
  EXPECT_EQ(onFreeName, "print: cannot write \"meandrix-figure-1.svg\" (File too large).");
  EXPECT_EQ(readFile(QStringLiteral("walks.svg")), earlier);
  EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("walks.svg")});
}

TEST_F(Printing, CopyPictureFillsTheWindowWithThePlotForThePrintOnly) {
  mclEvalString("meandrixsw('Walk')");
  mlfNSet(mlfGcf(), text("Units"), text("characters"));
  mlfNSet(mlfGcf(), text("Position"), mxArray::Row({10, 10, 120, 40}));
  const mxArray axes = mlfGca();
  const std::string units = mlfNGet(axes, text("Units")).text();
  const mxArray position = mlfNGet(axes, text("Position"));

  const InFolder here(folder());
  mlfCopyBigImageNA();
  EXPECT_NE(console().find("Picture saved as meandrix-figure-1.svg (no clipboard available).\n"),
            std::string::npos)
      << console();
  const QByteArray svg = readFile(QStringLiteral("meandrix-figure-1.svg"));
  const SvgContent content = readSvg(svg);
  // The axes were [6 3 70 30] characters of 7 x 16 pixels, a plot box of 490 x 480 pixels, in a
  // client area of 840 x 640; the picture is cut to the box, its tick labels and a small margin,
  // with no band where the controls were (300 pixels on the right, 112 at the top).
  // The plot box and the key's frame inside it are white; the box is the larger.
  ASSERT_EQ(content.whiteRects.size(), 2u);
  const QRect box = std::max(content.whiteRects[0], content.whiteRects[1], [](const QRect& a, const QRect& b) {
    return a.width() * a.height() < b.width() * b.height();
  });
  EXPECT_EQ(box.size(), QSize(490, 480));
  const QRect view = content.viewBox;
  EXPECT_EQ(content.width, QStringLiteral("%1px").arg(view.width()));
  EXPECT_EQ(content.height, QStringLiteral("%1px").arg(view.height()));
  EXPECT_LT(view.width(), 840);
  EXPECT_LT(view.height(), 640);
  const struct {
    const char* side;
    int room, most;
  } margins[] = {
      {"right", view.right() - box.right(), 30},  // half a tick label and the margin
      {"top", box.top() - view.top(), 20},
      {"left", box.left() - view.left(), 60},        // the y tick labels
      {"bottom", view.bottom() - box.bottom(), 40},  // the x tick labels
  };
  for (const auto& m : margins) {
    EXPECT_GE(m.room, 8) << m.side;
    EXPECT_LE(m.room, m.most) << m.side;
  }
  EXPECT_EQ(content.bluePolylines, static_cast<int>(walkAxes().lines().size()) + 1);  // and the key
  expectNoControlTexts(svg);

  EXPECT_EQ(mlfNGet(axes, text("Units")).text(), units);
  const mxArray restored = mlfNGet(axes, text("Position"));
  EXPECT_EQ(std::vector<double>(restored.doubles(), restored.doubles() + 4),
            std::vector<double>(position.doubles(), position.doubles() + 4));
}

}  // namespace
