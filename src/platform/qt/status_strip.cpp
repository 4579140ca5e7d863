/*
 * A framed label with a Stop button, which the figure window lays over the bottom band of its
 * client area. showProgress and showMessage set the text, then paintAs colours the strip by kind,
 * shows Stop only for progress, and raises the strip. A notice also starts a single-shot timer
 * that clears it after four seconds. placeIn stores the client size and the window's text
 * rectangles, and place computes the strip's geometry from them; a warning takes a different part
 * of the band from the other kinds.
 */
#include "platform/qt/status_strip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "platform/runtime/interrupt.h"

namespace qtui {
namespace {

constexpr int kNoticeMs = 4000;  // long enough to read a file name

struct Look {
  QColor background, border, text;
};

Look lookOf(StatusStrip::Kind kind) {
  switch (kind) {
    case StatusStrip::Kind::Error: return {QColor(253, 236, 234), QColor(200, 60, 50), QColor(120, 20, 10)};
    case StatusStrip::Kind::Stopped: return {QColor(255, 246, 222), QColor(200, 150, 40), QColor(90, 60, 0)};
    case StatusStrip::Kind::Warning: return {QColor(255, 243, 205), QColor(215, 130, 0), QColor(95, 50, 0)};
    case StatusStrip::Kind::Progress: return {QColor(232, 240, 252), QColor(70, 110, 190), QColor(20, 40, 90)};
    // Notice breaks out to the green look below, which is also what any value outside the switch
    // gets.
    case StatusStrip::Kind::Notice: break;
  }
  return {QColor(234, 246, 236), QColor(60, 150, 80), QColor(15, 70, 30)};
}

}  // namespace

QString countText(double count) {
  // NaN and infinities are printed as numbers; finite counts are rounded and grouped in the
  // English locale, so 12345.6 gives "12,346".
  if (!std::isfinite(count)) return QString::number(count);
  return QLocale(QLocale::English).toString(static_cast<qlonglong>(std::llround(count)));
}

StatusStrip::StatusStrip(QWidget* figureWindow)
    : QFrame(figureWindow), label_(new QLabel(this)), stop_(new QPushButton(tr("Stop"), this)) {
  setObjectName(QStringLiteral("StatusStrip"));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(2);
  setAutoFillBackground(true);
  label_->setWordWrap(true);
  label_->setTextFormat(Qt::PlainText);
  label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  stop_->setObjectName(QStringLiteral("StopButton"));
  stop_->setToolTip(tr("Stop the running action (Esc). The walks drawn so far stay."));
  stop_->setFocusPolicy(Qt::NoFocus);  // Esc stops too; the controls keep the focus
  connect(stop_, &QPushButton::clicked, this, [] {
    // A click asks for an interrupt only while an action runs; after the end it does nothing.
    if (mclActionRunning()) mclRequestInterrupt(mclInterruptCause::StopInWindow);
  });
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 4, 10, 4);
  layout->addWidget(label_, 1);
  layout->addWidget(stop_);
  setAccessibleName(tr("Messages"));
  fade_.setSingleShot(true);
  connect(&fade_, &QTimer::timeout, this, [this] {
    // Clears only a notice, so a message of another kind that replaced it stays.
    if (kind_ == Kind::Notice) clear();
  });
  hide();
}

void StatusStrip::paintAs(Kind kind) {
  // Only a warning uses a different band, so the geometry is recomputed only when switching to or
  // from Warning.
  const bool movesBand = (kind == Kind::Warning) != (kind_ == Kind::Warning);
  kind_ = kind;
  if (movesBand) place();
  const Look look = lookOf(kind);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, look.background);
  palette.setColor(QPalette::WindowText, look.border);
  setPalette(palette);
  QPalette text = label_->palette();
  text.setColor(QPalette::WindowText, look.text);
  label_->setPalette(text);
  stop_->setVisible(kind == Kind::Progress);
  // Each new message cancels a pending fade; showMessage restarts the timer for a new notice.
  fade_.stop();
  show();
  raise();
}

void StatusStrip::showProgress(double done, double total) {
  label_->setText(tr("Working: %1 of %2 walks done. Press Esc or Stop to stop; the walks drawn "
                     "so far stay.")
                      .arg(countText(done), countText(total)));
  // While progress already shows, only the text changes, so frequent updates do not repaint or
  // raise the strip again.
  if (kind_ != Kind::Progress || isHidden()) paintAs(Kind::Progress);
}

void StatusStrip::showMessage(Kind kind, const QString& text) {
  label_->setText(text);
  paintAs(kind);
  if (kind == Kind::Notice) fade_.start(kNoticeMs);
}

void StatusStrip::clear() {
  fade_.stop();
  label_->clear();
  hide();
}

QString StatusStrip::text() const { return isHidden() ? QString() : label_->text(); }

void StatusStrip::placeIn(const QSize& size, const std::vector<QRect>& texts) {
  clientSize_ = size;
  texts_ = texts;
  place();
}

void StatusStrip::place() {
  const QSize size = clientSize_;
  // Until placeIn gives a non-empty size, the strip keeps the geometry it has.
  if (size.isEmpty()) return;  // not laid out yet
  // The band under the plot's labels, where the result of an action is written.
  const int margin = std::max(6, size.width() / 100);
  // Example: an 800×600 client area gives a margin of 8 and a height of 60, the band (8, 536,
  // 784×60), and a 15-pixel font.
  const int height = std::clamp(size.height() / 10, 40, 120);
  QRect band(margin, size.height() - height - margin / 2, size.width() - 2 * margin, height);
  int fontPixels = std::clamp(height / 4, 11, 22);
  if (kind_ == Kind::Warning) {
    // Over the texts of the band above its lowest one, which shows the result.
    const QRect* result = nullptr;
    for (const QRect& text : texts_)
      if (text.intersects(band) && (!result || text.top() > result->top())) result = &text;
    int top = band.top();
    if (result) {
      for (const QRect& text : texts_)
        if (text.intersects(band) && text.bottom() < result->top()) top = std::min(top, text.top());
      band.setTop(top);
      band.setBottom(result->top() - 2);
    } else {
      // With no text in the band, a warning takes the upper half of it.
      band.setBottom(band.top() + height / 2);
    }
    // The font follows the warning's own height, between 10 and 18 pixels.
    fontPixels = std::clamp(band.height() / 4, 10, 18);
  }
  setGeometry(band);
  QFont font = label_->font();
  font.setPixelSize(fontPixels);
  label_->setFont(font);
}

}  // namespace qtui
