#include "frame/Main.h"

int programEntry() { return 0; }
