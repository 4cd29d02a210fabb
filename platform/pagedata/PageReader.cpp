#include "platform/pagedata/PageReader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <map>
#include <new>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/controls/Menus.h"
#include "platform/controls/TControl.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TWinControl.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Resources.h"
#include "platform/core/Translate.h"
#include "platform/graphics/TPicture.h"
#include "platform/pagedata/PageLanguages.h"
#include "platform/pagedata/PageMessages.h"
#include "platform/pagedata/ParseMessages.h"
#include "platform/pagedata/Published.h"

// The page file: a component tree in JSON.
//
// One JSON object per component, the root (the form the page is read into)
// outermost:
//   {"class": "TMainForm", "name": "MainForm", "properties": {...},
//    "children": [{"class": ..., "name": ..., "properties": ..., "children": ...}, ...]}
// Every component the reader creates is owned by the root. A component is
// nested under its structural parent: a control under the windowed control
// that becomes its Parent, a menu item under its menu or item, a non-visual
// component (menu, supporter) under the root. Children are listed in page
// order: creation order, which is also the order of the parent's child list.
// "name", "properties" and "children" may be left out.
//
// "properties" holds only the values that differ from a fresh instance:
//   Bool, Int, Float, String  JSON values (text is UTF-8)
//   Color      a colour name ("clRed", "clBtnFace") or a number (0x00BBGGRR)
//   Enum       its identifier ("otRight")
//   Set        an array of identifiers (["akLeft", "akTop"])
//   Strings    an array of strings (Lines, Items)
//   Component  the name of a component of the page (or the root's own name)
//   Event      the name of a published handler of the root
//   Object     a nested object of the object's own properties (Font, Constraints)
//   Picture    the name of an embedded resource (or of a file beside the
//              page); the pictures of a page take at most kPagePicturePixels
//              decoded pixels together
// A shown text (Caption, Title, Lines ...) may also be given per language,
// after its name an "@" and a language tag: "Lines@de": [...]. At run time
// the reader shows the text of PageLanguages() (de_AT falls back to de, then
// to the page's own text) and keeps the page's own beside it
// (TComponent::PageTexts), for comparisons, names and writing.
// The reader applies a class' properties in declaration order, whatever the
// key order in the file, so a setter can rely on the ones declared before it.

