/*
 * Holds a component's translated texts by property, then language, and beside them the page's own
 * texts by property. Look-ups hand out pointers into these maps, so one is good only until its
 * entry is removed.
 */
#include "platform/core/TPageTexts.h"

#include <algorithm>
#include <utility>

void TPageTexts::SetTranslation(const std::string& Prop, const std::string& Language, TTextValue Value) {
  FTranslations[Prop].insert_or_assign(Language, std::move(Value));
}

void TPageTexts::RemoveTranslation(std::string_view Prop, std::string_view Language) {
  auto it = FTranslations.find(Prop);
  if (it == FTranslations.end()) return;
  auto text = it->second.find(std::string(Language));
  if (text != it->second.end()) it->second.erase(text);
  // A property left without translations goes too, so Translations gives nullptr for it and Empty
  // can become true again.
  if (it->second.empty()) FTranslations.erase(it);
}

const TTextValue* TPageTexts::Translation(std::string_view Prop, std::string_view Language) const {
  const TByLanguage* all = Translations(Prop);
  if (!all) return nullptr;
  auto it = all->find(std::string(Language));
  return it == all->end() ? nullptr : &it->second;
}

const TPageTexts::TByLanguage* TPageTexts::Translations(std::string_view Prop) const {
  auto it = FTranslations.find(Prop);
  return it == FTranslations.end() ? nullptr : &it->second;
}

std::vector<std::string> TPageTexts::Languages() const {
  std::vector<std::string> languages;
  for (const auto& [prop, texts] : FTranslations)
    for (const auto& [language, text] : texts) languages.push_back(language);
  // std::unique drops only equal neighbours, hence the sort: de, fr, de becomes de, de, fr and
  // then de, fr.
  std::sort(languages.begin(), languages.end());
  languages.erase(std::unique(languages.begin(), languages.end()), languages.end());
  return languages;
}

void TPageTexts::SetOwn(const std::string& Prop, TTextValue Own) { FOwn.insert_or_assign(Prop, std::move(Own)); }

const TTextValue* TPageTexts::Own(std::string_view Prop) const {
  auto it = FOwn.find(Prop);
  return it == FOwn.end() ? nullptr : &it->second;
}

std::string TPageTexts::OwnString(std::string_view Prop, const std::string& Shown) const {
  const TTextValue* own = Own(Prop);
  // Shown is the answer when nothing was recorded for Prop, and also when the record holds lines
  // instead of a string.
  if (const auto* text = own ? std::get_if<std::string>(own) : nullptr) return *text;
  return Shown;
}
