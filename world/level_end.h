#pragma once

// Last step of a game frame: in single player a dead player 0 falls for about 2 s and respawns; once the
// kill target has stood for 3 s the level ends and the next screen is chosen.
void CheckLevelEnd();
