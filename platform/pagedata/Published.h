#pragma once
// Published properties: each class lists the properties a page stores, in
// declaration order, so the page reader can apply them in that order and the
// page writer can write back those that differ from a fresh instance's values.
#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Events.h"
#include "platform/core/Graphics.h"
#include "platform/core/TComponent.h"
#include "platform/core/TStrings.h"
#include "platform/core/Translate.h"

class TPicture;

enum class TPropKind {
  Bool,       // bool
  Int,        // int64 (Integer, Byte, Cardinal, TColor written as a number)
  Color,      // int64; written as a colour name where one exists ("clRed")
  Float,      // double
  String,     // std::string
  Enum,       // int64 ordinal; EnumNames gives the identifiers
  Set,        // int64 bit mask; EnumNames gives the identifier of each bit
  Strings,    // std::vector<std::string> (Lines, Items)
  Component,  // TComponent* (a link by name; resolved after every component exists)
  Event,      // TEvent of the property's event type (bound to a published handler of the page's root by name)
  Object,     // nested properties of a TPersistent (Font, Constraints)
  Picture,    // std::string resource name of the embedded picture
};

// An event property's value: whether it is assigned, the handler it was bound
// to by name (empty when code assigned it), and the TEvent itself.
struct TMethodValue {
  bool Assigned = false;
  std::string Handler;
  std::any Event;
};

// The integers a page may give a property, both ends included. A value
// outside is a page error; the setter never sees it.
struct TIntRange {
  std::int64_t Min = std::numeric_limits<std::int64_t>::min();
  std::int64_t Max = std::numeric_limits<std::int64_t>::max();
  constexpr bool Contains(std::int64_t V) const { return V >= Min && V <= Max; }
  template <class T> static constexpr TIntRange Of() {
    static_assert(std::numeric_limits<T>::is_integer, "an integer type");
    static_assert(std::numeric_limits<T>::is_signed || sizeof(T) < sizeof(std::int64_t), "a type an int64 holds");
    return {static_cast<std::int64_t>(std::numeric_limits<T>::min()),
            static_cast<std::int64_t>(std::numeric_limits<T>::max())};
  }
};

// Ranges shared by the declarations of the same kind of value: positions and
// sizes within the window system's coordinate space, frames and fonts far
// below a window's size.
namespace PageRange {
constexpr TIntRange Position{MinCoordinate, MaxCoordinate};
constexpr TIntRange Extent{0, MaxCoordinate};
constexpr TIntRange BorderWidth{0, 1000};
constexpr TIntRange BevelWidth{1, 1000};
constexpr TIntRange FontHeight{-MaxFontPixels, MaxFontPixels};
constexpr TIntRange TabOrder{-1, MaxCoordinate};
}  // namespace PageRange

using TPropValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<std::string>,
                                TComponent*, TMethodValue>;

// A published handler of a page root: the event type it fits and how to bind
// it to a root object.
struct TMethodInfo {
  const std::type_info* EventType = nullptr;
  std::function<TMethodValue(TObject& Root)> Bind;
};

struct TPropInfo {
  std::string Name;
  TPropKind Kind = TPropKind::Int;
  std::vector<std::string> EnumNames;
  TIntRange Range;  // Int: the values a page may give
  std::function<TPropValue(TObject&)> Get;
  std::function<void(TObject&, const TPropValue&)> Set;
  std::string ObjectClass;                          // Object: class of the nested object
  std::function<TPersistent*(TObject&)> GetObject;  // Object
  std::function<TPicture*(TObject&)> GetPicture;    // Picture
  const std::type_info* EventType = nullptr;        // Event: the TEvent type it holds
  std::function<bool(const TComponent&)> Accepts;   // Component: whether a component is of the linked class
  std::string EventTypeName;                        // Event: its name in messages ("TPCIEvent")
  // Event: the value of an event that names Handler and does nothing (a page
  // read for a designer keeps its handlers so).
  std::function<TMethodValue(const std::string& Handler)> NamedOnly;
  // String or Strings: a text the user sees; a page may give it per language
  // ("Caption@de"), and the reader shows the one of PageLanguages().
  bool Shown = false;
  // Strings: items chosen by index (a radio group's): a translation gives
  // each its own text, as many as the page's own.
  bool ItemsByIndex = false;
};

