#include "state/data_file.h"

FILE* g_dataFile = nullptr;
