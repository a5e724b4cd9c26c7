// Renderer bodies, instantiated with the pixel procedure they are bound to.
// Included by glintkit.h; not meant to be included on its own.
#pragma once