struct TClassInfo {
  std::string Name;
  std::string Parent;                                    // empty for the root of a chain
  std::function<TComponent*(TComponent* Owner)> Create;  // empty: not creatable by a page
  std::vector<TPropInfo> Props;                          // this class' own declarations, in order
  // Inherited properties this class does not publish (a page may not set them).
  std::vector<std::string> Hidden;
  // Published handlers of a page's root, by name.
  std::map<std::string, TMethodInfo> Methods;
  // Published fields of a page's root, filled with the component of that name.
  std::map<std::string, std::function<bool(TObject& Root, TComponent* Value)>> Fields;
};

void RegisterClassInfo(TClassInfo Info);
const TClassInfo* FindClassInfo(std::string_view Name);
// The names of every registered class, sorted.
std::vector<std::string> RegisteredClassNames();
// Every property of the class, ancestors first; a redeclared property stands
// where the most derived class declares it; one a class hides is left out
// (unless a class below it declares it again).
std::vector<const TPropInfo*> AllProperties(std::string_view ClassName);
const TPropInfo* FindProperty(std::string_view ClassName, std::string_view PropName);
// Equal property values; events compare by the handler they are bound to.
bool SamePropValue(const TPropValue& A, const TPropValue& B);
// A fresh instance of the class, or of its nearest creatable ancestor, owned
// by Owner: what a page leaves out is what it has. nullptr when none is.
TComponent* CreateFreshInstance(std::string_view ClassName, TComponent* Owner);
// Registers the platform's own classes (controls, forms, menus, standard controls).
void RegisterPlatformClasses();

