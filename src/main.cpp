/*
 * Starts the program and returns programEntry's result as exit code.
 */
#include "frame/Main.h"

int main() { return programEntry(); }
