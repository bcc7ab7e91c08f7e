#pragma once
// Tells a screen reader what appears without taking the focus: the row marks and the reading of
// a judged board, the result pictures and the new-record badge. To a reader it is an alert whose
// text is read as it is shown. What is new is found by the follower; this only words it.

#include <QWidget>

class TForm1;

namespace view {

struct ModelChanges;

class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent);
  void tell(const TForm1& form, const ModelChanges& changes);
  void say(const QString& text);
};

}  // namespace view
