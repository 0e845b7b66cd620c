/* Starts a program and measures, as a user sees it, the time from the process start until its
 * first top-level window is mapped on the X server, then its resident memory a while later.
 *   orb_meraj_start MS program [args...]
 * prints "start_ms rss_kb" and ends the program. Needs DISPLAY; nothing else may map windows
 * there (a bare Xvfb without a window manager). */
#define _GNU_SOURCE
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long rss_kb(pid_t pid) {
  char cesta[64], riadok[256];
  long kb = -1;
  snprintf(cesta, sizeof cesta, "/proc/%d/status", (int)pid);
  FILE* f = fopen(cesta, "r");
  if (!f) return -1;
  while (fgets(riadok, sizeof riadok, f))
    if (sscanf(riadok, "VmRSS: %ld kB", &kb) == 1) break;
  fclose(f);
  return kb;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s MS program [args...]\n", argv[0]);
    return 2;
  }
  const long po_ms = atol(argv[1]);
  xcb_connection_t* x = xcb_connect(NULL, NULL);
  if (xcb_connection_has_error(x)) {
    fprintf(stderr, "no X display\n");
    return 2;
  }
  xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_void_cookie_t c = xcb_change_window_attributes_checked(x, s->root, XCB_CW_EVENT_MASK, &maska);
  if (xcb_request_check(x, c)) {
    fprintf(stderr, "cannot watch the root window\n");
    return 2;
  }
  xcb_flush(x);

  const double zaciatok = ms();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    fprintf(stderr, "cannot start %s: %s\n", argv[2], strerror(errno));
    _exit(127);
  }
  double namapovane = -1;
  xcb_generic_event_t* u;
  while (namapovane < 0 && (u = xcb_wait_for_event(x))) {
    /* The first top-level window of the program (tool tips and menus are override-redirect). */
    if ((u->response_type & 0x7f) == XCB_MAP_NOTIFY && !((xcb_map_notify_event_t*)u)->override_redirect)
      namapovane = ms() - zaciatok;
    free(u);
  }
  struct timespec cakaj = {po_ms / 1000, (po_ms % 1000) * 1000000L};
  nanosleep(&cakaj, NULL);
  const long kb = rss_kb(pid);
  kill(pid, SIGTERM);
  int stav;
  waitpid(pid, &stav, 0);
  xcb_disconnect(x);
  if (namapovane < 0 || kb < 0) {
    fprintf(stderr, "the program mapped no window\n");
    return 1;
  }
  printf("%.1f %ld\n", namapovane, kb);
  return 0;
}
