#pragma once
// Reads a page: a component tree in JSON (the format: PageReader.cpp).
#include <cstddef>
#include <cstdint>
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

// The pixels a page's pictures may take once decoded, all together (64
// Mpixel, 256 MiB of pixels): each picture's size is read from its header
// before it is decoded, and a picture that would take the page past this is
// refused with a page error naming its component and property.
constexpr std::uint64_t kPagePicturePixels = std::uint64_t{64} << 20;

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
// The class the page's root describes ("TMainForm"); empty when the text is
// no JSON object with a class name (ReadPage then says what is wrong).
std::string PageRootClass(const std::string& Json);
