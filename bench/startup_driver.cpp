// Times one start of a windowed program under X: starts it, waits until it maps its first
// top-level window, sends that window Esc, and waits for the program to end. Prints, in one
// line, the milliseconds to the shown window, the milliseconds to the end, and the program's
// peak resident memory in KiB. Used by scripts/bench-startup.sh, which runs it many times, and by
// scripts/bench-startup-windows.sh with --unmanaged: windows that wine draws itself are mapped
// without a window manager's say (override-redirect), and count too.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Waits until a top-level window is mapped; returns it, or None after `seconds`.
Window WaitForMappedWindow(Display* display, int seconds, bool unmanaged) {
  const Clock::time_point until = Clock::now() + std::chrono::seconds(seconds);
  while (Clock::now() < until) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && (unmanaged || !event.xmap.override_redirect)) return event.xmap.window;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    ::poll(&connection, 1, 100);
  }
  return None;
}

// Esc as if typed into the window: it gets the keyboard focus first, as a window manager would
// give it to a newly shown window.
void SendEscape(Display* display, Window window) {
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XKeyEvent key{};
  key.display = display;
  key.window = window;
  key.root = DefaultRootWindow(display);
  key.subwindow = None;
  key.time = CurrentTime;
  key.same_screen = True;
  key.keycode = XKeysymToKeycode(display, XK_Escape);
  for (const int type : {KeyPress, KeyRelease}) {
    key.type = type;
    XEvent event{};
    event.xkey = key;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
  }
  XFlush(display);
}

}  // namespace

int main(int argc, char** argv) {
  const bool unmanaged = argc > 1 && std::strcmp(argv[1], "--unmanaged") == 0;
  if (unmanaged) {
    --argc;
    ++argv;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s [--unmanaged] PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "cannot open the X display\n");
    return 2;
  }
  // Without a window manager, top-level windows are the root window's children: their mapping is
  // reported to whoever watches the root window's structure.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  pid_t child = 0;
  if (::posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[1]);
    return 2;
  }
  const Window shown = WaitForMappedWindow(display, 30, unmanaged);
  const double shownAfter = MillisecondsSince(start);
  if (shown == None) {
    ::kill(child, SIGTERM);
    std::fprintf(stderr, "%s showed no window\n", argv[1]);
  } else {
    SendEscape(display, shown);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child) return 2;
  const double endedAfter = MillisecondsSince(start);
  XCloseDisplay(display);
  if (shown == None || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s did not end cleanly on Esc\n", argv[1]);
    return 1;
  }
  // The system counts the peak of the program's own address space; the start through this
  // small program adds nothing to it, as the program's own peak is far larger.
  std::printf("%.2f %.2f %ld\n", shownAfter, endedAfter, usage.ru_maxrss);
  return 0;
}
