#pragma once
// A component's shown texts in other languages than the page's own.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A shown text: a String property's text or a Strings property's lines.
using TTextValue = std::variant<std::string, std::vector<std::string>>;

// The translations a page gives a component's shown text properties, by
// property and language tag (as the page spells it), and, while the component
// shows a translation, the page's own text: comparisons, names and the page
// writer use that one, never the one on screen.
class TPageTexts {
public:
  using TByLanguage = std::map<std::string, TTextValue>;

  bool Empty() const { return FTranslations.empty() && FOwn.empty(); }
  void SetTranslation(const std::string& Prop, const std::string& Language, TTextValue Value);
  void RemoveTranslation(std::string_view Prop, std::string_view Language);
  const TTextValue* Translation(std::string_view Prop, std::string_view Language) const;
  // The translations of Prop, languages sorted; nullptr when it has none.
  const TByLanguage* Translations(std::string_view Prop) const;
  const std::map<std::string, TByLanguage, std::less<>>& All() const { return FTranslations; }
  // Every language some property has a translation in, sorted.
  std::vector<std::string> Languages() const;

  // Recorded before the translation is applied, so a setter may ask for it.
  void SetOwn(const std::string& Prop, TTextValue Own);
  const TTextValue* Own(std::string_view Prop) const;
  // The page's own text of a String property that shows Shown.
  std::string OwnString(std::string_view Prop, const std::string& Shown) const;

private:
  std::map<std::string, TByLanguage, std::less<>> FTranslations;
  std::map<std::string, TTextValue, std::less<>> FOwn;
};
