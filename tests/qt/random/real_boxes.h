#pragma once
// The message boxes and the secondary window as the real program shows them, on the fake Host:
// the fake Host still records each text and answer, while the real program's box or window opens
// for the player to work with the mouse and the keys.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "qt/real_host.h"
#include "support/fake_host.h"

class RealBoxes {
 public:
  explicit RealBoxes(FakeHost& host);
  ~RealBoxes();
  RealBoxes(const RealBoxes&) = delete;
  RealBoxes& operator=(const RealBoxes&) = delete;

  // The main window (parent of the boxes), its sync and its factor, as the real program attaches
  // them.
  void attach(QWidget* window, std::function<void()> sync, std::function<double()> zoom);

  // Runs once each box or window is up, with it; it must see to it that the box closes.
  std::function<void(QWidget& modal)> whileOpen;

 private:
  void show(const std::function<void()>& open);
  void callWhenUp(QPointer<QWidget> outer);

  FakeHost& host_;
  view::RealHost real_;
};
