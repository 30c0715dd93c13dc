#pragma once
#include <cstdio>

// The one handle that every reader and writer of the game's data files (settings, campaign,
// spawn points) opens, uses and closes within one operation.
extern FILE* g_dataFile;
