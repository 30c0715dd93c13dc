#pragma once
// The game's own window at one of its resolutions, made as the start-up makes it (with the renderer
// initialised), for the length of a scope; the test fixture's context is current again afterwards.
#include <SDL.h>

#include <cstdint>

class GameWindowScope {
public:
    explicit GameWindowScope(int32_t resolutionIndex);
    ~GameWindowScope();
    GameWindowScope(const GameWindowScope&) = delete;
    GameWindowScope& operator=(const GameWindowScope&) = delete;

    bool made;  // CreateGameWindow's result
    int width, height;

private:
    SDL_Window* previousWindow_;
    SDL_GLContext previousContext_;
};
