#include "tests/support/absolute_pointer.h"

#include <X11/Xlib.h>

AbsolutePointer::AbsolutePointer() : display_(XOpenDisplay(nullptr)) {}

AbsolutePointer::~AbsolutePointer() {
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

void AbsolutePointer::MoveTo(int x, int y) {
    Display* display = static_cast<Display*>(display_);
    if (!display) return;
    XWarpPointer(display, 0, DefaultRootWindow(display), 0, 0, 0, 0, x, y);
    XSync(display, False);
}
