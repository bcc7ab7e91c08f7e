// Stands in for the game in the single-instance tests: claims the folder it is given and prints
// what it got ("ours", "handed-over", "in-use"). While the folder is ours it prints "raise" for
// every later start that asks, until its standard input closes.
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>

#include "qt/single_instance.h"

namespace {

void say(const char* line) {
  std::puts(line);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 2) return 2;
  view::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
  switch (instance.claim()) {
    case view::SingleInstance::Claim::HandedOver:
      say("handed-over");
      return 0;
    case view::SingleInstance::Claim::InUse:
      say("in-use");
      return 1;
    case view::SingleInstance::Claim::Ours:
      say("ours");
      break;
  }
  QObject::connect(&instance, &view::SingleInstance::raiseRequested, [] { say("raise"); });
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[64];
    if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) QCoreApplication::quit();
  });
  return QCoreApplication::exec();
}
