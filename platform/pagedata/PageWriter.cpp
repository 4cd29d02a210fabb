/*
 * Turns a live component tree back into page JSON. PageStructure groups the components the root
 * owns by the parent they nest under, and TPageWriter walks that grouping depth first, from the
 * root or from the components of a fragment. Along the way it compares property values with those
 * of a fresh instance of the class and leaves out the equal ones. The grouping has to exist before
 * the walk starts, and a fragment's members have to be known before its first link is written. A
 * failure of the JSON library leaves as an EPageError.
 */
#include "platform/pagedata/PageWriter.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <map>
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
#include "platform/pagedata/PageMessages.h"
#include "platform/pagedata/Published.h"

namespace {

using Json = nlohmann::ordered_json;

// A menu's invisible root item: not written, its sub-items are the menu's.
bool IsMenuRootItem(const TComponent* C) {
  // Having no parent is not enough, as a detached item has none either: the menu must also name
  // this very item as its Items().
  auto* item = dynamic_cast<const TMenuItem*>(C);
  return item && !item->Parent() && item->Menu() && item->Menu()->Items() == item;
}

// Structural parent of a component owned by the root, as the page nests it.
const TComponent* StructuralParent(const TComponent& Root, const TComponent* C) {
  const TComponent* p = nullptr;
  if (auto* item = dynamic_cast<const TMenuItem*>(C)) {
    const TMenuItem* parent = item->Parent();
    // A parent item without a parent of its own is the menu's root item, which has no node in the
    // page, so the menu takes its place. With Open under File in a menu, Open yields File and File
    // yields the menu.
    if (parent && !parent->Parent() && parent->Menu())
      p = parent->Menu();
    else
      p = parent;
  } else if (auto* control = dynamic_cast<const TControl*>(C)) {
    p = control->Parent();
  }
  // Components without a parent, and those whose parent the root does not own, go under the root.
  // Grouped under a parent that is not in the page they would never be reached by the walk and
  // would be lost.
  if (!p || (p != &Root && p->Owner() != &Root)) return &Root;
  return p;
}

// The positions of the children a parent keeps in a list of its own
// (controls in z-order, menu items in menu order), read once per parent.
std::unordered_map<const TComponent*, int> OrderInParent(const TComponent* Parent) {
  // Stays empty for a parent that keeps no such list; its children then keep creation order.
  std::unordered_map<const TComponent*, int> order;
  if (auto* host = dynamic_cast<const TWinControl*>(Parent)) {
    for (int i = 0; i < host->ControlCount(); ++i) order.emplace(host->Controls(i), i);
    return order;
  }
  const TMenuItem* items = nullptr;
  if (auto* menu = dynamic_cast<const TMenu*>(Parent)) items = menu->Items();
  if (auto* parentItem = dynamic_cast<const TMenuItem*>(Parent)) items = parentItem;
  if (items)
    for (int i = 0; i < items->Count(); ++i) order.emplace(items->Items(i), i);
  return order;
}

}  // namespace

TPageStructure PageStructure(const TComponent& Root) {
  TPageStructure structure;
  for (int i = 0; i < Root.ComponentCount(); ++i) {
    const TComponent* c = Root.Components(i);
    if (IsMenuRootItem(c)) continue;
    // Windows of their own (help and support windows) are built in code,
    // never by a page.
    if (dynamic_cast<const TForm*>(c)) continue;
    structure[StructuralParent(Root, c)].push_back(c);
  }
  // Creation order, except that children the parent keeps in a list of its
  // own (z-order, menu order) take their slots in that list's order.
  for (auto& [parent, children] : structure) {
    // Only listed children change places, and only among the slots they already hold. For Timer,
    // B, Menu, A with A before B in the list, the slots are 1 and 3, and the result is Timer, A,
    // Menu, B. Gaps in the positions do no harm, since only their relative order counts.
    const std::unordered_map<const TComponent*, int> order = OrderInParent(parent);
    std::vector<std::size_t> slots;
    std::vector<std::pair<int, const TComponent*>> ordered;
    for (std::size_t i = 0; i < children.size(); ++i)
      if (auto it = order.find(children[i]); it != order.end()) {
        slots.push_back(i);
        ordered.emplace_back(it->second, children[i]);
      }
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    for (std::size_t k = 0; k < slots.size(); ++k) children[slots[k]] = ordered[k].second;
  }
  return structure;
}

