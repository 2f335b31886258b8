#pragma once
// Splitting texts at separators and markers.
#include <string>
#include <vector>

std::string removeQuotes(const std::string& text);
// Parts between separators (of any length). With open and close markers given, the markers are
// dropped and a separator between them does not split. An empty part at the end is left out.
std::vector<std::string> splitString(const std::string& text, const std::string& separator,
                                     const std::string& open, const std::string& close);
// As splitString, and a separator between double quotes does not split; the quotes stay.
std::vector<std::string> splitQuoted(const std::string& text, const std::string& separator,
                                     const std::string& open, const std::string& close);
// 1 when every character is a decimal digit (also for the empty text), else 0.
int isNumber(const std::string& text);
// The texts between an open and the next close marker. Quote mode 0 sees markers everywhere,
// 1 not between double quotes, any other mode nowhere. Double quotes are never copied; a marker
// out of place shows an error and the walk goes on.
std::vector<std::string> getMarkedParts(const std::string& text, const std::string& open,
                                        const std::string& close, int quoteMode);
// The text without its marked parts, by the same rules.
std::string removeMarkedParts(const std::string& text, const std::string& open, const std::string& close,
                              int quoteMode);
// The items whose trimmed text is not empty, unchanged.
std::vector<std::string> removeEmptyItems(const std::vector<std::string>& items);
