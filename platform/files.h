#pragma once
#include <cstdio>

// Opens one of the game's files; backslashes in the game's names become slashes.
FILE* OpenGameFile(const char* name, const char* mode);

// 32-bit little-endian integers of the data files, one at a time; a short read gives -1.
int ReadFileInt(FILE* file);
// Returns the value written, or -1 when the write failed.
int WriteFileInt(int value, FILE* file);
