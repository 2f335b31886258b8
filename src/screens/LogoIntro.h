#pragma once
// The studio's logo intro that start-up plays before loading, with its own music.
#include "platform/Audio.h"

// The intro music and the channel it plays on (none when it was not played).
extern pf::SoundPtr& introSound;
extern pf::Channel& introChannel;

// Runs the whole intro; returns when it ends or Space, Enter or the left mouse button skip it.
void playLogoIntro();
void loadIntroMusic();
// Only when the music volume setting is above 0, at a fifth of it.
void playIntroMusic();
void stopIntroMusic();
