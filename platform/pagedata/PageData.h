#pragma once
// The page file: a component tree in JSON. See the README for the format.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class TComponent;

// Where the pictures a page names come from. The embedded resources serve the
// pages built into a program; a page read from a file names files beside it.
class TPagePictures {
public:
  virtual ~TPagePictures() = default;
  // The encoded bytes of the picture Name. Throws an exception whose message
  // says why there are none; the reader puts it after the property's name.
  virtual const std::vector<unsigned char>& Find(const std::string& Name) = 0;
};

// Reads a page into Root (usually a freshly constructed form): applies Root's
// properties, creates the components in page order with csLoading set,
// applies each class' properties in declaration order, resolves links and
// events after every component exists, clears csLoading (Loaded), then runs
// Root's OnCreate when Root is a form. Throws EPageError with one message
// naming the component and property (and the line, where the JSON parser
// gives one); on failure every component the reader created is freed again.
void ReadPage(TComponent& Root, const std::string& Json);
// The same with the page's pictures taken from Pictures.
void ReadPage(TComponent& Root, const std::string& Json, TPagePictures& Pictures);
// Reads a page for a page designer. Root and every component the reader
// creates are in design mode (csDesigning) from their construction on. The
// page's root class may be one Root only stands in for (a class that builds
// itself from its own page): it must be Root's class or derive from it. Root
// takes the properties of its own class; events keep the names of the page
// class's handlers without binding them (NamedOnly events that do nothing);
// the page class's fields are not filled, and no OnCreate runs. Throws
// EPageError as ReadPage does.
void ReadPageForDesign(TComponent& Root, const std::string& Json, TPagePictures& Pictures);
// Text from outside (a page, a file name) as an error message quotes it: at
// most MaxBytes of it, then "...", with control characters and bytes that are
// no UTF-8 written as escapes, so the message stays one short line.
std::string ShownInMessage(std::string_view Text, std::size_t MaxBytes);
// The class the page's root describes ("TMainForm"); empty when the text is
// no JSON object with a class name (ReadPage then says what is wrong).
std::string PageRootClass(const std::string& Json);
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
// A fragment of a page (what a designer copies): the root's class without
// its name and properties, and as its children each of Components (of Root)
// with everything nested under it. Links to components outside the fragment
// are left out, so it reads into any root.
std::string WritePageFragment(const TComponent& Root, const std::string& RootClass,
                              const std::vector<const TComponent*>& Components);
