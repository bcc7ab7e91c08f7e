#include "qt/announcer.h"

#include <QAccessible>
#include <QTimer>

#include "app/form1.h"
#include "qt/accessibility.h"
#include "qt/accessible_window.h"

namespace view {

namespace {

const QString kJoin = QStringLiteral("。");

// The result pictures whose news the judgement's summary already tells.
bool toldByJudgement(const QString& image) {
  return image == QStringLiteral("seikai.png") || image == QStringLiteral("fuseikai.png");
}

// A question nobody has touched yet, as far as the player can tell one from another.
QString untouchedQuestion(const TForm1& form) {
  if (form.PanelMoveCount != 0) return {};
  QString key =
      form.LblStage.text + QString::number(form.SpaceNo) + form.TextMoji[form.OutPanelNo].text;
  for (const QString& idiom : form.Mondai) key += idiom;
  for (const TMapRec& cell : form.Map) key += QString::number(cell.No) + QLatin1Char(',');
  return key;
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
}

void Announcer::follow(const TForm1& form) {
  followWaitingTile(form);
  QStringList news = judgementNews(form);
  news << questionNews(form);
  const bool hint = form.IsShowHint && form.WaitingTileUp();
  if (hint && !hintShown_) news << hintAnnouncement(form);
  hintShown_ = hint;
  if (form.KaitoShowing != replaying_) news << replayAnnouncement(form);
  replaying_ = form.KaitoShowing;
  news.removeAll(QString());
  if (!news.isEmpty()) say(news.join(kJoin));
}

QStringList Announcer::judgementNews(const TForm1& form) {
  QStringList news;
  const bool marks = form.LblHantei[0]->visible;
  if (marks && !marksShown_) news << judgementAnnouncement(form);
  marksShown_ = marks;
  const QString image = form.ImgTitle.visible ? form.ImgTitle.image : QString();
  const bool result = !image.isEmpty() && image != QStringLiteral("title.png");
  if (result && image != picture_ && !toldByJudgement(image)) news << pictureAccessibleName(image);
  picture_ = image;
  const bool badge = form.RectNewRecord.visible;
  if (badge && !badgeShown_) news << form.RectNewRecord.hint;
  badgeShown_ = badge;
  return news;
}

QString Announcer::questionNews(const TForm1& form) {
  // Live: the player can move, after the title phase and once the question is set.
  const bool live = form.Kaitothu && form.WaitingTileUp() && !form.Title && !form.Shutudaithu;
  const QString fresh = live ? untouchedQuestion(form) : QString();
  const bool news = live && (!live_ || (!fresh.isEmpty() && fresh != freshQuestion_));
  live_ = live;
  freshQuestion_ = fresh;
  return news ? questionAnnouncement(form) : QString();
}

void Announcer::followWaitingTile(const TForm1& form) {
  const QString now = form.WaitingTileUp() ? waitingTileAccessibleName(form) : QString();
  if (now == waitingTile_) return;
  const QAccessible::Event type = now.isEmpty()            ? QAccessible::ObjectHide
                                  : waitingTile_.isEmpty() ? QAccessible::ObjectShow
                                                           : QAccessible::NameChanged;
  waitingTile_ = now;
  if (!QAccessible::isActive()) return;
  auto* window =
      dynamic_cast<MainWindowAccessible*>(QAccessible::queryAccessibleInterface(parentWidget()));
  if (!window) return;
  QAccessibleEvent e(window->waitingTile(), type);
  QAccessible::updateAccessibility(&e);
}

void Announcer::say(const QString& text) {
  if (text.isEmpty()) return;
  if (pending_.isEmpty()) QTimer::singleShot(0, this, [this] { speakNow(); });
  pending_ << text;
}

void Announcer::speakNow() {
  const QString text = pending_.join(kJoin);
  pending_.clear();
  // A reader speaks a notification when it is shown: hide and show it again with the new text.
  hide();
  setAccessibleName(text);
  show();
}

}  // namespace view
