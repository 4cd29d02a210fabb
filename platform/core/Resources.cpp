#include "platform/core/Resources.h"

#include <functional>
#include <map>

namespace {
std::map<std::string, std::vector<unsigned char>, std::less<>>& Registry() {
  static std::map<std::string, std::vector<unsigned char>, std::less<>> registry;
  return registry;
}
}  // namespace

void RegisterResource(std::string Name, std::vector<unsigned char> Data) {
  Registry()[std::move(Name)] = std::move(Data);
}

const std::vector<unsigned char>* FindResource(std::string_view Name) {
  const auto& registry = Registry();
  const auto it = registry.find(Name);
  return it == registry.end() ? nullptr : &it->second;
}
