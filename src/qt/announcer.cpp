#include "qt/announcer.h"

#include "app/form1.h"
#include "qt/accessibility.h"

namespace view {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
}

void Announcer::follow(const TForm1& form) {
  QStringList news;
  const bool marks = form.LblHantei[0]->visible;
  if (marks && !marksShown_) news << judgementAnnouncement(form);
  marksShown_ = marks;
  const QString picture =
      form.ImgTitle.visible ? pictureAccessibleName(form.ImgTitle.image) : QString();
  const bool result = picture != pictureAccessibleName(QStringLiteral("title.png"));
  if (result && !picture.isEmpty() && picture != picture_) news << picture;
  picture_ = picture;
  const bool badge = form.RectNewRecord.visible;
  if (badge && !badgeShown_) news << form.RectNewRecord.hint;
  badgeShown_ = badge;
  if (!news.isEmpty()) say(news.join(QStringLiteral("。")));
}

void Announcer::say(const QString& text) {
  // A reader speaks an alert when it is shown: hide and show it again with the new text.
  hide();
  setAccessibleName(text);
  show();
}

}  // namespace view
