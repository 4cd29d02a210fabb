/*
 * Filters text byte by byte against ASCII ranges, so the locale has no influence and the bytes of
 * a non-ASCII UTF-8 letter never enter an identifier.
 */
#include "SetupCtrls/boardview/TitleText.h"

namespace {
bool IsAsciiLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }
bool IsIdentStart(char C) { return IsAsciiLetter(C) || C == '_'; }
bool IsIdentChar(char C) { return IsIdentStart(C) || (C >= '0' && C <= '9'); }

bool IsIdent(std::string_view S) {
  if (S.empty() || !IsIdentStart(S.front())) return false;
  for (char C : S.substr(1))
    if (!IsIdentChar(C)) return false;
  return true;
}
}  // namespace

std::string StripAmpersands(std::string_view S) {
  std::string Result;
  Result.reserve(S.size());
  for (char C : S)
    if (C != '&') Result += C;
  return Result;
}

std::string MakeIdent(std::string_view S) {
  if (S.empty() || IsIdent(S)) return std::string(S);
  // Digits before the first letter go too, as they can't start an identifier: "3.3V Sel" becomes
  // "VSel", and "123" becomes empty.
  size_t Start = 0;
  while (Start < S.size() && !IsIdentStart(S[Start])) ++Start;
  std::string Result;
  if (Start == S.size()) return Result;
  Result += S[Start];
  for (char C : S.substr(Start + 1))
    if (IsIdentChar(C)) Result += C;
  return Result;
}
