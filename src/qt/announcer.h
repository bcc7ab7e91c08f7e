#pragma once
// Tells a screen reader the news that does not move the focus: a question gone live or started
// again, the hint, the judged board with the result pictures and the new-record badge, the
// answer replay, a key that does nothing, the status asked for. To a reader it is a
// notification, spoken as it is shown. It also tells the accessibility layer when the waiting
// tile rises, drops or changes. What is new is found by the follower; this only words it.

#include <QStringList>
#include <QWidget>

class TForm1;

namespace view {

struct ModelChanges;

class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent);
  void tell(const TForm1& form, const ModelChanges& changes);
  // Speaks after the events already on their way (a cell's focus), so that it is not cut off.
  void say(const QString& text);

 private:
  void tellWaitingTile(const ModelChanges& changes);
  void speakNow();

  QStringList pending_;
};

}  // namespace view