namespace {

// Writes one page or one fragment. It keeps a reference to the root and plain pointers to the
// components, so the tree must outlive the writer and stay unchanged while it works.
class TPageWriter {
public:
  TPageWriter(const TComponent& Root, std::string RootClass, std::vector<const TComponent*> Fragment = {})
      : FRoot(Root),
        FRootClass(std::move(RootClass)),
        FFragment(std::move(Fragment)),
        FTempOwner(new TComponent(nullptr)) {}
  // The instances in FFresh are not deleted one by one: they were created with this owner and go
  // with it.
  ~TPageWriter() { delete FTempOwner; }
  // A copy would delete the same FTempOwner a second time.
  TPageWriter(const TPageWriter&) = delete;
  TPageWriter& operator=(const TPageWriter&) = delete;

  std::string Write() {
    BuildTree();
    Json page = FFragment.empty() ? WriteComponent(FRoot) : WriteFragment();
    try {
      // The library throws here when a string is not valid UTF-8, which shows only when the text
      // is produced, not while the nodes are built.
      return page.dump(2) + "\n";
    } catch (const std::exception& e) {
      throw EPageError(WithValues(Translate("TPageWriter", "Page error: cannot write the page: %1"), {e.what()}));
    }
  }

private:
  void BuildTree() { FChildren = PageStructure(FRoot); }

  // The root's class and, as its children, the fragment's components with
  // what they hold; links that leave the fragment are left out.
  Json WriteFragment() {
    // All members are gathered before any is written, because a link may point to a component that
    // comes later in the list, and LinkName would drop it as outside the fragment.
    for (const TComponent* c : FFragment) AddWritten(c);
    Json node = Json::object();
    node["class"] = FRootClass.empty() ? std::string(FRoot.ClassName()) : FRootClass;
    Json children = Json::array();
    // Each listed component becomes a direct child of the root node, whatever its parent in the
    // live tree.
    for (const TComponent* c : FFragment) children.push_back(WriteComponent(*c));
    node["children"] = std::move(children);
    return node;
  }

  // Follows FChildren, as WriteComponent does, so the set holds exactly the components that get a
  // node.
  void AddWritten(const TComponent* C) {
    FWritten.insert(C);
    auto it = FChildren.find(C);
    if (it != FChildren.end())
      for (const TComponent* child : it->second) AddWritten(child);
  }

  // A fresh instance of the class (or of its nearest creatable ancestor).
  TComponent* Fresh(const std::string& ClassName) {
    // One instance serves all components of a class, so twenty labels cost one fresh label. It is
    // only read for comparison and must not be changed.
    auto it = FFresh.find(ClassName);
    if (it != FFresh.end()) return it->second;
    return FFresh[ClassName] = CreateFreshInstance(ClassName, FTempOwner);
  }

  Json WriteComponent(const TComponent& C) {
    Json node = Json::object();
    // Only the name is replaced for the root. The fresh instance and the property list below still
    // come from its real class, since those are the properties the object has.
    node["class"] = &C == &FRoot && !FRootClass.empty() ? FRootClass : std::string(C.ClassName());
    if (!C.Name().empty()) node["name"] = C.Name();
    TComponent* fresh = Fresh(C.ClassName());
    // The property getters take a non-const object; the cast serves them, and the writer calls no
    // setter.
    Json props = WriteProperties(const_cast<TComponent&>(C), fresh, C.ClassName(), ComponentLabel(C));
    if (!props.empty()) node["properties"] = std::move(props);
    auto it = FChildren.find(&C);
    if (it != FChildren.end() && !it->second.empty()) {
      Json children = Json::array();
      for (const TComponent* child : it->second) children.push_back(WriteComponent(*child));
      node["children"] = std::move(children);
    }
    return node;
  }

  static bool HasProperty(const std::vector<const TPropInfo*>& All, const std::string& Name) {
    return std::any_of(All.begin(), All.end(), [&](const TPropInfo* p) { return p->Name == Name; });
  }

  // Font, Color and ShowHint follow the parent while ParentFont (and so on) is
  // True: then they are not the control's own and are left out. A form's
  // client size follows from its Width and Height and the menu bar.
  static bool IsStored(TObject& Object, const std::vector<const TPropInfo*>& All, const TPropInfo& P) {
    if ((P.Name == "ClientWidth" || P.Name == "ClientHeight") && dynamic_cast<TForm*>(&Object)) return false;
    // The pairing goes by name alone: any property X with a readable Bool property ParentX follows
    // this rule, so a new pair needs no change here. A property without such a partner is stored.
    for (const TPropInfo* q : All)
      if (q->Name == "Parent" + P.Name && q->Kind == TPropKind::Bool && q->Get) return !std::get<bool>(q->Get(Object));
    return true;
  }

