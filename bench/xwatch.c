/* Starts a program on an X display and reports, in ms from its launch, when its windows map and when real pixels first show. */
/*
 * Usage: xwatch [--frame FILE.ppm] [--for SECONDS] -- PROGRAM [ARG...]
 *
 * Watches the root window for MapNotify before the program is started, so no map is
 * missed and none is found late by polling. Prints to standard output, one line each:
 *   launch PID                      the program was started as PID
 *   map MS WINDOW PID WxH+X+Y       a top-level window mapped, with its _NET_WM_PID (0 when unset)
 *   pixels MS COLOURS               the program's first mapped window first shows real pixels
 * "Real pixels" are a picture, not a flat fill: at least RealColours distinct colours among
 * the window's pixels sampled on a 4-pixel grid. A window's first paint is usually its
 * background alone; a card, a title or a menu brings text and pictures, and many colours.
 * --frame keeps that first real frame as a binary PPM, to check on a picture what was seen.
 * Watching stops once pixels are seen or after --for seconds (default 60); then xwatch
 * waits for the program and exits with it, so the program is always reaped.
 */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { RealColours = 8, SampleStep = 4, PollMs = 4, MaxColours = 64 };

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static long window_pid(Display* d, Window w) {
  Atom pid_atom = XInternAtom(d, "_NET_WM_PID", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = NULL;
  long pid = 0;
  if (XGetWindowProperty(d, w, pid_atom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success && data && count == 1 && format == 32)
    pid = (long)*(unsigned long*)data;
  if (data) XFree(data);
  return pid;
}

static int ignore_errors(Display* d, XErrorEvent* e) {
  (void)d;
  (void)e;
  return 0;  /* a window may be gone by the time it is asked about */
}

/* The windows of other processes that name themselves (a companion's, say): their pixels are not the program's.
   A window that names no process (an SDL 1.2 program's inner window) may be the program's own. */
enum { MaxForeign = 32 };
static struct { Window w; int x, y, width, height; } foreign[MaxForeign];
static int foreign_count;

static void forget_foreign(Window w) {
  for (int i = 0; i < foreign_count; ++i)
    if (foreign[i].w == w) foreign[i] = foreign[--foreign_count];
}
static void note_foreign(Window w, int x, int y, int width, int height) {
  forget_foreign(w);
  if (foreign_count == MaxForeign) return;
  foreign[foreign_count].w = w;
  foreign[foreign_count].x = x, foreign[foreign_count].y = y;
  foreign[foreign_count].width = width, foreign[foreign_count].height = height;
  ++foreign_count;
}
static int in_foreign(int x, int y) {
  for (int i = 0; i < foreign_count; ++i)
    if (x >= foreign[i].x && x < foreign[i].x + foreign[i].width && y >= foreign[i].y &&
        y < foreign[i].y + foreign[i].height)
      return 1;
  return 0;
}

/* Distinct colours on the sampling grid outside other processes' windows, stopping the
   count at MaxColours; (ox, oy) is where the image lies on the screen. */
static int colours_of(XImage* img, int ox, int oy) {
  unsigned long seen[MaxColours];
  int n = 0;
  for (int y = 0; y < img->height && n < MaxColours; y += SampleStep) {
    for (int x = 0; x < img->width && n < MaxColours; x += SampleStep) {
      if (in_foreign(ox + x, oy + y)) continue;
      unsigned long p = XGetPixel(img, x, y) & 0xffffff;
      int known = 0;
      for (int i = 0; i < n; ++i)
        if (seen[i] == p) { known = 1; break; }
      if (!known) seen[n++] = p;
    }
  }
  return n;
}

static void write_ppm(const char* path, XImage* img) {
  FILE* f = fopen(path, "wb");
  if (!f) return;
  fprintf(f, "P6\n%d %d\n255\n", img->width, img->height);
  for (int y = 0; y < img->height; ++y)
    for (int x = 0; x < img->width; ++x) {
      unsigned long p = XGetPixel(img, x, y);
      unsigned char rgb[3] = {(p >> 16) & 255, (p >> 8) & 255, p & 255};
      fwrite(rgb, 1, 3, f);
    }
  fclose(f);
}

/* The screen's pixels under (x, y, w, h). Through shared memory where the server offers
   it: a plain GetImage of a whole screen keeps the one-threaded server busy for
   milliseconds each time, and would slow down the very program being watched. */
static XImage* shm_img;
static XShmSegmentInfo shm_info;
static XImage* grab(Display* d, Window root, int x, int y, int w, int h) {
  static int tried;
  if (!tried) {
    tried = 1;
    int scr = DefaultScreen(d);
    if (XShmQueryExtension(d)) {
      shm_img = XShmCreateImage(d, DefaultVisual(d, scr), DefaultDepth(d, scr), ZPixmap, NULL,
                                &shm_info, DisplayWidth(d, scr), DisplayHeight(d, scr));
      if (shm_img) {
        shm_info.shmid = shmget(IPC_PRIVATE, shm_img->bytes_per_line * shm_img->height, IPC_CREAT | 0600);
        shm_info.shmaddr = shm_img->data = shmat(shm_info.shmid, NULL, 0);
        shm_info.readOnly = False;
        shmctl(shm_info.shmid, IPC_RMID, NULL); /* gone once both sides detach */
        if (shm_info.shmaddr == (void*)-1 || !XShmAttach(d, &shm_info)) shm_img = NULL;
        XSync(d, False);
      }
    }
  }
  if (shm_img) {
    /* The whole screen's image, read at (x, y): the window's area is its top left part. */
    shm_img->width = w;
    shm_img->height = h;
    return XShmGetImage(d, root, shm_img, x, y, AllPlanes) ? shm_img : NULL;
  }
  return XGetImage(d, root, x, y, w, h, AllPlanes, ZPixmap);
}

int main(int argc, char** argv) {
  const char* frame = NULL;
  double watch_s = 60;
  int i = 1;
  for (; i < argc; ++i) {
    if (!strcmp(argv[i], "--frame") && i + 1 < argc) frame = argv[++i];
    else if (!strcmp(argv[i], "--for") && i + 1 < argc) watch_s = atof(argv[++i]);
    else if (!strcmp(argv[i], "--")) { ++i; break; }
    else break;
  }
  if (i >= argc) {
    fprintf(stderr, "usage: xwatch [--frame FILE.ppm] [--for SECONDS] -- PROGRAM [ARG...]\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "xwatch: cannot open display\n");
    return 2;
  }
  XSetErrorHandler(ignore_errors);
  Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);
  setvbuf(stdout, NULL, _IOLBF, 0);

  const double t0 = now_ms();
  pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    close(ConnectionNumber(d));
    execvp(argv[i], argv + i);
    _exit(127);
  }
  printf("launch %d\n", (int)child);

  Window first = 0;          /* the program's first mapped window */
  int fx = 0, fy = 0, fw = 0, fh = 0;
  int pixels_seen = 0;
  int status = 0;
  struct pollfd x = {ConnectionNumber(d), POLLIN, 0};
  while (!pixels_seen && now_ms() - t0 < watch_s * 1000) {
    if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    while (XPending(d)) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == UnmapNotify && e.xunmap.event == root) forget_foreign(e.xunmap.window);
      if (e.type == ConfigureNotify && e.xconfigure.event == root)
        for (int k = 0; k < foreign_count; ++k)
          if (foreign[k].w == e.xconfigure.window) {
            foreign[k].x = e.xconfigure.x, foreign[k].y = e.xconfigure.y;
            foreign[k].width = e.xconfigure.width, foreign[k].height = e.xconfigure.height;
          }
      if (e.type != MapNotify || e.xmap.event != root) continue;
      const double at = now_ms() - t0;
      XWindowAttributes a;
      if (!XGetWindowAttributes(d, e.xmap.window, &a)) continue;
      const long pid = window_pid(d, e.xmap.window);
      printf("map %.1f 0x%lx %ld %dx%d+%d+%d\n", at, e.xmap.window, pid, a.width, a.height, a.x, a.y);
      if (pid != 0 && pid != child) note_foreign(e.xmap.window, a.x, a.y, a.width, a.height);
      if (!first && pid == child) {
        first = e.xmap.window;
        fx = a.x, fy = a.y, fw = a.width, fh = a.height;
      }
    }
    if (first) {
      /* Read from the root: what is on the screen, whichever window drew it. */
      int w = fw, h = fh, rx = fx < 0 ? 0 : fx, ry = fy < 0 ? 0 : fy;
      const int sw = DisplayWidth(d, DefaultScreen(d)), sh = DisplayHeight(d, DefaultScreen(d));
      if (rx + w > sw) w = sw - rx;
      if (ry + h > sh) h = sh - ry;
      XImage* img = w > 0 && h > 0 ? grab(d, root, rx, ry, w, h) : NULL;
      if (img) {
        const int colours = colours_of(img, rx, ry);
        if (colours >= RealColours) {
          printf("pixels %.1f %d\n", now_ms() - t0, colours);
          if (frame) write_ppm(frame, img);
          pixels_seen = 1;
        }
        if (!shm_img) XDestroyImage(img);
      }
    }
    poll(&x, 1, PollMs);
  }
  XCloseDisplay(d);
  fflush(stdout);
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
