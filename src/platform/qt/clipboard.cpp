#include "platform/qt/clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <memory>

#include "platform/qt/print_picture.h"

namespace qtui {
namespace {

const QString kSvgType = QStringLiteral("image/svg+xml");
const QString kPngType = QStringLiteral("image/png");

}  // namespace

QClipboard* sharedClipboard() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform.startsWith(QLatin1String("minimal")))
    return nullptr;
  return QGuiApplication::clipboard();
}

bool putPictureOnClipboard(QClipboard& clipboard, const QByteArray& svg, const QImage& pixels) {
  // Ours until the clipboard takes it: an error while it is filled must not leak it.
  auto offer = std::make_unique<QMimeData>();
  offer->setData(kSvgType, svg);
  offer->setData(kPngType, pngOf(pixels));
  offer->setImageData(pixels);
  clipboard.setMimeData(offer.release(), QClipboard::Clipboard);
  // Another owner keeps the clipboard when the window system refused us.
  const QMimeData* now = clipboard.mimeData(QClipboard::Clipboard);
  return now && now->hasFormat(kSvgType);
}

}  // namespace qtui