namespace {

using Json = nlohmann::ordered_json;

std::string Describe(const Json& V) {
  switch (V.type()) {
    case Json::value_t::null: return Translate("TPageReader", "null");
    case Json::value_t::boolean: return Translate("TPageReader", "a boolean");
    case Json::value_t::string:
      return WithValues(Translate("TPageReader", "the string %1"), {QuotedInMessage(V.get<std::string>())});
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return WithValues(Translate("TPageReader", "the integer %1"), {V.dump()});
    case Json::value_t::number_float: return WithValues(Translate("TPageReader", "the number %1"), {V.dump()});
    case Json::value_t::array: return Translate("TPageReader", "an array");
    case Json::value_t::object: return Translate("TPageReader", "an object");
    default: return Translate("TPageReader", "a value of another kind");
  }
}

std::string JoinNames(const std::vector<std::string>& Names) {
  std::string s;
  for (const auto& n : Names) s += (s.empty() ? "" : ", ") + n;
  return s;
}

// "an integer", or the range a property allows when it is narrower than any
// integer a page can hold.
std::string RangeText(const TIntRange& Range) {
  if (Range.Min == std::numeric_limits<std::int64_t>::min() && Range.Max == std::numeric_limits<std::int64_t>::max())
    return Translate("TPageReader", "an integer");
  return WithValues(Translate("TPageReader", "an integer from %1 to %2"),
                    {std::to_string(Range.Min), std::to_string(Range.Max)});
}

[[noreturn]] void WrongType(const std::string& Where, const std::string& Expected, const Json& Found) {
  FailPage(Where, WithValues(Translate("TPageReader", "expected %1, found %2"), {Expected, Describe(Found)}));
}

// Line (1-based) of the byte the JSON parser stopped at (1-based index).
std::size_t LineOfByte(const std::string& Text, std::size_t Byte) {
  std::size_t end = std::min(Text.size(), Byte > 0 ? Byte - 1 : 0);
  return 1 + static_cast<std::size_t>(std::count(Text.begin(), Text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// The parser's own explanation without its id and position prefix.
std::string ParseProblem(const std::string& What) {
  std::string s = What;
  auto bracket = s.find("] ");
  if (bracket != std::string::npos) s = s.substr(bracket + 2);
  auto colon = s.find(": ");
  if (s.rfind("parse error", 0) == 0 && colon != std::string::npos) s = s.substr(colon + 2);
  return s;
}

// The published handlers and fields of a class and its ancestors.
template <class Map> Map CollectFromChain(std::string_view ClassName, Map TClassInfo::*Member) {
  Map all;
  for (const TClassInfo* info = FindClassInfo(ClassName); info; info = FindClassInfo(info->Parent)) {
    for (const auto& [name, fn] : info->*Member) all.emplace(name, fn);  // derived first wins
    if (info->Parent.empty()) break;
  }
  return all;
}

// The pictures built into the program, copied out of the executable for one
// page read (the picture keeps what it needs of them).
class TEmbeddedPictures : public TPagePictures {
public:
  const std::vector<unsigned char>& Find(const std::string& Name) override {
    const TResourceBytes* data = FindResource(Name);
    if (!data)
      throw EPageError(WithValues(Translate("TPageReader", "no embedded resource %1"), {QuotedInMessage(Name)}));
    return FCopies[Name] = std::vector<unsigned char>(data->begin(), data->end());
  }

private:
  std::map<std::string, std::vector<unsigned char>> FCopies;
};

class TPageReader {
public:
  TPageReader(TComponent& Root, TPagePictures& Pictures, bool Designing)
      : FRoot(Root), FPictureSource(Pictures), FDesigning(Designing) {}

  void Read(const std::string& Text) {
    Json page;
    try {
      page = Json::parse(Text);
    } catch (const Json::parse_error& e) {
      throw EPageError(WithValues(Translate("TPageReader", "Page error at line %1: %2"),
                                  {std::to_string(LineOfByte(Text, e.byte)),
                                   ShownInMessage(ParseProblemText(ParseProblem(e.what())), kMessageProblemBytes)}));
    } catch (const Json::exception& e) {
      // Not a syntax error, yet no page either: a number too large for any value.
      throw EPageError(WithValues(Translate("TPageReader", "Page error: %1"),
                                  {ShownInMessage(ParseProblemText(ParseProblem(e.what())), kMessageProblemBytes)}));
    } catch (const std::bad_alloc& e) {
      throw EPageError(WithValues(Translate("TPageReader", "Page error: %1"), {ProblemOf(e)}));
    }
    FOldRootName = FRoot.Name();
    try {
      ReadRoot(page);
      ResolveFields();
      ResolveDeferred();
      WaitForPictures();
      FRoot.Loaded();
      for (TComponent* c : FCreated) c->Loaded();
    } catch (const EPageError&) {
      Rollback();
      throw;
    } catch (const std::exception& e) {
      Rollback();
      throw EPageError(
          WithValues(Translate("TPageReader", "Page error: %1"), {ShownInMessage(ProblemOf(e), kMessageProblemBytes)}));
    }
    // The form's own code runs at run time only.
    if (FDesigning) return;
    if (auto* form = dynamic_cast<TForm*>(&FRoot)) form->DoCreate();
  }

private:
  struct TDeferred {
    TObject* Target;
    bool OnRoot;  // the target is the root or one of its nested objects
    const TPropInfo* Prop;
    Json Value;
    std::string Where;
    TPropValue Previous;
    bool Applied = false;
  };

  void CheckKeys(const Json& Node, const std::string& Where) {
    if (!Node.is_object()) WrongType(Where, Translate("TPageReader", "a component object"), Node);
    for (const auto& item : Node.items()) {
      const std::string& k = item.key();
      if (k != "class" && k != "name" && k != "properties" && k != "children")
        FailPage(Where, WithValues(Translate("TPageReader",
                                             "unknown key %1 (a component has class, name, properties, children)"),
                                   {QuotedInMessage(k)}));
    }
    if (!Node.contains("class")) FailPage(Where, Translate("TPageReader", "missing \"class\""));
    if (!Node["class"].is_string())
      WrongType(Where + ".class", Translate("TPageReader", "a class name"), Node["class"]);
    if (Node.contains("name") && !Node["name"].is_string())
      WrongType(Where + ".name", Translate("TPageReader", "a component name"), Node["name"]);
  }

  static std::string NodeLabel(const Json& Node, const std::string& Fallback) {
    if (Node.is_object() && Node.contains("name") && Node["name"].is_string() &&
        !Node["name"].get<std::string>().empty())
      return ShownInMessage(Node["name"].get<std::string>(), kMessageQuoteBytes);
    if (Node.is_object() && Node.contains("class") && Node["class"].is_string())
      return WithValues(Translate("TPageReader", "<unnamed %1>"),
                        {ShownInMessage(Node["class"].get<std::string>(), kMessageQuoteBytes)});
    return Fallback;
  }

  void ReadRoot(const Json& Node) {
    std::string where = NodeLabel(Node, Translate("TPageReader", "page"));
    CheckKeys(Node, where);
    std::string cls = Node["class"].get<std::string>();
    if (!FindClassInfo(cls))
      FailPage(where, WithValues(Translate("TPageReader", "unknown class %1"), {QuotedInMessage(cls)}));
    FPageClass = cls;
    if (FDesigning) {
      // The root stands in for the page's class (which may build itself from
      // a page of its own): the class must be the root's or derive from it;
      // the root takes the properties of its own class and keeps the names
      // of the page class's handlers; no field of the page class is filled.
      if (!InheritsByRegistry(cls, FRoot.ClassName()))
        FailPage(where, WithValues(Translate("TPageReader", "the page describes a %1, which a %2 cannot stand in for"),
                                   {cls, FRoot.ClassName()}));
      FRoot.SetDesigning(true);
      FMethods = CollectFromChain(cls, &TClassInfo::Methods);
      cls = FRoot.ClassName();
    } else {
      if (!FRoot.InheritsFrom(cls))
        FailPage(where, WithValues(Translate("TPageReader", "the page describes a %1, which a %2 is not"),
                                   {cls, FRoot.ClassName()}));
      FMethods = CollectFromChain(FRoot.ClassName(), &TClassInfo::Methods);
      FFields = CollectFromChain(FRoot.ClassName(), &TClassInfo::Fields);
    }
    FRoot.SetLoadingState();
    if (Node.contains("name")) SetName(FRoot, Node["name"].get<std::string>(), where);
    if (Node.contains("properties")) ApplyProperties(FRoot, cls, Node["properties"], where, true);
    if (Node.contains("children")) ReadChildren(FRoot, Node["children"], where, 1);
  }

  // Each level of nesting is a level of recursion here and in the toolkit's
  // window tree: a page nests no deeper than any real one needs.
  static constexpr int MaxNesting = 100;

  void ReadChildren(TComponent& Parent, const Json& Children, const std::string& ParentWhere, int Depth) {
    if (!Children.is_array())
      WrongType(ParentWhere + ".children", Translate("TPageReader", "an array of components"), Children);
    if (Depth > MaxNesting && !Children.empty())
      FailPage(ParentWhere, WithValues(Translate("TPageReader", "components nested deeper than %1 levels"),
                                       {std::to_string(MaxNesting)}));
    for (const Json& node : Children) {
      std::string where = NodeLabel(node, ParentWhere + ".children");
      CheckKeys(node, where);
      std::string cls = node["class"].get<std::string>();
      const TClassInfo* info = FindClassInfo(cls);
      if (!info) FailPage(where, WithValues(Translate("TPageReader", "unknown class %1"), {QuotedInMessage(cls)}));
      if (!info->Create)
        FailPage(where, WithValues(Translate("TPageReader", "class %1 cannot be created by a page"), {cls}));
      TComponent* c = nullptr;
      try {
        c = info->Create(&FRoot);
      } catch (const std::exception& e) {
        FailPage(where, WithValues(Translate("TPageReader", "creating a %1 failed: %2"), {cls, ProblemOf(e)}));
      }
      FCreated.push_back(c);
      c->SetLoadingState();
      if (node.contains("name")) SetName(*c, node["name"].get<std::string>(), where);
      Place(*c, Parent, where);
      if (node.contains("properties")) ApplyProperties(*c, cls, node["properties"], where, false);
      if (node.contains("children")) ReadChildren(*c, node["children"], where, Depth + 1);
    }
  }

  static void SetName(TComponent& C, const std::string& Name, const std::string& Where) {
    // Refused here rather than by the component, whose message would carry the
    // name whole (cut at a NUL, however long it is).
    if (!Name.empty() && !TComponent::IsValidIdent(Name))
      FailPage(Where, WithValues(Translate("TPageReader", "'%1' is not a valid component name"),
                                 {ShownInMessage(Name, kMessageQuoteBytes)}));
    try {
      C.SetName(Name);
    } catch (const std::exception& e) {
      FailPage(Where, ProblemOf(e));
    }
  }

  // Puts a new component under its structural parent.
  void Place(TComponent& C, TComponent& Parent, const std::string& Where) {
    auto refuse = [&] {
      FailPage(Where, WithValues(Translate("TPageReader", "a %1 cannot be placed under the %2 %3"),
                                 {C.ClassName(), Parent.ClassName(), ComponentLabel(Parent)}));
    };
    try {
      if (auto* item = dynamic_cast<TMenuItem*>(&C)) {
        if (auto* menu = dynamic_cast<TMenu*>(&Parent))
          menu->Items()->Add(item);
        else if (auto* parentItem = dynamic_cast<TMenuItem*>(&Parent))
          parentItem->Add(item);
        else
          refuse();
      } else if (auto* control = dynamic_cast<TControl*>(&C)) {
        auto* host = dynamic_cast<TWinControl*>(&Parent);
        if (!host) refuse();
        control->SetParent(host);
      } else if (&Parent != &FRoot) {
        refuse();
      }
    } catch (const EPageError&) {
      throw;
    } catch (const std::exception& e) {
      FailPage(Where, ProblemOf(e));
    }
  }

  // A translated text: the property's name, "@" and a language tag ("Lines@de").
  struct TTranslatedKey {
    const TPropInfo* Prop;
    std::string Language;
    const Json* Value;
    std::string Where;
  };

  void ApplyProperties(TObject& Target, const std::string& ClassName, const Json& Props, const std::string& Where,
                       bool OnRoot) {
    if (!Props.is_object())
      WrongType(Where + ".properties", Translate("TPageReader", "an object of properties"), Props);
    std::vector<const TPropInfo*> all = AllProperties(ClassName);
    std::vector<TTranslatedKey> translated;
    for (const auto& item : Props.items()) {
      const std::string& key = item.key();
      const std::size_t at = key.find('@');
      const std::string name = key.substr(0, at);
      const std::string where = Where + "." + ShownInMessage(key, kMessageQuoteBytes);
      auto found = std::find_if(all.begin(), all.end(), [&](const TPropInfo* p) { return p->Name == name; });
      if (found == all.end())
        FailPage(where,
                 WithValues(Translate("TPageReader", "%1 has no property %2"), {ClassName, QuotedInMessage(name)}));
      if (at != std::string::npos)
        translated.push_back(CheckTranslatedKey(Target, **found, key.substr(at + 1), item.value(), where, translated));
    }
    for (const TPropInfo* p : all) {
      auto it = Props.find(p->Name);
      if (it != Props.end()) ApplyProperty(Target, *p, *it, Where + "." + p->Name, OnRoot);
      ApplyTranslations(Target, *p, translated);
    }
  }

  static TTranslatedKey CheckTranslatedKey(TObject& Target, const TPropInfo& P, const std::string& Language,
                                           const Json& Value, const std::string& Where,
                                           const std::vector<TTranslatedKey>& Before) {
    if (!P.Shown || !dynamic_cast<TComponent*>(&Target))
      FailPage(Where, WithValues(Translate("TPageReader", "%1 is no shown text, so it has no translations"), {P.Name}));
    if (!IsPageLanguageTag(Language))
      FailPage(Where, WithValues(Translate("TPageReader",
                                           "%1 is no language tag (a language of 2 or 3 lowercase letters, then - "
                                           "or _ and a region of 2 capital letters or 3 digits: de, de-AT, es_419)"),
                                 {QuotedInMessage(Language)}));
    for (const TTranslatedKey& k : Before)
      if (k.Prop == &P && NormalLanguageTag(k.Language) == NormalLanguageTag(Language))
        FailPage(Where, WithValues(Translate("TPageReader", "%1 is given twice in the language %2"),
                                   {P.Name, NormalLanguageTag(Language)}));
    return {&P, Language, &Value, Where};
  }

  // Kept with the component; at run time the chosen language's text is shown,
  // and the page's own is recorded first, so the setter can tell them apart.
  void ApplyTranslations(TObject& Target, const TPropInfo& P, const std::vector<TTranslatedKey>& Translated) {
    std::vector<std::string> languages;
    for (const TTranslatedKey& k : Translated) {
      if (k.Prop != &P) continue;
      TTextValue text;
      if (P.Kind == TPropKind::String)
        text = std::get<std::string>(TextOf(P, *k.Value, k.Where));
      else
        text = std::get<std::vector<std::string>>(TextOf(P, *k.Value, k.Where));
      if (P.ItemsByIndex) CheckItemCount(Target, P, std::get<std::vector<std::string>>(text), k.Where);
      static_cast<TComponent&>(Target).PageTexts().SetTranslation(P.Name, k.Language, std::move(text));
      languages.push_back(k.Language);
    }
    if (languages.empty() || FDesigning) return;
    const std::string chosen = ChooseLanguage(PageLanguages(), languages);
    if (chosen.empty()) return;
    auto& component = static_cast<TComponent&>(Target);
    const TPropValue own = P.Get(component);
    if (P.Kind == TPropKind::String)
      component.PageTexts().SetOwn(P.Name, std::get<std::string>(own));
    else
      component.PageTexts().SetOwn(P.Name, std::get<std::vector<std::string>>(own));
    const TTextValue& text = *component.PageTexts().Translation(P.Name, chosen);
    try {
      if (const auto* line = std::get_if<std::string>(&text))
        P.Set(component, *line);
      else
        P.Set(component, std::get<std::vector<std::string>>(text));
    } catch (const std::exception& e) {
      FailPage(TranslationWhere(component, P, chosen), ProblemOf(e));
    }
  }

  static void CheckItemCount(TObject& Target, const TPropInfo& P, const std::vector<std::string>& Items,
                             const std::string& Where) {
    const std::size_t own = std::get<std::vector<std::string>>(P.Get(Target)).size();
    if (Items.size() != own)
      FailPage(Where, WithValues(Translate("TPageReader", "expected %1 items, one for each of %2, found %3"),
                                 {std::to_string(own), P.Name, std::to_string(Items.size())}));
  }

  static std::string TranslationWhere(const TComponent& C, const TPropInfo& P, const std::string& Language) {
    return ComponentLabel(C) + "." + P.Name + "@" + Language;
  }

  // A String or Strings property's value.
  static TPropValue TextOf(const TPropInfo& P, const Json& V, const std::string& Where) {
    if (P.Kind == TPropKind::String) {
      if (!V.is_string()) WrongType(Where, Translate("TPageReader", "a string"), V);
      return V.get<std::string>();
    }
    if (!V.is_array()) WrongType(Where, Translate("TPageReader", "an array of strings"), V);
    std::vector<std::string> lines;
    for (const Json& e : V) {
      if (!e.is_string()) WrongType(Where, Translate("TPageReader", "an array of strings"), V);
      lines.push_back(e.get<std::string>());
    }
    return lines;
  }

  static std::int64_t IntegerOf(const Json& V, const std::string& Where, const std::string& Expected) {
    if (V.is_number_unsigned()) {
      auto u = V.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) WrongType(Where, Expected, V);
      return static_cast<std::int64_t>(u);
    }
    if (V.is_number_integer()) return V.get<std::int64_t>();
    WrongType(Where, Expected, V);
  }

  static std::int64_t EnumOrdinal(const TPropInfo& P, const Json& V, const std::string& Where) {
    std::string expected = WithValues(Translate("TPageReader", "one of %1"), {JoinNames(P.EnumNames)});
    if (!V.is_string()) WrongType(Where, expected, V);
    auto it = std::find(P.EnumNames.begin(), P.EnumNames.end(), V.get<std::string>());
    if (it == P.EnumNames.end()) WrongType(Where, expected, V);
    return it - P.EnumNames.begin();
  }

  void ApplyProperty(TObject& Target, const TPropInfo& P, const Json& V, const std::string& Where, bool OnRoot) {
    TPropValue value;
    switch (P.Kind) {
      case TPropKind::Bool:
        if (!V.is_boolean()) WrongType(Where, Translate("TPageReader", "true or false"), V);
        value = V.get<bool>();
        break;
      case TPropKind::Int: {
        const std::string expected = RangeText(P.Range);
        const std::int64_t n = IntegerOf(V, Where, expected);
        if (!P.Range.Contains(n)) WrongType(Where, expected, V);
        value = n;
        break;
      }
      case TPropKind::Color: {
        if (V.is_string()) {
          std::string n = V.get<std::string>();
          const TColorName* found = nullptr;
          for (const auto& c : ColorNames)
            if (n == c.Name) found = &c;
          if (!found) WrongType(Where, Translate("TPageReader", "a colour name or number"), V);
          value = static_cast<std::int64_t>(found->Value);
        } else {
          std::int64_t n = IntegerOf(V, Where, Translate("TPageReader", "a colour name or number"));
          if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::uint32_t>::max())
            WrongType(Where, Translate("TPageReader", "a colour name or 32-bit number"), V);
          value = static_cast<std::int64_t>(static_cast<TColor>(static_cast<std::uint32_t>(n)));
        }
        break;
      }
      case TPropKind::Float:
        if (!V.is_number()) WrongType(Where, Translate("TPageReader", "a number"), V);
        value = V.get<double>();
        break;
      case TPropKind::String:
      case TPropKind::Strings: value = TextOf(P, V, Where); break;
      case TPropKind::Enum: value = EnumOrdinal(P, V, Where); break;
      case TPropKind::Set: {
        if (!V.is_array())
          WrongType(Where, WithValues(Translate("TPageReader", "an array of %1"), {JoinNames(P.EnumNames)}), V);
        std::int64_t mask = 0;
        for (const Json& e : V) {
          const std::int64_t bit = EnumOrdinal(P, e, Where);
          if (bit >= 63) FailPage(Where, Translate("TPageReader", "a set has at most 63 members"));
          mask |= std::int64_t{1} << bit;
        }
        value = mask;
        break;
      }
      case TPropKind::Component:
        if (!V.is_string() && !V.is_null()) WrongType(Where, Translate("TPageReader", "a component name"), V);
        FDeferred.push_back({&Target, OnRoot, &P, V, Where, {}, false});
        return;
      case TPropKind::Event:
        if (!V.is_string()) WrongType(Where, Translate("TPageReader", "a handler name"), V);
        FDeferred.push_back({&Target, OnRoot, &P, V, Where, {}, false});
        return;
      case TPropKind::Object: {
        TPersistent* object = P.GetObject ? P.GetObject(Target) : nullptr;
        if (!object) FailPage(Where, Translate("TPageReader", "the object does not exist"));
        ApplyProperties(*object, P.ObjectClass, V, Where, OnRoot);
        return;
      }
      case TPropKind::Picture: {
        if (!V.is_string()) WrongType(Where, Translate("TPageReader", "a resource name"), V);
        std::string name = V.get<std::string>();
        const std::vector<unsigned char>* data = nullptr;
        try {
          data = &FPictureSource.Find(name);
        } catch (const std::exception& e) {
          FailPage(Where, ProblemOf(e));
        }
        TPicture* picture = P.GetPicture ? P.GetPicture(Target) : nullptr;
        if (!picture) FailPage(Where, Translate("TPageReader", "the picture does not exist"));
        TakePictureBudget(*data, name, Where);
        // The pixels are decoded while the rest of the page is read; their
        // errors are reported at the end of reading, for this property.
        try {
          picture->LoadFromData(*data, name, true);
        } catch (const std::exception& e) {
          FailPage(Where, ProblemOf(e));
        }
        FPictures.push_back({picture, Where});
        return;
      }
    }
    try {
      P.Set(Target, value);
    } catch (const std::exception& e) {
      FailPage(Where, ProblemOf(e));
    }
  }

  // A few bytes of header may claim a picture of any size: what the page's
  // pictures take decoded is counted from their headers before any decoding.
  void TakePictureBudget(const std::vector<unsigned char>& Data, const std::string& Name, const std::string& Where) {
    TPoint size;
    try {
      size = PictureSize(Data, Name);
    } catch (const std::exception& e) {
      FailPage(Where, ProblemOf(e));
    }
    const std::uint64_t pixels = std::uint64_t(std::max(0, size.X)) * std::uint64_t(std::max(0, size.Y));
    if (pixels > kPagePicturePixels - FPicturePixels)
      FailPage(Where, WithValues(Translate("TPageReader",
                                           "picture %1 (%2 x %3) would take the page's pictures past %4 Mpixel"),
                                 {QuotedInMessage(Name), std::to_string(size.X), std::to_string(size.Y),
                                  std::to_string(kPagePicturePixels >> 20)}));
    FPicturePixels += pixels;
  }

  void ResolveFields() {
    for (TComponent* c : FCreated) {
      if (c->Name().empty()) continue;
      auto it = FFields.find(c->Name());
      if (it == FFields.end()) continue;
      if (!it->second(FRoot, c))
        FailPage(c->Name(), WithValues(Translate("TPageReader", "a %1 does not fit the published field %2 of %3"),
                                       {c->ClassName(), QuotedInMessage(c->Name()), FRoot.ClassName()}));
      FFilledFields.push_back(it->first);
    }
  }

  // A link names a component of the page or the root itself (without regard to case).
  TComponent* FindByName(const std::string& Name) const {
    auto lower = [](std::string s) {
      for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      return s;
    };
    if (!FRoot.Name().empty() && lower(Name) == lower(FRoot.Name())) return &FRoot;
    return FRoot.FindComponent(Name);
  }

  void WaitForPictures() {
    for (const auto& [picture, where] : FPictures) {
      try {
        picture->WaitLoaded();
      } catch (const std::exception& e) {
        FailPage(where, ProblemOf(e));
      }
    }
  }

  void ResolveDeferred() {
    for (TDeferred& d : FDeferred) {
      TPropValue value;
      if (d.Prop->Kind == TPropKind::Component) {
        TComponent* target = nullptr;
        if (d.Value.is_string()) {
          std::string name = d.Value.get<std::string>();
          target = FindByName(name);
          if (!target)
            FailPage(d.Where, WithValues(Translate("TPageReader", "no component named %1"), {QuotedInMessage(name)}));
        }
        value = target;
      } else {
        std::string name = d.Value.get<std::string>();
        auto it = FMethods.find(name);
        if (it == FMethods.end())
          FailPage(d.Where, WithValues(Translate("TPageReader", "%1 has no published handler %2"),
                                       {PageClassName(), QuotedInMessage(name)}));
        if (*it->second.EventType != *d.Prop->EventType)
          FailPage(d.Where, WithValues(Translate("TPageReader",
                                                 "the handler %1 does not fit a %2 (its parameters or result differ)"),
                                       {QuotedInMessage(name), d.Prop->EventTypeName}));
        value = FDesigning ? d.Prop->NamedOnly(name) : it->second.Bind(FRoot);
      }
      try {
        d.Previous = d.Prop->Get(*d.Target);
        d.Prop->Set(*d.Target, value);
        d.Applied = true;
      } catch (const std::exception& e) {
        if (d.Prop->Kind == TPropKind::Component)
          FailPage(d.Where, WithValues(Translate("TPageReader", "%1 is a %2, which does not fit here (%3)"),
                                       {QuotedInMessage(d.Value.get<std::string>()),
                                        std::get<TComponent*>(value)->ClassName(), e.what()}));
        FailPage(d.Where, ProblemOf(e));
      }
    }
  }

  // Leaves no trace of a failed read: the root forgets its links, handlers
  // and fields into the page, and every component the reader made is freed.
  void Rollback() noexcept {
    for (auto it = FDeferred.rbegin(); it != FDeferred.rend(); ++it) {
      if (!it->Applied || !it->OnRoot) continue;
      try {
        it->Prop->Set(*it->Target, it->Previous);
      } catch (...) {}
    }
    for (const std::string& f : FFilledFields) {
      try {
        FFields.at(f)(FRoot, nullptr);
      } catch (...) {}
    }
    // Newest first, so children go before their parents; the root picks
    // from the components it still owns, so none that a structural parent
    // has already freed is touched.
    const std::unordered_set<const TComponent*> created(FCreated.begin(), FCreated.end());
    FCreated.clear();
    FRoot.FreeComponents([&](const TComponent* C) { return created.count(C) != 0; });
    try {
      if (FRoot.Name() != FOldRootName) FRoot.SetName(FOldRootName);
    } catch (...) {}
    try {
      if (FRoot.HasState(csLoading)) FRoot.Loaded();
    } catch (...) {}
  }

  // The class whose handlers the page names.
  std::string PageClassName() const { return FDesigning ? FPageClass : std::string(FRoot.ClassName()); }

  // Whether the registry lists Base among the ancestors of Class (or Class itself).
  static bool InheritsByRegistry(const std::string& Class, const std::string& Base) {
    int depth = 0;
    for (const TClassInfo* info = FindClassInfo(Class); info && depth < 64; info = FindClassInfo(info->Parent), ++depth)
      if (info->Name == Base) return true;
    return false;
  }

  TComponent& FRoot;
  TPagePictures& FPictureSource;
  const bool FDesigning;
  std::string FPageClass;
  std::string FOldRootName;
  std::vector<TComponent*> FCreated;
  std::vector<TDeferred> FDeferred;
  std::vector<std::pair<TPicture*, std::string>> FPictures;
  std::uint64_t FPicturePixels = 0;  // decoded pixels the page's pictures take so far
  std::map<std::string, TMethodInfo> FMethods;
  std::map<std::string, std::function<bool(TObject&, TComponent*)>> FFields;
  std::vector<std::string> FFilledFields;
};

}  // namespace

void ReadPage(TComponent& Root, const std::string& Json) {
  TEmbeddedPictures embedded;
  ReadPage(Root, Json, embedded);
}

void ReadPage(TComponent& Root, const std::string& Json, TPagePictures& Pictures) {
  TPageReader reader(Root, Pictures, false);
  reader.Read(Json);
}

void ReadPageForDesign(TComponent& Root, const std::string& Json, TPagePictures& Pictures) {
  TPageReader reader(Root, Pictures, true);
  reader.Read(Json);
}

std::string PageRootClass(const std::string& Text) {
  try {
    const Json page = Json::parse(Text, nullptr, false);
    if (!page.is_object()) return {};
    const auto cls = page.find("class");
    return cls != page.end() && cls->is_string() ? cls->get<std::string>() : std::string();
  } catch (const Json::exception&) {
    return {};
  }
}
