#include "tests/support/absolute_pointer.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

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

void AbsolutePointer::SetButton(int button, bool down) {
    Display* display = static_cast<Display*>(display_);
    if (!display) return;
    XTestFakeButtonEvent(display, unsigned(button), down ? True : False, CurrentTime);
    XSync(display, False);
}
