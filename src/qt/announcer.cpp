#include "qt/announcer.h"

#include "app/form1.h"
#include "qt/accessibility.h"
#include "qt/follower.h"

namespace view {

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
}

void Announcer::tell(const TForm1& form, const ModelChanges& changes) {
  QStringList news;
  if (changes.marksAppeared) news << judgementAnnouncement(form);
  if (const QString picture = pictureAccessibleName(changes.resultPicture); !picture.isEmpty())
    news << picture;
  if (changes.badgeAppeared) news << form.RectNewRecord.hint;
  if (!news.isEmpty()) say(news.join(QStringLiteral("。")));
}

void Announcer::say(const QString& text) {
  // A reader speaks an alert when it is shown: hide and show it again with the new text.
  hide();
  setAccessibleName(text);
  show();
}

}  // namespace view
