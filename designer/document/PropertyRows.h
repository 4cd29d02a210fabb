#pragma once
// What the property grid shows of the selected components, without the toolkit:
// the published properties they share, their values as text, whether a value
// differs from the class's initial one, the components a link may name, and
// the changes the property grid's editors make (always inside the page's Edit).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/pagedata/Published.h"

class TDesignPage;

// Fresh instances, one per class, made with the class's Create (or with its
// nearest creatable ancestor's): their values are the initial values that a
// page leaves out. They belong to an owner of their own, never to the page.
class TInitialValues {
public:
  TInitialValues();
  ~TInitialValues();
  TInitialValues(const TInitialValues&) = delete;
  TInitialValues& operator=(const TInitialValues&) = delete;

  // nullptr when neither the class nor an ancestor is creatable.
  TComponent* Fresh(const std::string& ClassName);

private:
  TComponent* FOwner;
  std::map<std::string, TComponent*> FFresh;
};

// The row of the component's name: a page entry's "name", not a property.
inline constexpr const char* NameRowPath = "Name";

// One line of the property grid. Its path names the property from the component
// down: "Left", "Font.Height", "Anchors.akTop" (one member of a set).
struct TPropertyRow {
  std::string Path;
  std::string Caption;  // the last part of the path
  int Depth = 0;        // 0 for the component's own properties, 1 inside Font, ...
  // The declaration in the first selected component's class; nullptr for the name row.
  const TPropInfo* Info = nullptr;
  int Bit = -1;          // a set member's row: the member's bit
  bool Agreed = true;    // every selected component holds the same value
  TPropValue Value;      // the shared value (a set member's row: bool)
  std::string Text;      // the shared value as text; empty when they disagree
  bool Differs = false;  // some selected component's value differs from its class's initial value
  bool ReadOnly = false;
  // Shown in a language (ShowRowsInLanguage) that a selected component has
  // no text in: the row shows the page's own text.
  bool Untranslated = false;
};

// The rows for the selection, in declaration order with nested objects and
// set members below their property. Several components show the properties
// they all publish, and no name row.
std::vector<TPropertyRow> PropertyRows(TDesignPage& Page, const std::vector<TComponent*>& Selection,
                                       TInitialValues& Initial);

// A value as the property grid writes it: True, 42, clRed, 0x00102030, otRight,
// [akLeft, akTop], the lines joined by a pilcrow, a component's or handler's
// name, "(TFont)" for a nested object.
std::string ValueText(const TPropInfo& Info, const TPropValue& Value);
std::string ColorText(std::int64_t Color);

// The property at Path of the component as the property grid reads it (an event
// as its handler by name); nullopt when the component has no such property.
std::optional<TPropValue> PropertyValue(TDesignPage& Page, TComponent& Component, const std::string& Path);
// The value of a fresh instance of the component's class; nullopt when the
// class (and its ancestors) cannot be created or the fresh one lacks it.
std::optional<TPropValue> InitialValue(TInitialValues& Initial, TComponent& Component, const std::string& Path);
// Whether the value at Path is the component's own and differs from the
// initial one (a nested object differs when one of its properties does). A
// value that follows the parent (Font while ParentFont is True) is not the
// component's own.
bool DiffersFromInitial(TDesignPage& Page, TInitialValues& Initial, TComponent& Component, const std::string& Path);

// The components of the page that a link property may name: the root and
// the components it owns whose class the property accepts, in creation order.
std::vector<TComponent*> LinkCandidates(TComponent& Root, const TPropInfo& Info);

// Changes; call them inside TDesignPage::Edit. Each throws with a message for
// the user when the value cannot be taken; an integer outside the property's
// range never reaches the setter.
void SetPropertyValue(TDesignPage& Page, TComponent& Component, const std::string& Path, const TPropValue& Value);
void ResetPropertyValue(TDesignPage& Page, TInitialValues& Initial, TComponent& Component, const std::string& Path);
// Whether the row is a shown text that has translations (a component's own
// String or Strings property).
bool IsTranslatableRow(const TPropertyRow& Row);
// The rows' shown texts in Language (empty: the page's own texts, nothing
// changes): the translation every selected component agrees on, or, where
// one has none, the page's own text marked Untranslated.
void ShowRowsInLanguage(std::vector<TPropertyRow>& Rows, const std::vector<TComponent*>& Selection,
                        const std::string& Language);
// The languages a designer offers for the page: those its texts are given
// in, German, and the user's (PageLanguages()), as tags, sorted.
std::vector<std::string> OfferedLanguages(const TComponent& Root);

// A shown text's translation (a component's own String or Strings property,
// a language tag such as "de"): nullopt when the page has none in Language.
std::optional<TPropValue> PropertyTranslation(const TComponent& Component, const std::string& Path,
                                              const std::string& Language);
// Changes; call them inside TDesignPage::Edit. They throw with a message for
// the user for a property that is no shown text or a language that is no tag.
void SetPropertyTranslation(TComponent& Component, const std::string& Path, const std::string& Language,
                            const TPropValue& Value);
void RemovePropertyTranslation(TComponent& Component, const std::string& Path, const std::string& Language);
// Names are unique on the page, the root's own included (compared without case).
void RenameComponent(TComponent& Root, TComponent& Component, const std::string& NewName);
