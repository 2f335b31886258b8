#pragma once
// Reading the values of screen-description declarations: numbers, flags, colours, paths and
// text references. Paths inside a description are taken relative to the description's own
// folder, never to the current folder.
#include <string>
#include <vector>

#include "gui/TRGB.h"

// Leading decimal integer of the text (sign allowed), 0 when there is none.
int guiInt(const std::string& text);
// 1 for "TRUE" in any case, else 0.
int guiFlag(const std::string& text);
// The whole numbers of a blank-separated list; when fewer than `needed` are given the error names
// the key and the value and the missing ones read as 0.
std::vector<int> guiInts(const std::string& key, const std::string& value, size_t needed);
// A position "x y", or "x y width" when `width` is given (it keeps its value without a third
// number).
void guiPosition(const std::string& key, const std::string& value, int& x, int& y, int* width = nullptr);
// A colour "r g b"; a first component of -1 means none (nullptr).
TRGBPtr guiColour(const std::string& key, const std::string& value);
// A path of a file named inside a description whose folder is `baseDir`, matched without regard
// to case.
std::string guiPath(const std::string& baseDir, const std::string& path);
// The folder of a file, absolute.
std::string guiFolderOf(const std::string& file);
// A text value: literal, or a reference "[file|n]" to line n (from 1) of a text file relative to
// `baseDir`. A missing text file raises pf::FileError, which ends the program: the game's texts
// must exist.
std::string guiText(const std::string& value, const std::string& baseDir);
bool isTextReference(const std::string& value);
