#pragma once
// Data embedded in the executable (the page file, the card photograph).
#include <string>
#include <string_view>
#include <vector>

void RegisterResource(std::string Name, std::vector<unsigned char> Data);
// nullptr when no resource has that name.
const std::vector<unsigned char>* FindResource(std::string_view Name);
