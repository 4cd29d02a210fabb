/*
 * Stores each edit as the one stretch in which two page texts differ, and moves steps between an
 * undo and a redo stack. Undo and Redo apply the newest difference to the text they are given,
 * which must be exactly the text next to that step: only the lengths of the common ends are kept,
 * so a mismatch goes unnoticed. FBytes covers both stacks; moving a step leaves it alone, while
 * adding, dropping or rebuilding one must adjust it.
 */
#include "designer/document/UndoHistory.h"

#include <algorithm>
#include <utility>

TTextDifference TTextDifference::Between(std::string_view Before, std::string_view After) {
  const std::size_t shorter = std::min(Before.size(), After.size());
  const auto first =
      std::mismatch(Before.begin(), Before.begin() + static_cast<std::ptrdiff_t>(shorter), After.begin());
  TTextDifference difference;
  difference.Prefix = static_cast<std::size_t>(first.first - Before.begin());
  // The common end may not reach into the common beginning.
  const std::size_t room = shorter - difference.Prefix;
  // From "Left=10" to "Left=110" the prefix is 6, which leaves room for a suffix of 1: nothing
  // removed, "1" inserted. Unlimited, the suffix would be 2 and the lengths below would wrap
  // around.
  const auto last = std::mismatch(Before.rbegin(), Before.rbegin() + static_cast<std::ptrdiff_t>(room), After.rbegin());
  difference.Suffix = static_cast<std::size_t>(last.first - Before.rbegin());
  difference.Removed = Before.substr(difference.Prefix, Before.size() - difference.Prefix - difference.Suffix);
  difference.Inserted = After.substr(difference.Prefix, After.size() - difference.Prefix - difference.Suffix);
  return difference;
}

namespace {
// Text must hold at least Prefix + Suffix bytes; what lies between them is replaced.
std::string Replace(std::string_view Text, std::size_t Prefix, std::size_t Suffix, std::string_view Middle) {
  std::string result;
  result.reserve(Prefix + Middle.size() + Suffix);
  result.append(Text.substr(0, Prefix));
  result.append(Middle);
  result.append(Text.substr(Text.size() - Suffix));
  return result;
}
}  // namespace

std::string TTextDifference::Forward(std::string_view Before) const {
  return Replace(Before, Prefix, Suffix, Inserted);
}

std::string TTextDifference::Backward(std::string_view After) const { return Replace(After, Prefix, Suffix, Removed); }

void TUndoHistory::Push(const std::string& Description, std::string_view Before, std::string_view After) {
  // The redo steps start from a text that this edit has replaced, so they can no longer be
  // applied.
  for (const TStep& step : FRedo) FBytes -= step.Bytes();
  FRedo.clear();
  FUndo.push_back({Description, TTextDifference::Between(Before, After)});
  FBytes += FUndo.back().Bytes();
  Trim();
}

std::string TUndoHistory::Undo(std::string_view Now) {
  TStep step = std::move(FUndo.back());
  FUndo.pop_back();
  std::string before = step.Difference.Backward(Now);
  FRedo.push_back(std::move(step));
  return before;
}

std::string TUndoHistory::Redo(std::string_view Now) {
  TStep step = std::move(FRedo.back());
  FRedo.pop_back();
  std::string after = step.Difference.Forward(Now);
  FUndo.push_back(std::move(step));
  return after;
}

void TUndoHistory::Retake(std::string_view Old, std::string_view Now) {
  // The arguments are worked out before the body runs, so the old difference is still there to
  // rebuild the step's far end.
  auto rebuild = [this](TStep& Step, std::string_view Before, std::string_view After) {
    FBytes -= Step.Bytes();
    Step.Difference = TTextDifference::Between(Before, After);
    FBytes += Step.Bytes();
  };
  // With an undo step A to B and a redo step B to D, a change from B to C makes them A to C and C
  // to D.
  if (!FUndo.empty()) rebuild(FUndo.back(), FUndo.back().Difference.Backward(Old), Now);
  if (!FRedo.empty()) rebuild(FRedo.back(), Now, FRedo.back().Difference.Forward(Old));
  Trim();
}

void TUndoHistory::Clear() {
  FUndo.clear();
  FRedo.clear();
  FBytes = 0;
}

void TUndoHistory::SetLimit(std::size_t Value) {
  if (Value == FLimit) return;
  FLimit = Value;
  Trim();
}

void TUndoHistory::Trim() {
  // Redo steps count towards the total but are not dropped here. Undo runs from the newest step
  // back, so losing the oldest leaves the others usable.
  while (FBytes > FLimit && FUndo.size() > 1) {
    FBytes -= FUndo.front().Bytes();
    FUndo.pop_front();
  }
}
