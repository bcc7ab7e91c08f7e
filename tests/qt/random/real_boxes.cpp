/*
 * Puts a RealHost behind the fake host's callbacks, so each message, question or form opens for
 * real, and a zero timer queued just before hands the open widget to whileOpen.
 */
#include "real_boxes.h"

#include <QApplication>
#include <QTimer>

RealBoxes::RealBoxes(FakeHost& host) : host_(host) {
  host_.onMessage = [this] { show([this] { real_.showMessage(host_.messages.last()); }); };
  host_.onConfirm = [this] {
    bool yes = false;
    show([this, &yes] { yes = real_.confirm(host_.questions.last()); });
    host_.confirmAnswers = {yes};
  };
  host_.onModal = [this](TForm2& form) { show([this, &form] { real_.showModal(form); }); };
}

RealBoxes::~RealBoxes() {
  host_.onMessage = nullptr;
  host_.onConfirm = nullptr;
  host_.onModal = nullptr;
}

void RealBoxes::attach(QWidget* window, std::function<void()> sync, std::function<double()> zoom) {
  real_.attach(window, std::move(sync), std::move(zoom));
}

void RealBoxes::show(const std::function<void()>& open) {
  // Queued before open, which does not return until the box closes.
  callWhenUp(QApplication::activeModalWidget());
  open();
}

// The box's own event loop runs this once the box is the active modal widget.
void RealBoxes::callWhenUp(QPointer<QWidget> outer) {
  QTimer::singleShot(0, [this, outer] {
    QWidget* modal = QApplication::activeModalWidget();
    // Nothing new is up yet: try again, so that a nested box is not mistaken for the one it opened
    // over.
    if (!modal || modal == outer.data()) {
      callWhenUp(outer);
      return;
    }
    if (whileOpen) whileOpen(*modal);
  });
}
