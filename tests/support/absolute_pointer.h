#pragma once
// The X pointer placed at absolute desktop places by a client of its own, the way tablets, touch
// screens and remote desktops place it (no relative motion); keeps Xlib's macros out of the tests.
class AbsolutePointer {
public:
    AbsolutePointer();  // opens a connection to the display of DISPLAY
    ~AbsolutePointer();
    AbsolutePointer(const AbsolutePointer&) = delete;
    AbsolutePointer& operator=(const AbsolutePointer&) = delete;

    bool connected() const { return display_ != nullptr; }
    void MoveTo(int x, int y);  // returns once the server has moved it

private:
    void* display_;
};
