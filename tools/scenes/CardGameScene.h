#pragma once
// The card-game screen ready to play without the loading screen, for the programs that start
// without it (tests, the benchmark, the screenshots): the effect lists made, the point picture,
// card faces, backgrounds, particle and effect pictures read from the current folder, and a new
// `mainGame` set up.
void setUpCardGameScreen();

// Lets go of what a card game in play leaves behind: `mainGame`, the captions, particles and
// emitters it made, and the point picture.
void tearDownCardGameScreen();

// Plays the first pair of open plain cards at rest on the layout as a player's two clicks would;
// false when there is none.
bool playFirstOpenPair();
