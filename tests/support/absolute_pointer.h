#pragma once
// The X pointer placed at absolute desktop places by a client of its own, the way tablets, touch
// screens and remote desktops place it (no relative motion), and its buttons pressed through XTest as a
// device presses them; keeps Xlib's macros out of the tests.
class AbsolutePointer {
public:
    AbsolutePointer();  // opens a connection to the display of DISPLAY
    ~AbsolutePointer();
    AbsolutePointer(const AbsolutePointer&) = delete;
    AbsolutePointer& operator=(const AbsolutePointer&) = delete;

    bool connected() const { return display_ != nullptr; }
    void MoveTo(int x, int y);               // returns once the server has moved it
    void SetButton(int button, bool down);  // 1 left, 3 right; returns once the server has taken it

private:
    void* display_;
};
