#pragma once
// The developer keys (card game, roulette, penalty kick, main menu, tables, cup win) work only
// while a file "cheats.txt" lies in the current folder; it is asked each time, so the file may
// come and go while the game runs.
bool cheatsOn();
