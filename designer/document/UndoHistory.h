#pragma once
// The undo and redo steps of a page, kept as differences: each step holds
// only the part of the page text that the edit replaced and what replaced
// it (the text between the common beginning and the common end of the page
// before and after), so a one-property edit of a large page costs a few
// bytes. Texts are rebuilt from the page as it is now, exactly. The steps
// together hold at most Limit() bytes: beyond it the oldest undo steps go
// (the newest one always stays, however large).
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

// How Before becomes After: the first Prefix and the last Suffix bytes are
// the same in both; in between, Removed (from Before) gives way to Inserted.
struct TTextDifference {
  std::size_t Prefix = 0;
  std::size_t Suffix = 0;
  std::string Removed;
  std::string Inserted;

  static TTextDifference Between(std::string_view Before, std::string_view After);
  // After from Before, and Before from After.
  std::string Forward(std::string_view Before) const;
  std::string Backward(std::string_view After) const;
  std::size_t Bytes() const { return Removed.size() + Inserted.size(); }
};

class TUndoHistory {
public:
  static constexpr std::size_t DefaultLimit = std::size_t{32} << 20;

  bool CanUndo() const { return !FUndo.empty(); }
  bool CanRedo() const { return !FRedo.empty(); }
  std::string UndoDescription() const { return FUndo.empty() ? std::string() : FUndo.back().Description; }
  std::string RedoDescription() const { return FRedo.empty() ? std::string() : FRedo.back().Description; }
  std::size_t UndoCount() const { return FUndo.size(); }
  std::size_t RedoCount() const { return FRedo.size(); }

  // An edit turned Before (the page now, as the last step left it) into After.
  // The redo steps go.
  void Push(const std::string& Description, std::string_view Before, std::string_view After);
  // The page before the last step, from the page now (After of that step);
  // the step becomes the next redo step. Call only when CanUndo().
  std::string Undo(std::string_view Now);
  // The page after the next redo step, from the page now; it becomes the last
  // undo step again. Call only when CanRedo().
  std::string Redo(std::string_view Now);
  // The page changed by itself from Old to Now (components that set their
  // own values): the last step ends at Now, the next redo step starts there.
  void Retake(std::string_view Old, std::string_view Now);
  void Clear();

  // The bytes the steps hold (their descriptions and differences).
  std::size_t Bytes() const { return FBytes; }
  std::size_t Limit() const { return FLimit; }
  void SetLimit(std::size_t Value);

private:
  struct TStep {
    std::string Description;
    TTextDifference Difference;
    std::size_t Bytes() const { return Description.size() + Difference.Bytes(); }
  };
  void Trim();

  std::deque<TStep> FUndo;  // the oldest first
  std::deque<TStep> FRedo;  // the next redo step last
  std::size_t FBytes = 0;
  std::size_t FLimit = DefaultLimit;
};
