#pragma once
#include <cstdint>

// Seconds spent on the mission intro; back to 0 whenever the intro ends.
extern float g_introTimer;

// One frame of the mission intro: advances its timer, past 5 s starts the mission (or, once the
// campaign is finished, returns to the main menu), and draws the loading picture full-screen.
void UpdateMissionIntro();

// Ends the intro: a mission 1..8 is loaded, the campaign file saved and the click answered; true then.
// Any other mission number loads nothing and returns false.
bool StartMissionFromIntro();
