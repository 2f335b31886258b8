/*
 * Defines the one hook table that arriving effects call through.
 */
#include "game/EffectHooks.h"

#include "frame/globals.h"

TEffectHooks& effectHooks = keptForever<TEffectHooks>();
