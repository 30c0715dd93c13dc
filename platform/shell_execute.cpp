// Opens an address with the desktop's default handler, without a shell, detached from the game.
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>

#include <cstring>

#include "platform/win32.h"

extern char** environ;

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, int) {
    // Values above 32 mean success, as callers of this call expect.
    auto result = [](intptr_t v) { return reinterpret_cast<HINSTANCE>(v); };
    if (!verb || std::strcmp(verb, "open") != 0 || !file || !*file) return result(2);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    char program[] = "xdg-open";
    char* argv[] = {program, const_cast<char*>(file), nullptr};
    pid_t pid;
    int rc = posix_spawnp(&pid, program, &actions, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    return result(rc == 0 ? 42 : 2);
}
