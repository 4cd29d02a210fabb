// The undo history as differences: each step rebuilds the page text before
// and after it exactly from its neighbour, holds only the part that changed,
// and the history keeps at most its limit of bytes by dropping the oldest
// steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "designer/document/UndoHistory.h"

namespace {

struct TDifferenceCase {
  const char* What;
  std::string Before;
  std::string After;
  std::string Removed;
  std::string Inserted;
};

// A page of Count labels, each a long caption, in rows.
std::string LabelsPage(int Count) {
  std::string page = R"({"class": "TForm", "name": "Big", "children": [)";
  for (int i = 0; i < Count; ++i) {
    if (i) page += ",";
    page += R"({"class": "TLabel", "name": "Label)" + std::to_string(i + 1) + R"(", "properties": {"Left": )" +
            std::to_string(i % 20 * 40) + R"(, "Top": )" + std::to_string(i / 20 * 20) + R"(, "Caption": ")" +
            std::string(200, 'x') + R"("}})";
  }
  return page + "]}";
}

}  // namespace

TEST(TextDifference, RebuildsBothSidesFromTheOtherAndHoldsOnlyTheChange) {
  const std::vector<TDifferenceCase> cases = {
      {"the same text", "abcdef", "abcdef", "", ""},
      {"both empty", "", "", "", ""},
      {"from nothing", "", "abc", "", "abc"},
      {"to nothing", "abc", "", "abc", ""},
      {"one byte in the middle", "abcXdef", "abcYdef", "X", "Y"},
      {"longer in the middle", "abcXdef", "abcYZWdef", "X", "YZW"},
      {"added at the start", "def", "abcdef", "", "abc"},
      {"added at the end", "abc", "abcdef", "", "def"},
      {"a repeat shortened (beginning and end may not overlap)", "aaaa", "aa", "aa", ""},
      {"a repeat lengthened", "abab", "ababab", "", "ab"},
      {"nothing in common", "abc", "xyz", "abc", "xyz"},
      {"a number in a page", R"({"Left": 8, "Top": 16})", R"({"Left": 16, "Top": 16})", "8", "16"},
  };
  for (const TDifferenceCase& c : cases) {
    SCOPED_TRACE(c.What);
    const TTextDifference d = TTextDifference::Between(c.Before, c.After);
    EXPECT_EQ(d.Forward(c.Before), c.After);
    EXPECT_EQ(d.Backward(c.After), c.Before);
    EXPECT_EQ(d.Removed, c.Removed);
    EXPECT_EQ(d.Inserted, c.Inserted);
    EXPECT_EQ(d.Prefix + d.Removed.size() + d.Suffix, c.Before.size());
    EXPECT_EQ(d.Prefix + d.Inserted.size() + d.Suffix, c.After.size());
  }
}

namespace {
// Texts of a growing page: each adds one line in the middle.
std::vector<std::string> Versions(int Count) {
  std::vector<std::string> texts{"begin\nend\n"};
  for (int i = 1; i <= Count; ++i) {
    std::string t = texts.back();
    t.insert(6, "line " + std::to_string(i) + " " + std::string(50, 'x') + "\n");
    texts.push_back(t);
  }
  return texts;
}
}  // namespace

TEST(UndoHistory, TheCapDropsTheOldestStepsAndTheRestUndoAndRedoExactly) {
  const std::vector<std::string> texts = Versions(10);
  TUndoHistory history;
  // Room for about four steps of these.
  history.SetLimit(4 * 70);
  for (int i = 1; i <= 10; ++i) history.Push("Step " + std::to_string(i), texts[i - 1], texts[i]);
  EXPECT_LE(history.Bytes(), history.Limit());
  ASSERT_GE(history.UndoCount(), 3u);
  ASSERT_LT(history.UndoCount(), 10u);
  const std::size_t kept = history.UndoCount();
  // The newest steps are the ones kept, and each gives back its text.
  std::string now = texts[10];
  for (std::size_t i = 0; i < kept; ++i) {
    EXPECT_EQ(history.UndoDescription(), "Step " + std::to_string(10 - i));
    now = history.Undo(now);
    EXPECT_EQ(now, texts[9 - i]);
  }
  EXPECT_FALSE(history.CanUndo());
  // Redo after the cap: back to the newest text, byte for byte.
  for (std::size_t i = kept; i > 0; --i) {
    now = history.Redo(now);
    EXPECT_EQ(now, texts[11 - i]);
  }
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.UndoCount(), kept);
}

TEST(UndoHistory, TheNewestStepStaysHoweverLargeAndANewEditDropsTheRedoSteps) {
  const std::string small = "a", large(1000, 'b');
  TUndoHistory history;
  history.SetLimit(100);
  history.Push("Small", "", small);
  history.Push("Large", small, large);
  EXPECT_EQ(history.UndoCount(), 1u);
  EXPECT_EQ(history.UndoDescription(), "Large");
  EXPECT_EQ(history.Undo(large), small);
  EXPECT_TRUE(history.CanRedo());
  history.Push("Other", small, "c");
  EXPECT_FALSE(history.CanRedo());
  // "Other" and its difference ("a" for "c") are all that is held.
  EXPECT_EQ(history.Bytes(), std::string("Other").size() + 2);
  EXPECT_EQ(history.Undo("c"), small);
}

// Components that set their own values (while painting) change the page
// between edits: the last step then ends at the new text, and after an undo
// the next redo starts from it and still gives the edit's own text.
TEST(UndoHistory, APageThatChangedByItselfIsTakenIntoTheNeighbouringSteps) {
  TUndoHistory history;
  history.Push("Edit", "one two three", "one TWO three");
  history.Retake("one TWO three", "one TWO three four");
  EXPECT_EQ(history.Undo("one TWO three four"), "one two three");
  history.Retake("one two three", "one two three!");
  EXPECT_EQ(history.Redo("one two three!"), "one TWO three four");
}

using UndoDocumentTest = DesignerTest;

// A large page: an edit of one property keeps a few bytes, not copies of
// the page; with a small limit the oldest edits go, and what is left undoes
// and redoes to the same bytes.
TEST_F(UndoDocumentTest, EditsOfALargePageKeepTheirDifferencesWithinTheLimit) {
  const std::filesystem::path page = Scratch.Path() / "Large.json";
  WriteText(page, LabelsPage(500));
  Document->Open(page);
  ASSERT_GT(Document->PageText().size(), 100000u);
  EXPECT_EQ(Document->UndoLimit(), TUndoHistory::DefaultLimit);
  std::vector<std::string> texts{Document->PageText()};
  Document->Select({Document->Root()->FindComponent("Label250")});
  for (int i = 0; i < 6; ++i) {
    Document->MoveSelection(1, 0);
    texts.push_back(Document->PageText());
  }
  EXPECT_LT(Document->UndoBytes(), 6u * 100u);
  // Room for two of these steps only: the four oldest go.
  Document->SetUndoLimit(Document->UndoBytes() / 3);
  EXPECT_LE(Document->UndoBytes(), Document->UndoLimit());
  Document->Undo();
  Document->Undo();
  EXPECT_EQ(Document->PageText(), texts[4]);
  EXPECT_FALSE(Document->CanUndo());
  // Label250 was read at 360 and moved six times; four moves are left.
  EXPECT_EQ(dynamic_cast<TControl*>(Document->Root()->FindComponent("Label250"))->Left(), 364);
  Document->Redo();
  Document->Redo();
  EXPECT_EQ(Document->PageText(), texts[6]);
  EXPECT_FALSE(Document->CanRedo());
}
