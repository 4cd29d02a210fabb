/*
 * Reads, compares and writes published properties by dotted paths, which Resolve walks from a
 * component to the object and declaration that hold the value. Rows are built by reading each path
 * from every selected component and comparing it with a fresh instance of the class, kept in
 * TInitialValues. Handler names of events on the page go through TDesignPage instead of the
 * object. Translations live in each component's PageTexts; ShowRowsInLanguage lays them over rows
 * that PropertyRows has already built.
 */
#include "designer/document/PropertyRows.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cstdio>

#include "designer/document/DesignPage.h"
#include "platform/controls/TForm.h"
#include "platform/core/Translate.h"
#include "platform/graphics/TPicture.h"
#include "platform/pagedata/PageLanguages.h"

namespace {

// "Font.Size" gives "Font" and "Size". An empty path gives one empty part, so the result is never
// an empty list.
std::vector<std::string> SplitPath(const std::string& Path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = Path.find('.', start);
    parts.push_back(Path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

// Where a path leads inside one object: the object that holds the property,
// its declaration, and the member's bit for a set member.
struct TPropertyTarget {
  TObject* Object = nullptr;
  const TPropInfo* Info = nullptr;
  // -1 stands for the whole property; otherwise it is the member's index in EnumNames, which is
  // also its bit number in the mask.
  int Bit = -1;
};

// Each part is looked up in the class reached so far. For "Anchors.akLeft" the first part finds
// the declaration of the set and the second becomes a bit of it. The result is nullopt for an
// unknown name, a nested object that is null, or a part that follows a plain property or a set
// member.
std::optional<TPropertyTarget> Resolve(TObject& Object, const std::string& ClassName, const std::string& Path) {
  TPropertyTarget target{&Object, nullptr, -1};
  std::string className = ClassName;
  for (const std::string& part : SplitPath(Path)) {
    // Must come before the step into an object: what follows a set names a member, not a property.
    // Once Bit is set, a further part falls to the test below and fails.
    if (target.Info && target.Info->Kind == TPropKind::Set && target.Bit < 0) {
      const auto& names = target.Info->EnumNames;
      const auto member = std::find(names.begin(), names.end(), part);
      if (member == names.end()) return std::nullopt;
      target.Bit = static_cast<int>(member - names.begin());
      continue;
    }
    if (target.Info) {
      // The step into the nested object is taken when another part follows, so a path that ends at
      // "Font" keeps the component as Object and Font's own declaration as Info.
      if (target.Info->Kind != TPropKind::Object || target.Bit >= 0) return std::nullopt;
      target.Object = target.Info->GetObject(*target.Object);
      if (!target.Object) return std::nullopt;
      className = target.Info->ObjectClass;
    }
    target.Info = FindProperty(className, part);
    if (!target.Info) return std::nullopt;
  }
  if (!target.Info) return std::nullopt;
  return target;
}

// Component names compare without case.
bool SameName(const std::string& A, const std::string& B) {
  // The sizes are compared first because equal runs over the length of A and would read past the
  // end of a shorter B.
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

std::string TopName(const std::string& Path) { return Path.substr(0, Path.find('.')); }

// The caller supplies the handler's name, since it comes from the page for a component on it and
// from the object itself for a fresh instance. Other kinds ignore it.
TPropValue ReadTarget(const TPropertyTarget& Target, const std::string& Handler) {
  const TPropInfo& info = *Target.Info;
  switch (info.Kind) {
    case TPropKind::Object: return std::monostate{};
    case TPropKind::Picture: {
      TPicture* picture = info.GetPicture(*Target.Object);
      // A picture without a graphic reads as empty text, the same as no picture at all, so the two
      // compare as equal.
      return picture && picture->Graphic() ? picture->ResourceName() : std::string();
    }
    case TPropKind::Event: return TMethodValue{!Handler.empty(), Handler, {}};
    default: break;
  }
  TPropValue value = info.Get(*Target.Object);
  // With a mask of 5 (binary 101), bit 2 reads as True and bit 1 as False.
  if (Target.Bit >= 0) return ((static_cast<std::uint64_t>(std::get<std::int64_t>(value)) >> Target.Bit) & 1u) != 0;
  return value;
}

// Font, Color and ShowHint follow the parent while ParentFont (and so on) is
// True, and a form's client size follows its Width and Height: then the value
// is not the component's own.
bool IsOwnValue(TComponent& Component, const std::string& Path) {
  const std::string top = TopName(Path);
  if ((top == "ClientWidth" || top == "ClientHeight") && dynamic_cast<TForm*>(&Component)) return false;
  // For "Font.Size" the flag looked for is ParentFont, so it governs the nested properties as well
  // as Font itself. A property without such a Bool flag counts as the component's own.
  const TPropInfo* parentFlag = FindProperty(Component.ClassName(), "Parent" + top);
  if (parentFlag && parentFlag->Kind == TPropKind::Bool) return !std::get<bool>(parentFlag->Get(Component));
  return true;
}

// Links, handlers and texts can be empty; numbers, booleans and the rest count as stated whatever
// they hold.
bool HasValue(const TPropValue& Value) {
  if (auto* link = std::get_if<TComponent*>(&Value)) return *link != nullptr;
  if (auto* event = std::get_if<TMethodValue>(&Value)) return !event->Handler.empty();
  if (auto* text = std::get_if<std::string>(&Value)) return !text->empty();
  return true;
}

// The declaration of Name in every selected class, of the same kind and shape.
bool AllShare(const std::vector<TComponent*>& Selection, const TPropInfo& First) {
  for (TComponent* c : Selection) {
    const TPropInfo* p = FindProperty(c->ClassName(), First.Name);
    // The member names must match too: a row shows and sets a value by its number or bit, which
    // would mean something else in a class with other members.
    if (!p || p->Kind != First.Kind || p->EnumNames != First.EnumNames || p->ObjectClass != First.ObjectClass)
      return false;
    if (First.Kind == TPropKind::Event && *p->EventType != *First.EventType) return false;
  }
  return true;
}

// Serves one Build, which moves the rows out. It keeps a reference to the selection, so the
// caller's list must outlive it.
class TRowBuilder {
public:
  TRowBuilder(TDesignPage& Page, const std::vector<TComponent*>& Selection, TInitialValues& Initial)
      : FPage(Page), FSelection(Selection), FInitial(Initial) {}

  std::vector<TPropertyRow> Build() {
    if (FSelection.empty()) return {};
    // The name gets a row for a single component only, as names on a page are unique and several
    // components cannot share one.
    if (FSelection.size() == 1) {
      TPropertyRow name;
      name.Path = name.Caption = NameRowPath;
      name.Value = FSelection.front()->Name();
      name.Text = FSelection.front()->Name();
      FRows.push_back(std::move(name));
    }
    // The first component's class sets the order of the rows; the other classes can only take rows
    // away.
    for (const TPropInfo* p : AllProperties(FSelection.front()->ClassName()))
      if (AllShare(FSelection, *p)) Add(*p, p->Name, 0, -1);
    return std::move(FRows);
  }

private:
  // Adds the row and then, by calling itself, the rows nested under it, so a parent stands
  // directly before its children. Bit is -1 except for a set member, which shares the Info of its
  // set.
  void Add(const TPropInfo& Info, const std::string& Path, int Depth, int Bit) {
    TPropertyRow row;
    row.Path = Path;
    row.Caption = Path.substr(Path.rfind('.') + 1);
    row.Depth = Depth;
    row.Info = &Info;
    row.Bit = Bit;
    // SetPropertyValue refuses pictures, so the grid must not offer to edit them.
    row.ReadOnly = Info.Kind == TPropKind::Picture;
    bool first = true;
    for (TComponent* c : FSelection) {
      std::optional<TPropValue> value = PropertyValue(FPage, *c, Path);
      // A component where the path leads nowhere, such as through a null nested object, has no say
      // in whether the values agree.
      if (!value) continue;
      if (first)
        row.Value = *value;
      else if (!SamePropValue(row.Value, *value))
        row.Agreed = false;
      first = false;
      // One component that differs is enough, so the comparison is skipped for the rest.
      if (!row.Differs && DiffersFromInitial(FPage, FInitial, *c, Path)) row.Differs = true;
    }
    if (!row.Agreed)
      row.Value = std::monostate{};
    else if (Bit >= 0)
      row.Text = std::get<bool>(row.Value) ? "True" : "False";
    else
      row.Text = ValueText(Info, row.Value);
    FRows.push_back(std::move(row));
    // A member row carries the Info of its set, so without this return it would list the members
    // again under itself without end.
    if (Bit >= 0) return;
    if (Info.Kind == TPropKind::Object)
      for (const TPropInfo* nested : AllProperties(Info.ObjectClass))
        Add(*nested, Path + "." + nested->Name, Depth + 1, -1);
    // The mask has 64 bits, so a member beyond the 64th gets no row.
    if (Info.Kind == TPropKind::Set)
      for (std::size_t i = 0; i < Info.EnumNames.size() && i < 64; ++i)
        Add(Info, Path + "." + Info.EnumNames[i], Depth + 1, static_cast<int>(i));
  }

  TDesignPage& FPage;
  const std::vector<TComponent*>& FSelection;
  TInitialValues& FInitial;
  std::vector<TPropertyRow> FRows;
};

}  // namespace

// An owner apart from the page, so the instances made for comparison do not join the page's
// components.
TInitialValues::TInitialValues() : FOwner(new TComponent(nullptr)) {}

TInitialValues::~TInitialValues() { delete FOwner; }

TComponent* TInitialValues::Fresh(const std::string& ClassName) {
  auto it = FFresh.find(ClassName);
  if (it != FFresh.end()) return it->second;
  // A null result is kept as well, so a class that cannot be created is tried once and
  // InitialValue then reports no value for it.
  return FFresh[ClassName] = CreateFreshInstance(ClassName, FOwner);
}

std::vector<TPropertyRow> PropertyRows(TDesignPage& Page, const std::vector<TComponent*>& Selection,
                                       TInitialValues& Initial) {
  return TRowBuilder(Page, Selection, Initial).Build();
}

std::string ColorText(std::int64_t Color) {
  for (const TColorName& named : ColorNames)
    if (named.Value == static_cast<TColor>(Color)) return named.Name;
  // Room for "0x", eight digits and the closing zero. The cast to 32 bits keeps a negative colour
  // at eight digits: -1 would print as 0xFFFFFFFF.
  char text[16];
  std::snprintf(text, sizeof text, "0x%08" PRIX32, static_cast<std::uint32_t>(Color));
  return text;
}

// Value must hold the type that belongs to Info.Kind, or std::get throws. The True or False of a
// set member therefore does not go through here, although its row has the set's Info.
std::string ValueText(const TPropInfo& Info, const TPropValue& Value) {
  switch (Info.Kind) {
    case TPropKind::Bool: return std::get<bool>(Value) ? "True" : "False";
    case TPropKind::Int: return std::to_string(std::get<std::int64_t>(Value));
    case TPropKind::Color: return ColorText(std::get<std::int64_t>(Value));
    case TPropKind::Float: {
      char text[32];
      // %g keeps six significant digits, so 0.25 stays "0.25" but 1234567 shows as "1.23457e+06".
      std::snprintf(text, sizeof text, "%g", std::get<double>(Value));
      return text;
    }
    case TPropKind::String:
    case TPropKind::Picture: return std::get<std::string>(Value);
    case TPropKind::Enum: {
      const std::int64_t i = std::get<std::int64_t>(Value);
      // A number outside the names is shown as the number, so an odd value stays visible.
      if (i >= 0 && i < static_cast<std::int64_t>(Info.EnumNames.size()))
        return Info.EnumNames[static_cast<std::size_t>(i)];
      return std::to_string(i);
    }
    case TPropKind::Set: {
      const auto mask = static_cast<std::uint64_t>(std::get<std::int64_t>(Value));
      // The opening bracket makes the length 1, so a longer text means a member is already there
      // and a comma is due. A mask of 5 over members A, B and C gives "[A, C]", an empty one "[]".
      std::string text = "[";
      for (std::size_t i = 0; i < Info.EnumNames.size() && i < 64; ++i)
        if (mask & (std::uint64_t{1} << i)) text += (text.size() > 1 ? ", " : "") + Info.EnumNames[i];
      return text + "]";
    }
    case TPropKind::Strings: {
      std::string text;
      for (const std::string& line : std::get<std::vector<std::string>>(Value))
        text += (text.empty() ? "" : " \xc2\xb6 ") + line;
      return text;
    }
    case TPropKind::Component: {
      TComponent* link = std::get<TComponent*>(Value);
      return link ? link->Name() : std::string();
    }
    case TPropKind::Event: return std::get<TMethodValue>(Value).Handler;
    case TPropKind::Object: return "(" + Info.ObjectClass + ")";
  }
  return {};
}

std::optional<TPropValue> PropertyValue(TDesignPage& Page, TComponent& Component, const std::string& Path) {
  // The name is not looked up as a published property, so it is answered before Resolve.
  if (Path == NameRowPath) return Component.Name();
  std::optional<TPropertyTarget> target = Resolve(Component, Component.ClassName(), Path);
  if (!target) return std::nullopt;
  // The page is asked by the event's declared name, not by the path.
  const std::string handler =
      target->Info->Kind == TPropKind::Event ? Page.HandlerOf(Component, target->Info->Name) : std::string();
  return ReadTarget(*target, handler);
}

// Follows the same path in the fresh instance. The result is nullopt when the class cannot be
// created or the path leads nowhere in the new object.
std::optional<TPropValue> InitialValue(TInitialValues& Initial, TComponent& Component, const std::string& Path) {
  TComponent* fresh = Initial.Fresh(Component.ClassName());
  if (!fresh) return std::nullopt;
  std::optional<TPropertyTarget> target = Resolve(*fresh, fresh->ClassName(), Path);
  if (!target) return std::nullopt;
  std::string handler;
  // A fresh instance is not on the page, so its handler is read from the object.
  if (target->Info->Kind == TPropKind::Event)
    handler = std::get<TMethodValue>(target->Info->Get(*target->Object)).Handler;
  return ReadTarget(*target, handler);
}

// The name and values taken over from the parent never count as changed. A nested object counts as
// soon as one of its properties does, and each of those is checked again with its full path.
bool DiffersFromInitial(TDesignPage& Page, TInitialValues& Initial, TComponent& Component, const std::string& Path) {
  if (Path == NameRowPath || !IsOwnValue(Component, Path)) return false;
  std::optional<TPropertyTarget> target = Resolve(Component, Component.ClassName(), Path);
  if (!target) return false;
  if (target->Info->Kind == TPropKind::Object) {
    for (const TPropInfo* nested : AllProperties(target->Info->ObjectClass))
      if (DiffersFromInitial(Page, Initial, Component, Path + "." + nested->Name)) return true;
    return false;
  }
  // Resolve has just found this path, so value is set; only initial may be missing.
  const std::optional<TPropValue> value = PropertyValue(Page, Component, Path);
  const std::optional<TPropValue> initial = InitialValue(Initial, Component, Path);
  // Without a fresh instance to compare with, every value the page would
  // have to state counts as changed.
  if (!initial) return HasValue(*value);
  return !SamePropValue(*value, *initial);
}

// The root is tested separately because the loop covers only the components it owns. A property
// without an Accepts test has no candidates.
std::vector<TComponent*> LinkCandidates(TComponent& Root, const TPropInfo& Info) {
  std::vector<TComponent*> candidates;
  if (!Info.Accepts) return candidates;
  if (Info.Accepts(Root)) candidates.push_back(&Root);
  for (int i = 0; i < Root.ComponentCount(); ++i) {
    TComponent* c = Root.Components(i);
    // Links are written by name: an unnamed component cannot be named.
    if (!c->Name().empty() && Info.Accepts(*c)) candidates.push_back(c);
  }
  return candidates;
}

// Each check comes before the call that changes anything, so a refused value leaves the component
// as it was. Value must hold the type of the property's kind, a bool for a set member.
void SetPropertyValue(TDesignPage& Page, TComponent& Component, const std::string& Path, const TPropValue& Value) {
  std::optional<TPropertyTarget> target = Resolve(Component, Component.ClassName(), Path);
  if (!target)
    throw EComponentError(WithValues(Translate("TDesignDocument", "%1 has no property %2"), {Component.Name(), Path}));
  const TPropInfo& info = *target->Info;
  const std::string where = Component.Name() + "." + Path;
  if (target->Bit >= 0) {
    // A member is changed by reading the whole mask and writing it back, so the other members keep
    // their state: from 5, switching bit 1 on writes 7 and switching bit 0 off writes 4.
    auto mask = static_cast<std::uint64_t>(std::get<std::int64_t>(info.Get(*target->Object)));
    const std::uint64_t bit = std::uint64_t{1} << target->Bit;
    mask = std::get<bool>(Value) ? (mask | bit) : (mask & ~bit);
    info.Set(*target->Object, static_cast<std::int64_t>(mask));
    return;
  }
  switch (info.Kind) {
    case TPropKind::Int: {
      const std::int64_t n = std::get<std::int64_t>(Value);
      if (!info.Range.Contains(n))
        throw EComponentError(WithValues(Translate("TDesignDocument", "%1 must lie between %2 and %3"),
                                         {where, std::to_string(info.Range.Min), std::to_string(info.Range.Max)}));
      break;
    }
    case TPropKind::Enum: {
      const std::int64_t n = std::get<std::int64_t>(Value);
      if (n < 0 || n >= static_cast<std::int64_t>(info.EnumNames.size()))
        throw EComponentError(WithValues(Translate("TDesignDocument", "%1: no such value"), {where}));
      break;
    }
    case TPropKind::Component: {
      TComponent* link = std::get<TComponent*>(Value);
      // A null link clears the property and passes; any other link needs an Accepts test that
      // agrees.
      if (link && !(info.Accepts && info.Accepts(*link)))
        throw EComponentError(WithValues(Translate("TDesignDocument", "%1 cannot name %2, a %3"),
                                         {where, link->Name(), link->ClassName()}));
      break;
    }
    // Handlers are recorded by the page, so the common Set at the end is skipped.
    case TPropKind::Event: Page.SetHandler(Component, info.Name, std::get<TMethodValue>(Value).Handler); return;
    case TPropKind::Object:
    case TPropKind::Picture:
      throw EComponentError(WithValues(Translate("TDesignDocument", "%1 is not set from the property grid"), {where}));
    default: break;
  }
  info.Set(*target->Object, Value);
}

// Writes the initial value through SetPropertyValue, so the same checks apply. A nested object is
// reset property by property, its pictures left out because setting one throws.
void ResetPropertyValue(TDesignPage& Page, TInitialValues& Initial, TComponent& Component, const std::string& Path) {
  std::optional<TPropertyTarget> target = Resolve(Component, Component.ClassName(), Path);
  if (!target)
    throw EComponentError(WithValues(Translate("TDesignDocument", "%1 has no property %2"), {Component.Name(), Path}));
  if (target->Info->Kind == TPropKind::Object) {
    for (const TPropInfo* nested : AllProperties(target->Info->ObjectClass))
      if (nested->Kind != TPropKind::Picture) ResetPropertyValue(Page, Initial, Component, Path + "." + nested->Name);
    return;
  }
  std::optional<TPropValue> initial = InitialValue(Initial, Component, Path);
  if (!initial)
    throw EComponentError(
        WithValues(Translate("TDesignDocument", "a %1 has no initial value for %2"), {Component.ClassName(), Path}));
  if (target->Info->Kind == TPropKind::Component) {
    // A fresh instance links nothing on the page.
    SetPropertyValue(Page, Component, Path, static_cast<TComponent*>(nullptr));
    return;
  }
  SetPropertyValue(Page, Component, Path, *initial);
}

// Checks the new name against the whole page before setting it.
void RenameComponent(TComponent& Root, TComponent& Component, const std::string& NewName) {
  if (NewName.empty()) throw EComponentError(Translate("TDesignDocument", "A component on the page needs a name"));
  const TComponent* other = Root.FindComponent(NewName);
  // The root's own name is compared separately, as the lookup goes through the components under
  // it.
  const bool takenByRoot = &Component != &Root && SameName(Root.Name(), NewName);
  // Finding the component itself is no clash, so a name may be changed in case alone.
  if ((other && other != &Component) || takenByRoot)
    throw EComponentError(WithValues(
        Translate("TDesignDocument", "The page already has a component named %1; names must be unique"), {NewName}));
  Component.SetName(NewName);
}

namespace {
// The shared check before a translation is changed: the property must be published by the class
// and marked Shown, and the language must be a valid tag. Path is taken as one property name,
// without walking dots.
const TPropInfo& ShownTextProperty(const TComponent& Component, const std::string& Path, const std::string& Language) {
  const TPropInfo* info = FindProperty(Component.ClassName(), Path);
  if (!info || !info->Shown)
    throw EComponentError(
        WithValues(Translate("TDesignDocument", "%1 is no shown text"), {Component.Name() + "." + Path}));
  if (!IsPageLanguageTag(Language))
    throw EComponentError(WithValues(Translate("TDesignDocument", "\"%1\" is no language tag"), {Language}));
  return *info;
}
}  // namespace

std::optional<TPropValue> PropertyTranslation(const TComponent& Component, const std::string& Path,
                                              const std::string& Language) {
  const TTextValue* text = Component.PageTexts().Translation(Path, Language);
  // No translation at all is nullopt, which callers can tell from a translation that is empty
  // text.
  if (!text) return std::nullopt;
  if (const auto* line = std::get_if<std::string>(text)) return TPropValue(*line);
  return TPropValue(std::get<std::vector<std::string>>(*text));
}

void SetPropertyTranslation(TComponent& Component, const std::string& Path, const std::string& Language,
                            const TPropValue& Value) {
  const TPropInfo& info = ShownTextProperty(Component, Path, Language);
  // A String property takes one text; any other shown property is taken to hold a list of lines,
  // and std::get throws if Value does not match.
  if (info.Kind == TPropKind::String)
    Component.PageTexts().SetTranslation(Path, Language, std::get<std::string>(Value));
  else
    Component.PageTexts().SetTranslation(Path, Language, std::get<std::vector<std::string>>(Value));
}

void RemovePropertyTranslation(TComponent& Component, const std::string& Path, const std::string& Language) {
  // Called for its checks alone; the declaration it returns is not needed here.
  ShownTextProperty(Component, Path, Language);
  Component.PageTexts().RemoveTranslation(Path, Language);
}

bool IsTranslatableRow(const TPropertyRow& Row) { return Row.Info && Row.Info->Shown && Row.Depth == 0; }

// Works on the rows in place. Rows that are not translatable stay untouched, and an empty Language
// leaves them all in the page's own text.
void ShowRowsInLanguage(std::vector<TPropertyRow>& Rows, const std::vector<TComponent*>& Selection,
                        const std::string& Language) {
  if (Language.empty() || Selection.empty()) return;
  for (TPropertyRow& row : Rows) {
    if (!IsTranslatableRow(row)) continue;
    // The first component's translation is the measure for the others.
    std::optional<TPropValue> shared = PropertyTranslation(*Selection.front(), row.Path, Language);
    bool agreed = true;
    for (TComponent* c : Selection) {
      const std::optional<TPropValue> text = PropertyTranslation(*c, row.Path, Language);
      // One component without a translation marks the whole row, which then keeps the text it was
      // built with, even if the others have theirs.
      if (!text) row.Untranslated = true;
      if (!text || !shared || !SamePropValue(*text, *shared)) agreed = false;
    }
    if (row.Untranslated) continue;  // the page's own text, as read
    row.Agreed = agreed;
    // When all have a translation but the texts differ, the row shows blank, as PropertyRows does
    // for values that disagree.
    row.Value = agreed ? *shared : TPropValue();
    row.Text = agreed ? ValueText(*row.Info, *shared) : std::string();
  }
}

std::vector<std::string> OfferedLanguages(const TComponent& Root) {
  // The list starts with one entry, so it is never empty even for a page without translations.
  std::vector<std::string> languages{"de"};
  auto add = [&](const TComponent& C) {
    for (const std::string& language : C.PageTexts().Languages()) languages.push_back(language);
  };
  add(Root);
  for (int i = 0; i < Root.ComponentCount(); ++i) add(*Root.Components(i));
  for (const std::string& wanted : PageLanguages()) {
    // A locale name ("de_AT.UTF-8") as a tag; one that is none is left out.
    const std::string tag = NormalLanguageTag(wanted.substr(0, wanted.find_first_of(".@")));
    if (IsPageLanguageTag(tag)) languages.push_back(tag);
  }
  std::sort(languages.begin(), languages.end());
  // unique drops only equal neighbours, so the sort has to come first.
  languages.erase(std::unique(languages.begin(), languages.end()), languages.end());
  return languages;
}
