#pragma once
// Texts derived from a circle's Title.
#include <string>
#include <string_view>

// Deletes every "&".
std::string StripAmpersands(std::string_view S);
// An identifier made from S: unchanged when S is already one (or empty);
// otherwise leading characters up to the first ASCII letter or "_" go, and
// every later character that is not an ASCII letter, digit or "_". May be empty.
std::string MakeIdent(std::string_view S);
