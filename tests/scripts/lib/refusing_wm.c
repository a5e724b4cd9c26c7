/* A window manager that refuses full screen, for the fullscreen test: it
 * owns WM_S<screen> and takes the root's substructure redirect, as every
 * window manager does, maps each window at the size it was made with, and
 * answers nothing else: requests to move or size a window and _NET_WM_STATE
 * messages (full screen) are ignored. Prints "ready" once it holds the
 * redirect. */
#include <X11/Xlib.h>
#include <stdio.h>

static int refused = 0;
static int onError(Display *d, XErrorEvent *e) {
  (void)d;
  (void)e;
  refused = 1;
  return 0;
}

int main(void) {
  Display *d = XOpenDisplay(NULL);
  if (!d) return 2;
  const int screen = DefaultScreen(d);
  const Window root = RootWindow(d, screen);
  char name[32];
  snprintf(name, sizeof name, "WM_S%d", screen);
  const Window owner = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(d, XInternAtom(d, name, False), owner, CurrentTime);
  XSetErrorHandler(onError);
  XSelectInput(d, root, SubstructureRedirectMask);
  XSync(d, False);
  if (refused) return 3; /* another window manager holds the redirect */
  puts("ready");
  fflush(stdout);
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == MapRequest) XMapWindow(d, e.xmaprequest.window);
  }
}
