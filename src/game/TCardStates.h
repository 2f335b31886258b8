/*
 * Holds the strings that a card's state is set to and compared with. TCard::_updateState looks the
 * state up in a table and runs the matching update each frame; a name without an entry there
 * leaves the card as it is, so a new animated state needs a table entry too. Updates also chain
 * states themselves, as in FLY_OFF, FLY_PREPARE, FLY_TO_SPEC_CARDS, HIDE_DOWN, IDLE.
 */
#pragma once
// Names of the card animation states.
#include <string_view>

namespace cardstate {
// Animated.
inline constexpr std::string_view ERASE = "ERASE";
inline constexpr std::string_view ERASE_SPEC = "ERASE-SPEC";
inline constexpr std::string_view ERASE_1 = "ERASE-1";  // tested by the cover test, never set
inline constexpr std::string_view ERASE_2 = "ERASE-2";
// What eraseDefinitly makes of a running ERASE; it ends in the fall of ERASE_2.
inline constexpr std::string_view ERASE_3 = "ERASE-3";
inline constexpr std::string_view ERASE_4 = "ERASE-4";
inline constexpr std::string_view SHOW = "SHOW";
inline constexpr std::string_view MOVE = "MOVE";
inline constexpr std::string_view SHUFFLE1 = "SHUFFLE1";
inline constexpr std::string_view SHUFFLE3 = "SHUFFLE3";
inline constexpr std::string_view FLY_OFF = "FLY-OFF";
inline constexpr std::string_view FLY_PREPARE = "FLY-PREPARE";
inline constexpr std::string_view FLY_TO_SPEC_CARDS = "FLY-TO-SPEC-CARDS";
inline constexpr std::string_view FLY_OUT = "FLY-OUT";
inline constexpr std::string_view HIDE_DOWN = "HIDE-DOWN";
inline constexpr std::string_view PULL_UP = "PULL-UP";
inline constexpr std::string_view PULL_DOWN = "PULL-DOWN";
inline constexpr std::string_view REZERWA = "REZERWA";
inline constexpr std::string_view MOVE_SHOW = "MOVE-SHOW";
inline constexpr std::string_view MOVE_BACK = "MOVE-BACK";
inline constexpr std::string_view MOVE_BACK_TO_DECK = "MOVE-BACK-TO-DECK";
inline constexpr std::string_view MOVE_TO_DECK = "MOVE-TO-DECK";
inline constexpr std::string_view DESTROY = "DESTROY";
// At rest.
inline constexpr std::string_view IDLE = "";
inline constexpr std::string_view NORMAL = "NORMAL";
inline constexpr std::string_view LIE = "LIE";
// Between the two legs of a reshuffle, until shuffle3 is called.
inline constexpr std::string_view SHUFFLE2 = "SHUFFLE2";
}  // namespace cardstate
