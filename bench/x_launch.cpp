// Starts a program under the running X server and times it from the outside: the moment its
// top-level window is mapped (MapNotify on the root window, no polling), optionally the first
// frame the program reports on stdout, its peak memory some time after the map, and the CPU
// time it uses in given spans after the map. Prints one line of key=value pairs.
//
// Usage: bench_x_launch [-f] [-m MS] [-c FROM_MS:LEN_MS]... [-t TIMEOUT_MS] -- program [args]
//   -f  read "frame <CLOCK_MONOTONIC ns>" from the program's stdout (a frame probe)
//   -m  read VmHWM MS milliseconds after the map
//   -c  CPU time used from FROM_MS to FROM_MS+LEN_MS after the map (repeatable)
//   -t  give up when no window has been mapped, or no frame reported, after TIMEOUT_MS
//       (default 20000)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

double nowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct Span {
  double from = 0, length = 0;
  double statStart = 0, exactStart = 0;
  double statMs = -1, exactMs = -1;
  bool started = false;
};

struct Options {
  bool frame = false;
  double hwmAfter = -1;
  double timeout = 20000;
  std::vector<Span> spans;
  char** command = nullptr;
};

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: bench_x_launch [-f] [-m MS] [-c FROM:LEN]... [-t MS] -- program [args]\n");
  std::exit(2);
}

Options parse(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (a == "-f") {
      o.frame = true;
    } else if (a == "-m" && i + 1 < argc) {
      o.hwmAfter = std::atof(argv[++i]);
    } else if (a == "-t" && i + 1 < argc) {
      o.timeout = std::atof(argv[++i]);
    } else if (a == "-c" && i + 1 < argc) {
      Span s;
      if (std::sscanf(argv[++i], "%lf:%lf", &s.from, &s.length) != 2) usage();
      o.spans.push_back(s);
    } else {
      usage();
    }
  }
  if (i >= argc) usage();
  o.command = argv + i;
  return o;
}

// utime + stime of the whole process (all threads, living and ended), in milliseconds.
double statCpuMs(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(f, line);
  const auto close = line.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int k = 3; k <= 15 && rest >> field; ++k) {
    if (k == 14) utime = std::stoull(field);
    if (k == 15) stime = std::stoull(field);
  }
  return (utime + stime) * 1000.0 / sysconf(_SC_CLK_TCK);
}

// Time on CPU summed over the living threads, at nanosecond resolution, in milliseconds.
double exactCpuMs(pid_t pid) {
  const std::string dir = "/proc/" + std::to_string(pid) + "/task";
  DIR* d = opendir(dir.c_str());
  if (!d) return -1;
  double total = 0;
  while (dirent* e = readdir(d)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream f(dir + "/" + e->d_name + "/schedstat");
    unsigned long long ns = 0;
    if (f >> ns) total += ns / 1e6;
  }
  closedir(d);
  return total;
}

long hwmKb(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

long windowPid(Display* dpy, Window w) {
  static const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  long pid = -1;
  if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                         &data) == Success &&
      data && items == 1 && format == 32)
    pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
  if (data) XFree(data);
  return pid;
}

// Milliseconds until the next thing falls due: a span's start or end, the memory reading, the
// timeout; at most 100 ms so that an early end of the program is noticed.
int waitMs(const Options& o, double mapMs, double t) {
  double next = mapMs < 0 ? o.timeout : 1e9;
  if (mapMs >= 0) {
    std::vector<double> due{o.hwmAfter};
    for (const Span& s : o.spans) due.insert(due.end(), {s.from, s.from + s.length});
    for (double d : due)
      if (d >= 0 && mapMs + d > t) next = std::min(next, mapMs + d);
  }
  return static_cast<int>(std::clamp(next - t + 0.5, 0.0, 100.0));
}

pid_t launch(char** command, int stdoutFd) {
  const pid_t pid = fork();
  if (pid == 0) {
    if (stdoutFd >= 0) dup2(stdoutFd, STDOUT_FILENO);
    execvp(command[0], command);
    std::perror("exec");
    _exit(127);
  }
  return pid;
}

void stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 300; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Reads "frame <ns>" lines; returns the frame time in ms since `start`, or -1 if none yet.
double readFrame(int fd, std::string& buffer, double start) {
  char chunk[256];
  const ssize_t n = read(fd, chunk, sizeof chunk);
  if (n > 0) buffer.append(chunk, static_cast<size_t>(n));
  const auto at = buffer.find("frame ");
  const auto end = buffer.find('\n', at);
  if (at == std::string::npos || end == std::string::npos) return -1;
  const double ns = std::atof(buffer.c_str() + at + 6);
  return ns / 1e6 - start;
}

}  // namespace

int main(int argc, char** argv) {
  Options o = parse(argc, argv);
  Display* dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "bench_x_launch: cannot open the X display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);

  int pipeFds[2] = {-1, -1};
  if (o.frame && pipe2(pipeFds, O_CLOEXEC) != 0) return 1;
  const double start = nowMs();
  const pid_t pid = launch(o.command, o.frame ? pipeFds[1] : -1);
  if (o.frame) close(pipeFds[1]);

  double mapMs = -1, frameMs = -1;
  long hwm = -1;
  std::string frameBuffer;
  double end = 0;
  for (const Span& s : o.spans) end = std::max(end, s.from + s.length);
  end = std::max(end, o.hwmAfter);
  int status = 0;

  for (;;) {
    const double t = nowMs() - start;
    if (mapMs < 0 && t > o.timeout) break;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "bench_x_launch: the program ended early (status %d)\n", status);
      return 1;
    }
    if (mapMs >= 0) {
      const double sinceMap = t - mapMs;
      for (Span& s : o.spans) {
        if (!s.started && sinceMap >= s.from) {
          s.started = true;
          s.statStart = statCpuMs(pid);
          s.exactStart = exactCpuMs(pid);
        } else if (s.started && s.statMs < 0 && sinceMap >= s.from + s.length) {
          s.statMs = statCpuMs(pid) - s.statStart;
          s.exactMs = exactCpuMs(pid) - s.exactStart;
        }
      }
      if (hwm < 0 && o.hwmAfter >= 0 && sinceMap >= o.hwmAfter) hwm = hwmKb(pid);
      const bool frameDone = !o.frame || frameMs >= 0 || sinceMap > o.timeout;
      if (frameDone && sinceMap >= end) break;
    }
    // Sleep until an X event, the frame report, or the next due measurement.
    pollfd fds[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {pipeFds[0], POLLIN, 0}};
    const int nfds = o.frame && frameMs < 0 ? 2 : 1;
    if (XPending(dpy) == 0) poll(fds, nfds, waitMs(o, mapMs, nowMs() - start));
    if (nfds == 2 && (fds[1].revents & (POLLIN | POLLHUP)))
      frameMs = readFrame(pipeFds[0], frameBuffer, start);
    while (XPending(dpy) > 0) {
      XEvent ev;
      XNextEvent(dpy, &ev);
      if (ev.type != MapNotify || mapMs >= 0 || ev.xmap.override_redirect) continue;
      const long owner = windowPid(dpy, ev.xmap.window);
      if (owner == -1 || owner == pid) mapMs = nowMs() - start;
    }
  }
  stop(pid);
  if (mapMs < 0) {
    std::fprintf(stderr, "bench_x_launch: no window was mapped\n");
    return 1;
  }
  std::printf("map_ms=%.2f", mapMs);
  if (o.frame && frameMs < 0) {
    std::fprintf(stderr, "bench_x_launch: the program reported no frame\n");
    return 1;
  }
  if (o.frame) std::printf(" frame_ms=%.2f", frameMs);
  if (o.hwmAfter >= 0) std::printf(" hwm_kb=%ld", hwm);
  for (size_t i = 0; i < o.spans.size(); ++i)
    std::printf(" cpu%zu_ms=%.1f cpu%zu_exact_ms=%.2f", i, o.spans[i].statMs, i,
                o.spans[i].exactMs);
  std::printf("\n");
  XCloseDisplay(dpy);
  return 0;
}
