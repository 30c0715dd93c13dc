#pragma once

// Last step of a game frame: in single player a dead player 0 falls for about 2 s and respawns; once the
// kill target has stood for 3 s the level ends and the next screen is chosen.
void CheckLevelEnd();

// Writes the campaign file after a won mission. The campaign file belongs to the front end, above this
// folder, so the front end installs its writer here at start-up; null writes nothing.
extern void (*g_saveCareerHook)();
