#pragma once
// The page file: a component tree in JSON. See the README for the format.
#include <string>

class TComponent;

// Reads a page into Root (usually a freshly constructed form): applies Root's
// properties, creates the components in page order with csLoading set,
// applies each class' properties in declaration order, resolves links and
// events after every component exists, clears csLoading (Loaded), then runs
// Root's OnCreate when Root is a form. Throws EPageError with one message
// naming the component and property (and the line, where the JSON parser
// gives one); on failure every component the reader created is freed again.
void ReadPage(TComponent& Root, const std::string& Json);
// Writes Root and its tree back in the same format, with only the properties
// that differ from a fresh instance of each class.
std::string WritePage(const TComponent& Root);
