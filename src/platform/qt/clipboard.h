// The picture on the system clipboard: SVG for drawing and office programs, PNG for the rest,
// both in one offer so that every reader takes the best form it knows. Qt serves the offer to
// other programs for as long as the application runs.
#pragma once

class QByteArray;
class QClipboard;
class QImage;

namespace qtui {

// The clipboard that other programs can read, or nullptr: Qt's offscreen and minimal
// platforms keep their clipboard inside the process.
QClipboard* sharedClipboard();

// Offers the picture as "image/svg+xml" and "image/png" (and as Qt's image). False when the
// clipboard did not take it.
bool putPictureOnClipboard(QClipboard& clipboard, const QByteArray& svg, const QImage& pixels);

}  // namespace qtui
