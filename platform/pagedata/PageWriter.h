#pragma once
// Writes a page: the component tree back in the page file's JSON.
#include <map>
#include <string>
#include <vector>

class TComponent;

// The page's nesting as the writer writes it: for each component that holds
// others in the page (the root, a windowed control, a menu, a menu item),
// those it holds, in page order. A menu's own root item and windows built
// in code (help and support windows) are no part of a page.
using TPageStructure = std::map<const TComponent*, std::vector<const TComponent*>>;
TPageStructure PageStructure(const TComponent& Root);
// Writes Root and its tree back in the same format, with only the properties
// that differ from a fresh instance of each class.
std::string WritePage(const TComponent& Root);
// The same with RootClass named as the root's class (the class a design root
// stands in for).
std::string WritePage(const TComponent& Root, const std::string& RootClass);
// Text, a page as WritePage writes it, without indentation or line breaks
// inside: the same page in fewer bytes.
std::string CompactPageText(const std::string& Text);
// A fragment of a page (what a designer copies): the root's class without
// its name and properties, and as its children each of Components (of Root)
// with everything nested under it. Links to components outside the fragment
// are left out, so it reads into any root.
std::string WritePageFragment(const TComponent& Root, const std::string& RootClass,
                              const std::vector<const TComponent*>& Components);
