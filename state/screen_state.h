#pragma once
#include <cstdint>

// Which screen the frame function shows; 0 is the game itself. Written by the menus (frontend/), the
// renderer initialisation (back to the main menu) and the level end.
namespace ScreenId {
enum : int32_t {
    InGame = 0,
    MainMenu = 1,
    Pause = 4,
    Options = 5,
    LoadFromMenu = 10,
    LoadFromPause = 11,
    SaveFromPause = 12,
    NetworkMenu = 40,
    NetworkHost = 41,
    NetworkJoin = 42,
    IntroPicture = 44,
    InfoPage = 50,
    MissionIntro = 77,
    StoryMenu = 80,
    DifficultyMenu = 81,
    MissionBriefing = 82,
    QuitQuestion = 90,
};
}

extern int32_t g_screenState;