  // An empty result means that no link is written, which also covers a target without a name. In a
  // fragment even a link to the root is dropped, unless the root is itself a member.
  std::string LinkName(const TComponent* Target) const {
    if (!Target) return {};
    if (!FFragment.empty() && FWritten.count(Target) == 0) return {};
    if (Target == &FRoot || Target->Owner() == &FRoot) return Target->Name();
    return {};
  }

  // Calls itself for object properties such as a font, with the matching object of the fresh
  // instance beside it. Without a fresh object there is nothing to compare with, and values are
  // written even if they are defaults. Where grows with each level, as in ".Font.Size", so that an
  // error names the exact property.
  Json WriteProperties(TObject& Object, TObject* FreshObject, const std::string& ClassName, const std::string& Where) {
    Json props = Json::object();
    std::vector<const TPropInfo*> all = AllProperties(ClassName);
    std::vector<const TPropInfo*> freshAll;
    if (FreshObject) freshAll = AllProperties(FreshObject->ClassName());
    for (const TPropInfo* p : all) {
      if (!IsStored(Object, all, *p)) continue;
      // The fresh instance of an ancestor class may lack the property.
      TObject* fresh = FreshObject && HasProperty(freshAll, p->Name) ? FreshObject : nullptr;
      std::string where = Where + "." + p->Name;
      switch (p->Kind) {
        case TPropKind::Object: {
          TPersistent* object = p->GetObject(Object);
          if (!object) break;
          TPersistent* freshObject = fresh ? p->GetObject(*fresh) : nullptr;
          Json nested = WriteProperties(*object, freshObject, p->ObjectClass, where);
          // An object whose properties all have their default values leaves no key at all, not an
          // empty object.
          if (!nested.empty()) props[p->Name] = std::move(nested);
          break;
        }
        case TPropKind::Picture: {
          TPicture* picture = p->GetPicture(Object);
          if (!picture || !picture->Graphic()) break;
          std::string name = picture->ResourceName();
          TPicture* freshPicture = fresh ? p->GetPicture(*fresh) : nullptr;
          if (freshPicture && freshPicture->Graphic() && freshPicture->ResourceName() == name) break;
          // The page holds a picture's name and not its bytes, so a picture without a name cannot
          // be represented. Failing here keeps it from vanishing silently from the page.
          if (name.empty()) FailPage(where, "the picture did not come from an embedded resource");
          props[p->Name] = name;
          break;
        }
        case TPropKind::Event: {
          const TMethodValue e = std::get<TMethodValue>(p->Get(Object));
          // Only handlers bound by name belong to the page; the rest are the
          // components' own wiring.
          if (!e.Assigned || e.Handler.empty()) break;
          if (fresh) {
            const TMethodValue f = std::get<TMethodValue>(p->Get(*fresh));
            if (f.Assigned && f.Handler == e.Handler) break;
          }
          props[p->Name] = e.Handler;
          break;
        }
        case TPropKind::Component: {
          TComponent* target = std::get<TComponent*>(p->Get(Object));
          std::string name = LinkName(target);
          if (name.empty()) break;
          // Compares the pointers, not the names: the link is a default only if the fresh instance
          // points to the very same component.
          if (fresh && std::get<TComponent*>(p->Get(*fresh)) == target) break;
          props[p->Name] = name;
          break;
        }
        default: {
          TPropValue v = OwnValue(Object, *p);
          if (!fresh || !SamePropValue(p->Get(*fresh), v)) props[p->Name] = ToJson(*p, v, where);
          // Runs even when the property itself was left out: a Caption equal to the default may
          // still have a "Caption@de" that must be kept.
          WriteTranslations(Object, *p, props);
          break;
        }
      }
    }
    return props;
  }

  // The page's own text, also while the component shows a translation.
  static TPropValue OwnValue(TObject& Object, const TPropInfo& P) {
    // Only components keep page texts. For a nested object the cast gives null and the current
    // value is used.
    auto* component = P.Shown ? dynamic_cast<TComponent*>(&Object) : nullptr;
    const TTextValue* own = component ? component->PageTexts().Own(P.Name) : nullptr;
    if (!own) return P.Get(Object);
    if (const auto* text = std::get_if<std::string>(own)) return *text;
    return std::get<std::vector<std::string>>(*own);
  }

