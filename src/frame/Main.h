#pragma once

// Called once by main(); runs the main body and returns its exit code.
int programEntry();

// The main body on the chosen backend. Tests start the headless backend themselves and run it
// in a child process.
enum class Backend { Window, Headless };
int runProgram(Backend backend);

int mainProgram();
int startUp();
int runGame();
int shutDown();
int onEnd();
