#pragma once
// The file name a save dialog proposes, made from text a page supplies (the
// card's name): one plain name in the dialog's folder, whatever the text holds.
#include <cstddef>
#include <string>

// At most this many bytes, the extension included.
constexpr std::size_t MaxSuggestedNameBytes = 100;

// Stem followed by Extension (".pdf") as one plain file name: path separators
// become spaces, control characters are dropped, runs of spaces become one,
// leading dots and spaces and trailing spaces go, and the stem is cut at a
// character's edge to fit MaxSuggestedNameBytes. Fallback stands in for a
// stem with nothing left.
std::string SuggestedFileName(const std::string& Stem, const std::string& Extension, const std::string& Fallback);
