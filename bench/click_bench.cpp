// Click to frame: the real main window under a real X server, the real host except that its
// pauses do not wait. Each action is delivered as a mouse click or key press through Qt's
// window-system path and timed until everything it made dirty has been painted and flushed.
// A bare window whose one label moves on a click is timed the same way, action by action,
// as the floor to compare with.
//
// Prints one line per figure: name, count, median, p99 and max in milliseconds.
//
// Run under callgrind (--collect-atstart=no) with KUMINARABE_BENCH_COUNT=1, it counts what each
// action executes instead: collection is on only while an action is timed, the floor's clicks
// run in a loop of their own, and the counts are dumped each time the figure changes, under
// the figure's name (scripts/bench_instructions.sh adds them up).
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

#include "app/form1.h"
#include "qt/main_view.h"
#include "qt/real_host.h"
#include "qt/window_size.h"

namespace {

// The arrow keys' directions, in the order the benchmark has always drawn them.
constexpr Direction kArrows[4] = {Direction::Left, Direction::Up, Direction::Right,
                                  Direction::Down};

// Drags at twice the size timed apart from the rest (two there and back).
constexpr int kFirstResizes = 4;

// The real host, but a pause only brings the window up to date, as the real one does first.
class NoPauseHost : public view::RealHost {
 public:
  void sleep(int) override { showNow(); }
};

// The floor: one label that moves between two places on each click, as a sliding tile does.
class BareWindow : public QWidget {
 public:
  BareWindow() {
    setFixedSize(605, 600);
    tile_ = new QLabel(QStringLiteral("字"), this);
    QFont font(QStringLiteral("IPAexGothic"));
    font.setPixelSize(60);
    tile_->setFont(font);
    tile_->setAlignment(Qt::AlignCenter);
    tile_->setGeometry(100, 100, 115, 90);
    tile_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  QPoint tileCenter() const { return tile_->geometry().center(); }

 protected:
  void mouseReleaseEvent(QMouseEvent*) override {
    tile_->move(tile_->x() == 100 ? 215 : 100, tile_->y());
  }

 private:
  QLabel* tile_;
};

// Counts paint events of one window's widgets and notices a marker event.
class FrameWatch : public QObject {
 public:
  static constexpr QEvent::Type kMarker = QEvent::Type(QEvent::User + 17);
  int paints = 0;
  bool marked = false;
  QWidget* window = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      auto* w = qobject_cast<QWidget*>(watched);
      if (w && w->window() == window) ++paints;
    }
    return false;
  }
  bool event(QEvent* e) override {
    if (e->type() != kMarker) return QObject::event(e);
    marked = true;
    return true;
  }
};

struct Figure {
  const char* name;
  std::vector<double> ms;
  int unpainted = 0;
};

class Bench {
 public:
  Bench(view::MainView& game, BareWindow& bare)
      : counting_(qEnvironmentVariableIsSet("KUMINARABE_BENCH_COUNT")), game_(game), bare_(bare) {
    qApp->installEventFilter(&watch_);
  }
  ~Bench() { endCount(); }

  // Counting instructions: the floor is counted in a loop of its own instead of between the
  // game's actions, so that each figure's actions come in one run.
  bool counting() const { return counting_; }

