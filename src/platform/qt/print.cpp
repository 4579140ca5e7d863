#include "platform/qt/print.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <new>

#include "platform/array/display.h"
#include "platform/array/mxError.h"
#include "platform/graphics/figure.h"
#include "platform/graphics/registry.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/print_picture.h"

namespace qtui {
namespace {

// Enough names for every copy a session makes; past this something else is wrong.
constexpr int kMostFallbackNames = 10000;

const graphics::Figure& figureToPrint() {
  const graphics::Figure* figure = graphics::currentFigure();
  if (!figure) mclRaise("print: there is no figure to print.");
  return *figure;
}

[[noreturn]] void cannotWrite(const QString& file, const QString& reason) {
  mclRaise("print: cannot write \"" + file.toStdString() + "\" (" + reason.toStdString() + ").");
}

QByteArray pictureOf(const graphics::Figure& figure, mclPictureFormat format) {
  switch (format) {
    case mclPictureFormat::Png: return pngOf(figurePixels(figure));
    case mclPictureFormat::Pdf: return figurePdf(figure);
    case mclPictureFormat::Svg: break;
  }
  return figureSvg(figure);
}

// Why a write failed. Qt keeps no reason when the system took part of the data before refusing
// the rest (a disk that fills up half-way); the system's own error number still has it.
QString reasonFor(const QFileDevice& file, int systemError) {
  if (file.error() != QFileDevice::NoError || systemError == 0) return file.errorString();
  return QString::fromLocal8Bit(std::strerror(systemError));
}

// Writes all of `bytes` and pushes them out of the file's buffer. A small picture would sit in
// that buffer until closed, and a failure while closing goes unreported.
void writeAll(QFileDevice& out, const QString& name, const QByteArray& bytes) {
  errno = 0;
  if (out.write(bytes) != bytes.size() || !out.flush()) cannotWrite(name, reasonFor(out, errno));
}

// Whole or not at all: a failed write leaves any earlier file of that name as it was.
void writeFile(const QString& file, const QByteArray& bytes) {
  QSaveFile out(file);
  if (!out.open(QIODevice::WriteOnly)) cannotWrite(file, out.errorString());
  writeAll(out, file, bytes);
  if (!out.commit()) cannotWrite(file, out.errorString());
}

// Creates the first free meandrix-figure-N.svg in the current folder: made new, never opened
// over another file, even one that appeared a moment ago.
QString saveUnderFreeName(const QByteArray& svg) {
  for (int n = 1; n <= kMostFallbackNames; ++n) {
    const QString name = QStringLiteral("meandrix-figure-%1.svg").arg(n);
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
      if (QFile::exists(name)) continue;
      cannotWrite(name, file.errorString());
    }
    try {
      writeAll(file, name, svg);
    } catch (const mclError&) {
      file.remove();
      throw;
    }
    return name;
  }
  mclRaise("print: every name up to meandrix-figure-" + std::to_string(kMostFallbackNames) +
           ".svg is taken in the current folder.");
}

// Copied pictures are cut to what the figure shows, with no band where the controls were.
// Returns where the picture went: an empty name for the clipboard, else the file's.
QString copyToClipboard(const graphics::Figure& figure) {
  const QImage whole = figurePixels(figure);
  const QRect area = pictureAreaIn(whole);
  const QByteArray svg = figureSvg(figure, area);
  if (QClipboard* clipboard = sharedClipboard())
    if (putPictureOnClipboard(*clipboard, svg, whole.copy(area))) return {};
  const QString name = saveUnderFreeName(svg);
  mclConsole() << "Picture saved as " << name.toStdString() << " (no clipboard available).\n";
  return name;
}

QByteArray pictureOf(const graphics::Figure& figure, mclPictureFormat format, const QRect& area) {
  switch (format) {
    case mclPictureFormat::Png: return pngOf(figurePixels(figure, area));
    case mclPictureFormat::Pdf: return figurePdf(figure, area);
    case mclPictureFormat::Svg: break;
  }
  return figureSvg(figure, area);
}

// Pictures too large to make are an ordinary error, so that callers put back what they
// changed for the print.
template <typename Work>
auto withMemoryError(const graphics::Figure& figure, Work&& work) {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    const QSize size = printSizeOf(figure);
    mclRaiseOutOfMemory(4.0 * size.width() * size.height());
  }
}

}  // namespace

void printCurrentFigure(const graphics::PrintRequest& request) {
  const graphics::Figure& figure = figureToPrint();
  withMemoryError(figure, [&] {
    if (request.file.empty())
      copyToClipboard(figure);
    else
      writeFile(QString::fromStdString(request.file), pictureOf(figure, request.format));
  });
}

QString copyFigurePicture(const graphics::Figure& figure) {
  return withMemoryError(figure, [&] { return copyToClipboard(figure); });
}

void saveFigurePicture(const graphics::Figure& figure, const QString& file) {
  const std::optional<mclPictureFormat> format = mclPictureFormatOfFile(file.toStdString());
  if (!format) mclRaise("The picture's name must end in .png, .svg or .pdf: " + file.toStdString());
  withMemoryError(figure, [&] {
    const QImage whole = figurePixels(figure);
    writeFile(file, pictureOf(figure, *format, pictureAreaIn(whole)));
  });
}

}  // namespace qtui

void mclPrintFigureToFile(const std::string& file) {
  const std::optional<mclPictureFormat> format = mclPictureFormatOfFile(file);
  if (!format) mclRaise("print: \"" + file + "\" does not end in .png, .svg or .pdf.");
  qtui::printCurrentFigure({file, *format});
}
