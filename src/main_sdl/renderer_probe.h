// Which renderer SDL would give the game's window, asked in a short-lived
// child process: creating an OpenGL renderer loads the GL library, and a
// software rasteriser (Mesa's llvmpipe) keeps its dozen threads and 70 MB
// resident until the display is closed, even when the game then draws
// without it.
#pragma once
#include <cstddef>

struct RendererProbe {
  bool answered;          // false: the child could not be started or said nothing
  bool made;              // SDL made a renderer of its first choice
  char name[32];          // SDL's name of it ("opengl", "software", ...)
  char glRenderer[128];   // the GL renderer string of an OpenGL renderer, else empty
};

// Asks SDL in a child process for the renderer of a hidden window, once per
// process: later calls give the first answer. Must run before the video
// subsystem is brought up in this process (the child would share its
// display connection); returns an unanswered probe when it already is.
const RendererProbe &probeRenderer();
