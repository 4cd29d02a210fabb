// A page's texts in other languages in the designer's document: copy and
// paste take them along with their component, an edit of one is undone to
// the bytes that were there.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "DesignerFixture.h"
#include "designer/document/PropertyRows.h"

namespace {
// A translation as text ("" when there is none).
std::string German(TComponent* Component, const std::string& Path) {
  const std::optional<TPropValue> text = Component ? PropertyTranslation(*Component, Path, "de") : std::nullopt;
  if (!text) return {};
  if (const auto* line = std::get_if<std::string>(&*text)) return *line;
  std::string lines;
  for (const std::string& line : std::get<std::vector<std::string>>(*text)) lines += line + "|";
  return lines;
}
}  // namespace

using TranslationDocumentTest = DesignerTest;

TEST_F(TranslationDocumentTest, CopyAndPasteKeepTheTranslationsWithTheirComponent) {
  OpenBoardPage();
  Document->Select({Find<TComponent>("V3Panel")});
  const std::string fragment = Document->CopySelection();
  EXPECT_NE(fragment.find("\"Caption@de\": \"3,3 V intern erzeugen\""), std::string::npos) << fragment;
  Document->Select({Document->Root()});
  ASSERT_TRUE(Document->Paste(fragment));
  auto* panel = Find<TComponent>("V3Panel1");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(German(panel, "Lines"), German(Find<TComponent>("V3Panel"), "Lines"));
  EXPECT_NE(German(panel, "Lines"), "");
  auto* radio = Find<TComponent>("V3Radio2");
  ASSERT_NE(radio, nullptr);
  EXPECT_EQ(German(radio, "Caption"), "3,3 V intern erzeugen");
  // Undone, the page is what it was.
  Document->Undo();
  EXPECT_EQ(Find<TComponent>("V3Panel1"), nullptr);
}

TEST_F(TranslationDocumentTest, ATranslationEditIsOneStepUndoneToTheBytesThatWereThere) {
  OpenBoardPage();
  const std::string original = Document->PageText();
  auto* label = Find<TComponent>("FactoryLabel");
  ASSERT_NE(label, nullptr);
  ASSERT_TRUE(Document->Edit(
      "Set Caption in fr", [&] { SetPropertyTranslation(*label, "Caption", "fr", std::string("Usage en\r\nusine")); }));
  EXPECT_NE(Document->PageText().find("\"Caption@fr\": \"Usage en\\r\\nusine\""), std::string::npos);
  ASSERT_TRUE(Document->Edit("Reset Caption in de", [&] { RemovePropertyTranslation(*label, "Caption", "de"); }));
  EXPECT_EQ(Document->PageText().find("Werkszwecke"), std::string::npos);
  Document->Undo();
  Document->Undo();
  EXPECT_EQ(Document->PageText(), original);
  // Undo reads the page anew: the label is another object now.
  label = Find<TComponent>("FactoryLabel");
  ASSERT_NE(label, nullptr);
  // What is no shown text, or no language, is refused with a message.
  EXPECT_THROW(SetPropertyTranslation(*label, "Left", "de", std::int64_t{3}), EComponentError);
  EXPECT_THROW(SetPropertyTranslation(*label, "Caption", "German", std::string("x")), EComponentError);
}
