#pragma once
// Data embedded in the executable (the page file, the card photograph).
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using TResourceBytes = std::span<const unsigned char>;

// Data the executable holds for its whole run (a generated array): only its
// place is kept, the bytes are read where they are.
void RegisterResource(std::string Name, TResourceBytes Data);
// Data made at run time: the registry keeps its own copy.
void RegisterResource(std::string Name, std::vector<unsigned char> Data);
// nullptr when no resource has that name.
const TResourceBytes* FindResource(std::string_view Name);
