/*
 * Gathers the news of one model change into a single text and hands it to the screen reader
 * through a hidden one-pixel widget. tell() words the changes and passes them to say(), which
 * queues them until the event loop turns; speakNow() then joins the queue into the widget's name
 * and shows it. The waiting tile goes another way, as an accessibility event sent at once.
 */
#include "qt/announcer.h"

#include <QAccessible>
#include <QTimer>

#include "app/form1.h"
#include "qt/accessibility.h"
#include "qt/accessible_window.h"
#include "qt/follower.h"

namespace view {

namespace {
const QString kJoin = QStringLiteral("。");
}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
}

void Announcer::tell(const TForm1& form, const ModelChanges& changes) {
  tellWaitingTile(changes);
  QStringList news;
  if (changes.marksAppeared) news << judgementAnnouncement(form);
  // The summary of the judgement tells what the right and wrong pictures say.
  if (changes.resultPicture != QLatin1String("seikai.png") &&
      changes.resultPicture != QLatin1String("fuseikai.png"))
    news << pictureAccessibleName(changes.resultPicture);
  if (changes.badgeAppeared) news << form.RectNewRecord.hint;
  if (changes.questionToTell) news << questionAnnouncement(form);
  if (changes.hintAppeared) news << hintAnnouncement(form);
  if (changes.replayStartedOrEnded) news << replayAnnouncement(form);
  // An empty piece would leave a stray separator in the joined text, as in "A。。B".
  news.removeAll(QString());
  if (!news.isEmpty()) say(news.join(kJoin));
}

void Announcer::tellWaitingTile(const ModelChanges& changes) {
  using W = ModelChanges::WaitingTile;
  if (changes.waitingTile == W::Same || !QAccessible::isActive()) return;
  auto* window =
      dynamic_cast<MainWindowAccessible*>(QAccessible::queryAccessibleInterface(parentWidget()));
  if (!window) return;
  const QAccessible::Event type = changes.waitingTile == W::Rose      ? QAccessible::ObjectShow
                                  : changes.waitingTile == W::Dropped ? QAccessible::ObjectHide
                                                                      : QAccessible::NameChanged;
  QAccessibleEvent e(window->waitingTile(), type);
  QAccessible::updateAccessibility(&e);
}

void Announcer::say(const QString& text) {
  if (text.isEmpty()) return;
  // Only the first text of a batch starts the timer. If A and then B are said before it fires,
  // they are spoken once, as "A。B"; a timer for each would find the queue already empty the second
  // time.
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
