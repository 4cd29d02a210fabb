#pragma once
// The property grid's groups and filter: a component's rows fall into its
// own properties (the name, the caption and what its class adds), position
// and size, appearance, behaviour and events, in that order; a filter text
// keeps the rows whose path holds it, whatever the case.
#include <string>

#include "designer/document/PropertyRows.h"

enum class TPropertyGroup { Own, PositionAndSize, Appearance, Behaviour, Events };
inline constexpr int PropertyGroupCount = 5;

// The group of a row at depth 0 (a nested row goes with its property).
TPropertyGroup PropertyGroupOf(const TPropertyRow& Row);
const char* PropertyGroupCaption(TPropertyGroup Group);
bool PathMatches(const std::string& Path, const std::string& Filter);
