/*
 * Sorts property rows by looking the first part of their path up in fixed sets of names, and
 * filters them by a piece of text. Events are recognised by their kind before any name is looked
 * at, and a name in none of the sets falls through to the component's own properties. A newly
 * published common property therefore shows there until its name is added to a set.
 */
#include "designer/document/PropertyGroups.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {
// The common properties of controls by group, by the name they are published under.
const std::set<std::string> PositionAndSize = {"Left",         "Top",         "Width",     "Height",   "ClientWidth",
                                               "ClientHeight", "Align",       "Anchors",   "AutoSize", "Constraints",
                                               "Position",     "WindowState", "MemoHeight"};
const std::set<std::string> Appearance = {"Color",      "Font",        "ParentColor", "ParentFont",  "Visible",
                                          "Cursor",     "Transparent", "BorderStyle", "BorderWidth", "BevelInner",
                                          "BevelOuter", "BevelWidth",  "Ctl3D",       "ParentCtl3D", "Picture",
                                          "Stretch",    "Center",      "Proportional"};
// Matched exactly, upper and lower case included, unlike the filter text. A name should stand in
// one set only, since the first set that holds it wins.
const std::set<std::string> Behaviour = {"Enabled",        "TabOrder",  "TabStop",     "Hint", "ShowHint",
                                         "ParentShowHint", "PopupMenu", "HelpContext", "Tag",  "DragMode",
                                         "DragCursor",     "DragKind",  "ReadOnly",    "Menu", "FormStyle"};

std::string Lower(std::string S) {
  // The character goes in as unsigned because tolower is undefined for negative values, which
  // bytes beyond ASCII can have as plain char.
  std::transform(S.begin(), S.end(), S.begin(), [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  return S;
}
}  // namespace

TPropertyGroup PropertyGroupOf(const TPropertyRow& Row) {
  // The row of the component's name has no Info, so the pointer is tested first.
  if (Row.Info && Row.Info->Kind == TPropKind::Event) return TPropertyGroup::Events;
  // "Font.Size" is looked up as "Font". Without a dot find gives npos, and substr then takes the
  // whole path.
  const std::string name = Row.Path.substr(0, Row.Path.find('.'));
  if (PositionAndSize.count(name)) return TPropertyGroup::PositionAndSize;
  if (Appearance.count(name)) return TPropertyGroup::Appearance;
  if (Behaviour.count(name)) return TPropertyGroup::Behaviour;
  return TPropertyGroup::Own;
}

const char* PropertyGroupCaption(TPropertyGroup Group) {
  switch (Group) {
    case TPropertyGroup::Own: return "Properties";
    case TPropertyGroup::PositionAndSize: return "Position and size";
    case TPropertyGroup::Appearance: return "Appearance";
    case TPropertyGroup::Behaviour: return "Behaviour";
    case TPropertyGroup::Events: return "Events";
  }
  return "";
}

bool PathMatches(const std::string& Path, const std::string& Filter) {
  // An empty filter is found at the start of any path, so it keeps every row. "wid" keeps both
  // "Width" and "ClientWidth".
  return Lower(Path).find(Lower(Filter)) != std::string::npos;
}
