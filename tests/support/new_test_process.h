#pragma once
// A new process of this test program, whose GL offers or hides framebuffer objects. Mesa reads
// MESA_EXTENSION_OVERRIDE once, when a process makes its first context, so a running test's GL cannot
// lose the extension; gtest's "threadsafe" death tests start the program afresh and run the test again
// up to the call, where the new process does the work and ends. It starts from the state a test
// program starts with, whatever tests ran here before.
#include <cstdint>
#include <functional>
#include <vector>

enum class FramebufferObjects { Offered, Hidden };

// Runs `make` there, after checking that its GL offers or lacks GL_ARB_framebuffer_object as asked, and
// returns the bytes it made. Whatever fails there fails the calling test, with its messages.
std::vector<uint8_t> MadeInNewProcess(FramebufferObjects gl, const std::function<std::vector<uint8_t>()>& make);
