#pragma once
// Tells a screen reader what appears without taking the focus: the row marks and the reading of
// a judged board, the result pictures and the new-record badge. To a reader it is an alert whose
// text is read as it is shown.

#include <QWidget>

class TForm1;

namespace view {

class Announcer : public QWidget {
 public:
  explicit Announcer(QWidget* parent);
  // Announces what has appeared since the last call.
  void follow(const TForm1& form);
  void say(const QString& text);

 private:
  bool marksShown_ = false;
  QString picture_;
  bool badgeShown_ = false;
};

}  // namespace view
