#pragma once
#include <cstdint>

// Who runs the world: a single-player game and a LAN host simulate it, a LAN client only shows it.
namespace GameMode {
enum : int32_t { SinglePlayer = 0, Host = 1, Client = 2 };
}

extern int32_t g_gameMode;

// A LAN game runs: this machine is its host or its client.
inline bool IsLanGame() { return g_gameMode == GameMode::Host || g_gameMode == GameMode::Client; }