  // After the property itself, languages sorted.
  static void WriteTranslations(TObject& Object, const TPropInfo& P, Json& Props) {
    auto* component = P.Shown ? dynamic_cast<TComponent*>(&Object) : nullptr;
    const TPageTexts::TByLanguage* texts = component ? component->PageTexts().Translations(P.Name) : nullptr;
    if (!texts) return;
    for (const auto& [language, text] : *texts) {
      if (const auto* line = std::get_if<std::string>(&text))
        Props[P.Name + "@" + language] = *line;
      else
        Props[P.Name + "@" + language] = std::get<std::vector<std::string>>(text);
    }
  }

  // Receives only the kinds that WriteProperties leaves to its default branch; objects, pictures,
  // events and links are written there.
  static Json ToJson(const TPropInfo& P, const TPropValue& V, const std::string& Where) {
    switch (P.Kind) {
      case TPropKind::Bool: return std::get<bool>(V);
      case TPropKind::Int: return std::get<std::int64_t>(V);
      case TPropKind::Float: return std::get<double>(V);
      case TPropKind::String: return std::get<std::string>(V);
      case TPropKind::Strings: return std::get<std::vector<std::string>>(V);
      case TPropKind::Color: {
        auto c = static_cast<TColor>(std::get<std::int64_t>(V));
        // The first name with this value wins. A color without a name is written as the number in
        // V, not as the converted c.
        for (const auto& n : ColorNames)
          if (n.Value == c) return n.Name;
        return std::get<std::int64_t>(V);
      }
      case TPropKind::Enum: {
        std::int64_t i = std::get<std::int64_t>(V);
        // The value becomes an index, so it must be checked first: with three names 0 to 2 pass,
        // while -1 and 3 fail.
        if (i < 0 || i >= static_cast<std::int64_t>(P.EnumNames.size())) FailPage(Where, "value out of range");
        return P.EnumNames[static_cast<std::size_t>(i)];
      }
      case TPropKind::Set: {
        auto mask = static_cast<std::uint64_t>(std::get<std::int64_t>(V));
        Json names = Json::array();
        // Bit i stands for name i: with the names A, B and C, a mask of 5 gives A and C.
        for (std::size_t i = 0; i < P.EnumNames.size() && i < 64; ++i)
          if (mask & (std::uint64_t{1} << i)) names.push_back(P.EnumNames[i]);
        // Bits above the last name would be lost without notice: with three names, a mask of 8
        // leaves 1 after the shift and fails. The size test comes first because shifting a 64-bit
        // value by 64 is undefined.
        if (P.EnumNames.size() < 64 && (mask >> P.EnumNames.size()) != 0) FailPage(Where, "set holds unknown members");
        return names;
      }
      default: return nullptr;
    }
  }

  const TComponent& FRoot;
  const std::string FRootClass;                    // the class the page names for the root; empty: the root's own
  const std::vector<const TComponent*> FFragment;  // only these and what they hold; empty: the whole page
  // Filled only for a fragment, which is why LinkName looks at FFragment before it asks this set.
  std::set<const TComponent*> FWritten;
  TComponent* FTempOwner;
  std::map<std::string, TComponent*> FFresh;
  TPageStructure FChildren;
};

}  // namespace

std::string WritePage(const TComponent& Root) {
  TPageWriter writer(Root, {});
  return writer.Write();
}

std::string WritePage(const TComponent& Root, const std::string& RootClass) {
  TPageWriter writer(Root, RootClass);
  return writer.Write();
}

std::string CompactPageText(const std::string& Text) {
  try {
    // The ordered JSON type keeps the keys in the order they had in Text. Text that does not parse
    // ends in the same page error as a failed dump.
    return Json::parse(Text).dump() + "\n";
  } catch (const std::exception& e) {
    throw EPageError(WithValues(Translate("TPageWriter", "Page error: cannot write the page: %1"), {e.what()}));
  }
}

std::string WritePageFragment(const TComponent& Root, const std::string& RootClass,
                              const std::vector<const TComponent*>& Components) {
  // An empty Components list is the writer's mark for a whole page, so it gives what WritePage
  // gives.
  TPageWriter writer(Root, RootClass, Components);
  return writer.Write();
}