  // Runs `action`, then waits until every update it caused has been painted and flushed: the
  // repaint manager posts its request at low priority, so a marker posted after it at the same
  // priority arrives once that paint pass is over.
  // `arrived`, when given, says when the action has come back from the X server (a resize is
  // a request the server answers): the frame is waited for after that.
  void time(Figure& figure, QWidget* window, const std::function<void()>& action,
            const std::function<bool()>& arrived = {}) {
    watch_.window = window;
    watch_.paints = 0;
    watch_.marked = false;
    if (counting_) startCount(figure);
    const auto t0 = std::chrono::steady_clock::now();
    action();
    while (arrived && !arrived()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::postEvent(&watch_, new QEvent(FrameWatch::kMarker), Qt::LowEventPriority);
    while (!watch_.marked) QCoreApplication::processEvents();
    const auto t1 = std::chrono::steady_clock::now();
    if (counting_) CALLGRIND_TOGGLE_COLLECT;
    figure.ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    if (watch_.paints == 0) ++figure.unpainted;
  }

  void click(QWidget* target) {
    const QPoint at = target->mapTo(target->window(), target->rect().center());
    QTest::mouseClick(target->window()->windowHandle(), Qt::LeftButton, {}, at);
  }

  // Between the game's actions; when counting, the floor's loop comes at the end instead.
  void bareClick() {
    if (!counting_) clickBare();
  }

  void clickBare() {
    time(floor_, &bare_, [this] {
      QTest::mouseClick(bare_.windowHandle(), Qt::LeftButton, {}, bare_.tileCenter());
    });
  }

  Figure& floor() { return floor_; }

  // Dumps the count of the figure counted so far, if any.
  void endCount() {
    if (counted_) CALLGRIND_DUMP_STATS_AT(counted_->name);
    counted_ = nullptr;
  }

 private:
  void startCount(const Figure& figure) {
    if (counted_ != &figure) endCount();
    counted_ = &figure;
    CALLGRIND_TOGGLE_COLLECT;
  }

  const bool counting_;
  const Figure* counted_ = nullptr;
  view::MainView& game_;
  BareWindow& bare_;
  FrameWatch watch_;
  Figure floor_{"floor"};
};

void print(const Figure& f) {
  std::vector<double> v = f.ms;
  std::sort(v.begin(), v.end());
  const auto at = [&v](double q) { return v[std::min(v.size() - 1, size_t(q * v.size()))]; };
  std::printf("%s n=%zu median_ms=%.3f p99_ms=%.3f max_ms=%.3f unpainted=%d\n", f.name, v.size(),
              at(0.5), at(0.99), v.back(), f.unpainted);
  std::fflush(stdout);
}

// The process's resident memory now and at its peak, in kB.
void printMemory(const char* name) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return;
  long rss = 0, hwm = 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) rss = line.mid(6).trimmed().split(' ').value(0).toLong();
    if (line.startsWith("VmHWM:")) hwm = line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  std::printf("%s rss_kb=%ld hwm_kb=%ld\n", name, rss, hwm);
  std::fflush(stdout);
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "click bench: %s\n", what);
  std::exit(1);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int slides = argc > 1 ? std::atoi(argv[1]) : 3000;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 200;

  NoPauseHost host;
  TForm1 form(host);
  const QString dataFolder = host.programFolder() + QStringLiteral("/Data");
  view::MainView window(form, dataFolder);
  host.attach(&window, [&window] { window.sync(); });
  if (!form.FormCreate()) fail("the game did not start");
  window.sync();
  window.show();
  BareWindow bare;
  bare.move(window.width() + 20, 0);
  bare.show();
  if (!QTest::qWaitForWindowExposed(&window) || !QTest::qWaitForWindowExposed(&bare))
    fail("no window was exposed");
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window)) fail("the game window did not become active");
  for (int i = 0; i < 3; ++i) window.tick();  // end the title
  if (form.Title) fail("the title phase did not end");

  Bench bench(window, bare);
  std::mt19937 pick(7);
  const auto tile = [&form, &window](int t) { return window.widgetFor(form.PanelMoji[t]); };

  // An idle tick of the game's one-second timer, with nothing pending: what the game costs
  // while the player thinks.
  Figure tick{"idle_tick"};
  for (int i = 0; i < rounds; ++i) bench.time(tick, &window, [&] { window.tick(); });

  // The first click also loads the sound module and meets the sound server: when counting, it is
  // counted apart.
  Figure slide{"slide"}, firstSlide{"first_slide"};
  for (int i = 0; i < slides; ++i) {
    int t = -1;
    while (t < 0) t = tileFor(form.Ban, kArrows[pick() % 4]);
    const int moves = form.PanelMoveCount;
    Figure& figure = bench.counting() && i == 0 ? firstSlide : slide;
    bench.time(figure, &window, [&] { bench.click(tile(t)); });
    if (form.PanelMoveCount != moves + 1) fail("a slide did not reach the game");
    bench.bareClick();
  }

  Figure question{"question"}, hint{"hint"}, judge{"judgement"};
  for (int i = 0; i < rounds; ++i) {
    bench.time(question, &window, [&] { bench.click(window.widgetFor(form.BtnShutudai)); });
    bench.bareClick();
    bench.time(hint, &window, [&] { bench.click(window.widgetFor(form.BtnHint)); });
    if (!form.PanelHint[0].visible) fail("the hint did not show");
    bench.bareClick();
    bench.time(judge, &window, [&] { bench.click(tile(form.Ban.OutPanelNo)); });
    if (!form.LblHantei[0]->visible) fail("the board was not judged");
    bench.bareClick();
  }

  // Practice mode, 100 moves asked for: each question is scrambled with 99 moves.
  bench.click(window.widgetFor(form.RadioButtonRenshu));
  auto* edit = static_cast<QLineEdit*>(window.widgetFor(form.EditRenshuLevel));
  QTest::keyClicks(edit, QStringLiteral("100"));
  Figure scramble{"question99"};
  for (int i = 0; i < rounds; ++i) {
    bench.time(scramble, &window, [&] { QTest::keyClick(edit, Qt::Key_Return); });
    if (form.Level != 99 || form.PanelMoveCount != 0) fail("no 99-move question was set");
    bench.bareClick();
  }

  // The window at about twice its designed size: the frame dragged a few pixels at a time, and
  // the zoom keys' step between 175 % and 200 %, each until its frame is on screen. Then the
  // memory the window holds at twice and three times its size.
  // The first two drags there and back are timed apart: the first reads the pictures' larger
  // drawings, and the X server answers the fourth late, once.
  Figure firstResizes{"resize_2x_first"}, resize{"resize_2x"}, zoom{"zoom_step_2x"};
  printMemory("memory_1x");
  window.setZoomStep(4);
  const QSize twice = view::zoomedSize(4, window.minimumSize(), QSize());
  while (window.size() != twice) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  for (int i = 0; i < kFirstResizes + rounds; ++i) {
    const QSize to = twice + QSize(i % 2 ? 0 : 6, i % 2 ? 0 : 4);
    bench.time(
        i < kFirstResizes ? firstResizes : resize, &window, [&] { window.resize(to); },
        [&] { return window.size() == to; });
  }
  for (int i = 0; i < rounds; ++i) {
    const int step = i % 2 ? 4 : 3;
    const QSize to = view::zoomedSize(step, window.minimumSize(), QSize());
    bench.time(
        zoom, &window, [&] { window.setZoomStep(step); }, [&] { return window.size() == to; });
  }
  window.setZoomStep(4);
  while (window.size() != twice) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  printMemory("memory_2x");
  const QSize thrice = view::zoomedSize(6, window.minimumSize(), QSize());
  window.setZoomStep(6);
  while (window.size() != thrice) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QTest::qWait(200);
  printMemory("memory_3x");

  if (bench.counting())
    for (int i = 0; i < slides; ++i) bench.clickBare();
  bench.endCount();

  for (const Figure* f :
       {&slide, &hint, &judge, &question, &scramble, &tick, &resize, &zoom, &bench.floor()})
    print(*f);
  if (bench.counting()) print(firstSlide);
  // The first click also loads the sound module and meets the sound server.
  std::printf("first_click ms=%.3f\n", slide.ms.front());
  std::printf("first_resizes ms=");
  for (double ms : firstResizes.ms) std::printf(" %.1f", ms);
  std::printf("\n");
  window.close();
  form.FormDestroy();
  return 0;
}
