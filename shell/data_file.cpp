#include "shell/data_file.h"

FILE* g_dataFile = nullptr;
