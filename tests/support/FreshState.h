#pragma once
// Every test program runs its tests in one process when it is run whole, so each test must find
// the game's process-wide state as a fresh process has it, whatever ran before. The test main
// (TestMain.cpp) calls resetGameState() before every test, plain or fixture.

// Puts the game's globals back as the program has them before start-up creates anything: the
// screens, lists, pictures and hooks empty, the location loop's rows and hooks as built, the
// paths, counters and the random generator as at start, and the platform closed, its drawing,
// font and input state and its clock as a new process finds them.
void resetGameState();

// Takes the start values that cannot be built again from outside (the location loop's rows and
// hooks); called once by the test main before any test runs.
void rememberStartState();
