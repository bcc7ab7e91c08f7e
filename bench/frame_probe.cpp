// Linked into benchmark programs only: when KUMINARABE_BENCH_FRAME is set, prints
// "frame <CLOCK_MONOTONIC ns>" once, as soon as the first top-level window has been painted
// and flushed. The report is queued from the window's first paint event, so it runs right
// after the paint pass (and its flush) has returned to the event loop.
// With KUMINARABE_BENCH_FRAME=exit the program ends right there, so that a tool counting what
// the program executes (callgrind) counts exactly exec to first frame.
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

class FrameProbe : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (armed_ || event->type() != QEvent::Paint) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow()) return false;
    armed_ = true;
    QMetaObject::invokeMethod(this, &FrameProbe::report, Qt::QueuedConnection);
    return false;
  }

 private:
  void report() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::printf("frame %lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    std::fflush(stdout);
    if (qEnvironmentVariable("KUMINARABE_BENCH_FRAME") == QLatin1String("exit")) std::_Exit(0);
    qApp->removeEventFilter(this);
  }
  bool armed_ = false;
};

void installFrameProbe() {
  if (qEnvironmentVariableIsSet("KUMINARABE_BENCH_FRAME"))
    qApp->installEventFilter(new FrameProbe(qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installFrameProbe)
