#include "qt/finished_board.h"

#include <QPainter>

#include "app/form1.h"
#include "qt/look.h"
#include "qt/style.h"

namespace view {

namespace {
// The note's box in the middle of the board, in design units: clear of the board's edges and
// tall enough for one line of its text.
constexpr double kNoteInset = 14;
constexpr double kNoteHeight = 52;
constexpr double kNoteRadius = 8;
constexpr double kNoteFontSize = 18;
}  // namespace

QString finishedBoardNote(const TForm1& form) {
  const auto key = [](const ui::Button& b) {
    return QStringLiteral("［%1］(%2)").arg(b.caption, b.shortcut);
  };
  if (form.KaitoShowing)
    return QStringLiteral("正解例を再生中です。%1 で止めます").arg(key(form.BtnKaito));
  // In real play a finished tenth stage (or a new grade) starts the next game.
  if (!form.Renshu && form.Stage == 0)
    return QStringLiteral("%1 で次のゲームへ").arg(key(form.BtnShutudai));
  return QStringLiteral("%1 で次の問題へ").arg(key(form.BtnShutudai));
}

BoardNote::BoardNote(const ui::Control& board, const Viewport& viewport, QWidget* parent)
    : QWidget(parent), board_(board), viewport_(viewport) {
  // Seen only: a press on the board goes through it to the tiles, and the keys stay where they are.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hideTimer_.setSingleShot(true);
  hideTimer_.setInterval(kShownMs);
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
  hide();
}

void BoardNote::showNote(const QString& text) {
  text_ = text;
  relayout();
  update();
  raise();
  show();
  hideTimer_.start();
}

void BoardNote::relayout() {
  const QPointF at = board_.absolutePosition();
  const QRectF box(at.x() + kNoteInset, at.y() + (board_.height - kNoteHeight) / 2,
                   board_.width - 2 * kNoteInset, kNoteHeight);
  setGeometry(viewport_.toPixels(box));
  setFont(viewport_.font(ui::Font{QString(), kNoteFontSize, true}));
}

void BoardNote::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal r = kNoteRadius * viewport_.scale();
  p.setPen(Qt::NoPen);
  p.setBrush(Look::noteFill());
  p.drawRoundedRect(rect(), r, r);
  p.setPen(Look::noteText());
  p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text_);
}

}  // namespace view