// Fluent registration: TClassBuilder<TDipSwitch>("TDipSwitch", "TGraphicControl")
//   .Creatable().Color("SwitchColor", &TDipSwitch::SwitchColor, &TDipSwitch::SetSwitchColor)...
//   .Register();
template <class C> class TClassBuilder {
public:
  TClassBuilder(std::string Name, std::string Parent) {
    FInfo.Name = std::move(Name);
    FInfo.Parent = std::move(Parent);
  }
  TClassBuilder& Creatable() {
    FInfo.Create = [](TComponent* Owner) -> TComponent* { return new C(Owner); };
    return *this;
  }
  template <class G, class S> TClassBuilder& Bool(std::string Name, G Get, S Set) {
    return Add(
        std::move(Name), TPropKind::Bool, {},
        [Get](TObject& o) -> TPropValue { return static_cast<bool>(std::invoke(Get, Self(o))); },
        [Set](TObject& o, const TPropValue& v) { std::invoke(Set, Self(o), std::get<bool>(v)); });
  }
  // Int: a page may give every value of the setter's type, or those of Range,
  // which must lie within the type.
  template <class G, class S> TClassBuilder& Int(std::string Name, G Get, S Set) {
    return Int(std::move(Name), Get, Set, TIntRange::Of<typename SetterArg<S>::type>());
  }
  template <class G, class S> TClassBuilder& Int(std::string Name, G Get, S Set, TIntRange Range) {
    const TIntRange type = TIntRange::Of<typename SetterArg<S>::type>();
    if (Range.Min > Range.Max || !type.Contains(Range.Min) || !type.Contains(Range.Max))
      throw std::logic_error(FInfo.Name + "." + Name + ": range outside the property's type");
    Add(std::move(Name), TPropKind::Int, {}, IntGetter(Get), IntSetter(Set));
    FInfo.Props.back().Range = Range;
    return *this;
  }
  template <class G, class S> TClassBuilder& Color(std::string Name, G Get, S Set) {
    return Add(std::move(Name), TPropKind::Color, {}, IntGetter(Get), IntSetter(Set));
  }
  template <class G, class S> TClassBuilder& Float(std::string Name, G Get, S Set) {
    return Add(
        std::move(Name), TPropKind::Float, {},
        [Get](TObject& o) -> TPropValue { return static_cast<double>(std::invoke(Get, Self(o))); },
        [Set](TObject& o, const TPropValue& v) { std::invoke(Set, Self(o), std::get<double>(v)); });
  }
  template <class G, class S> TClassBuilder& String(std::string Name, G Get, S Set) {
    return Add(
        std::move(Name), TPropKind::String, {},
        [Get](TObject& o) -> TPropValue { return std::string(std::invoke(Get, Self(o))); },
        [Set](TObject& o, const TPropValue& v) { std::invoke(Set, Self(o), std::get<std::string>(v)); });
  }
  // Enum: the getter returns and the setter takes the enumeration type.
  template <class G, class S> TClassBuilder& Enum(std::string Name, G Get, S Set, std::vector<std::string> Names) {
    return Add(std::move(Name), TPropKind::Enum, std::move(Names), IntGetter(Get), IntSetter(Set));
  }
  // Set: an unsigned bit mask; Names[i] is bit i.
  template <class G, class S> TClassBuilder& SetOf(std::string Name, G Get, S Set, std::vector<std::string> Names) {
    return Add(std::move(Name), TPropKind::Set, std::move(Names), IntGetter(Get), IntSetter(Set));
  }
  // The same from an enumeration's name table (declared beside the enumeration).
  template <class G, class S, std::size_t N>
  TClassBuilder& Enum(std::string Name, G Get, S Set, const std::array<std::string_view, N>& Names) {
    return Enum(std::move(Name), Get, Set, std::vector<std::string>(Names.begin(), Names.end()));
  }
  template <class G, class S, std::size_t N>
  TClassBuilder& SetOf(std::string Name, G Get, S Set, const std::array<std::string_view, N>& Names) {
    return SetOf(std::move(Name), Get, Set, std::vector<std::string>(Names.begin(), Names.end()));
  }
  // A TStrings owned by the object; writing assigns the lines.
  template <class G> TClassBuilder& Strings(std::string Name, G Get) {
    return Add(
        std::move(Name), TPropKind::Strings, {},
        [Get](TObject& o) -> TPropValue { return std::invoke(Get, Self(o))->Items(); },
        [Get](TObject& o, const TPropValue& v) {
          std::invoke(Get, Self(o))->SetItems(std::get<std::vector<std::string>>(v));
        });
  }
  // A link to another component; the setter takes the component's own type
  // (a component of another class is refused by the reader).
  template <class T, class G, class S> TClassBuilder& Component(std::string Name, G Get, S Set) {
    Add(
        std::move(Name), TPropKind::Component, {},
        [Get](TObject& o) -> TPropValue { return static_cast<TComponent*>(std::invoke(Get, Self(o))); },
        [Set](TObject& o, const TPropValue& v) {
          TComponent* c = std::get<TComponent*>(v);
          T* t = dynamic_cast<T*>(c);
          if (c && !t) throw EComponentError(Translate("TPageReader", "component is of the wrong class"));
          std::invoke(Set, Self(o), t);
        });
    // The same test as the setter's, so a designer offers only what it takes.
    FInfo.Props.back().Accepts = [](const TComponent& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    return *this;
  }
  // A TNotifyEvent field of the object.
  template <class B> TClassBuilder& Event(std::string Name, TNotifyEvent B::*Member) {
    return Event(std::move(Name), Member, "TNotifyEvent");
  }
  // An event field of another type, named for the page reader's messages.
  template <class E, class B> TClassBuilder& Event(std::string Name, E B::*Member, std::string TypeName) {
    AddEvent<E>(
        std::move(Name), std::move(TypeName), [Member](TObject& o) -> const E& { return Self(o).*Member; },
        [Member](TObject& o, const E& e) { Self(o).*Member = e; });
    return *this;
  }
  // A TNotifyEvent behind a setter (for example one that restarts a timer).
  template <class G, class S> TClassBuilder& EventProp(std::string Name, G Get, S Set) {
    AddEvent<TNotifyEvent>(
        std::move(Name), "TNotifyEvent",
        [Get](TObject& o) -> TNotifyEvent { return TNotifyEvent(std::invoke(Get, Self(o))); },
        [Set](TObject& o, const TNotifyEvent& e) { std::invoke(Set, Self(o), e); });
    return *this;
  }
  template <class G> TClassBuilder& Object(std::string Name, G Get, std::string ObjectClass) {
    TPropInfo p;
    p.Name = std::move(Name);
    p.Kind = TPropKind::Object;
    p.ObjectClass = std::move(ObjectClass);
    p.GetObject = [Get](TObject& o) -> TPersistent* { return std::invoke(Get, Self(o)); };
    FInfo.Props.push_back(std::move(p));
    return *this;
  }
  template <class G> TClassBuilder& Picture(std::string Name, G Get) {
    TPropInfo p;
    p.Name = std::move(Name);
    p.Kind = TPropKind::Picture;
    p.GetPicture = [Get](TObject& o) -> TPicture* { return std::invoke(Get, Self(o)); };
    FInfo.Props.push_back(std::move(p));
    return *this;
  }
  // A published handler of a page root; it fits the events whose signature
  // matches its own (void (C::*)(TObject* Sender) for a TNotifyEvent).
  template <class R, class B, class... A> TClassBuilder& Method(std::string Name, R (B::*Handler)(A...)) {
    using E = TEvent<R(A...)>;
    std::string n = Name;
    FInfo.Methods[std::move(Name)] = {&typeid(E), [Handler, n](TObject& o) {
                                        C* c = &Self(o);
                                        E e([c, Handler](A... a) -> R { return (c->*Handler)(std::forward<A>(a)...); },
                                            n);
                                        return TMethodValue{true, n, e};
                                      }};
    return *this;
  }
  // A published field of a page root: T* C::*.
  template <class T> TClassBuilder& Field(std::string Name, T* C::*Member) {
    FInfo.Fields[std::move(Name)] = [Member](TObject& o, TComponent* v) {
      T* t = dynamic_cast<T*>(v);
      if (v && !t) return false;
      Self(o).*Member = t;
      return true;
    };
    return *this;
  }
  // Marks the property declared last as a shown text (String or Strings).
  TClassBuilder& ShownText() {
    if (FInfo.Props.empty() ||
        (FInfo.Props.back().Kind != TPropKind::String && FInfo.Props.back().Kind != TPropKind::Strings))
      throw std::logic_error(FInfo.Name + ": only a String or Strings property is a shown text");
    FInfo.Props.back().Shown = true;
    return *this;
  }
  // The same for items chosen by index: a translation has as many.
  TClassBuilder& ShownItems() {
    ShownText();
    if (FInfo.Props.back().Kind != TPropKind::Strings)
      throw std::logic_error(FInfo.Name + ": only a Strings property has items");
    FInfo.Props.back().ItemsByIndex = true;
    return *this;
  }
  // Inherited properties that this class keeps unpublished.
  TClassBuilder& Hide(std::initializer_list<const char*> Names) {
    FInfo.Hidden.insert(FInfo.Hidden.end(), Names.begin(), Names.end());
    return *this;
  }
  void Register() { RegisterClassInfo(std::move(FInfo)); }

private:
  static C& Self(TObject& o) { return static_cast<C&>(o); }
  template <class G> static auto IntGetter(G Get) {
    return [Get](TObject& o) -> TPropValue { return static_cast<std::int64_t>(std::invoke(Get, Self(o))); };
  }
  template <class S> static auto IntSetter(S Set) {
    return [Set](TObject& o, const TPropValue& v) {
      using Arg = typename SetterArg<S>::type;
      std::invoke(Set, Self(o), static_cast<Arg>(std::get<std::int64_t>(v)));
    };
  }
  template <class E, class G, class S> void AddEvent(std::string Name, std::string TypeName, G Get, S Set) {
    TPropInfo p;
    p.Name = std::move(Name);
    p.Kind = TPropKind::Event;
    p.EventType = &typeid(E);
    p.EventTypeName = std::move(TypeName);
    p.NamedOnly = [](const std::string& Handler) { return TMethodValue{true, Handler, E::NamedOnly(Handler)}; };
    p.Get = [Get](TObject& o) -> TPropValue {
      const E e = Get(o);
      return TMethodValue{e.Assigned(), e.HandlerName(), e};
    };
    // An empty value unassigns the event.
    p.Set = [Set](TObject& o, const TPropValue& v) {
      const TMethodValue& m = std::get<TMethodValue>(v);
      Set(o, m.Event.has_value() ? std::any_cast<const E&>(m.Event) : E());
    };
    FInfo.Props.push_back(std::move(p));
  }
  template <class S> struct SetterArg;
  template <class B, class A> struct SetterArg<void (B::*)(A)> { using type = std::decay_t<A>; };
  TClassBuilder& Add(std::string Name, TPropKind Kind, std::vector<std::string> Names,
                     std::function<TPropValue(TObject&)> Get, std::function<void(TObject&, const TPropValue&)> Set) {
    TPropInfo p;
    p.Name = std::move(Name);
    p.Kind = Kind;
    p.EnumNames = std::move(Names);
    p.Get = std::move(Get);
    p.Set = std::move(Set);
    FInfo.Props.push_back(std::move(p));
    return *this;
  }
  TClassInfo FInfo;
};
