#pragma once
// Tells a screen reader the news that does not move the focus: a question gone live, the hint,
// the judged board with the result pictures and the new-record badge, the answer replay, a key
// that does nothing, the status asked for. To a reader it is a notification, spoken as it is
// shown. It also tells the accessibility layer when the waiting tile rises, drops or changes.

#include <QString>
#include <QWidget>

class TForm1;

namespace view {

class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent);
  // Announces what has appeared since the last call.
  void follow(const TForm1& form);
  // Speaks after the events already on their way (a cell's focus), so that it is not cut off.
  void say(const QString& text);

 private:
  QStringList judgementNews(const TForm1& form);
  QString questionNews(const TForm1& form);
  void followWaitingTile(const TForm1& form);
  void speakNow();

  bool marksShown_ = false;
  QString picture_;
  bool badgeShown_ = false;
  bool live_ = false;
  QString freshQuestion_;
  bool hintShown_ = false;
  bool replaying_ = false;
  QString waitingTile_;  // its name while it waits above the board
  QStringList pending_;
};

}  // namespace view
