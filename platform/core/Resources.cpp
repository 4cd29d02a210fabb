/*
 * Keeps named byte blocks in one map; an entry views bytes held elsewhere or also owns them.
 */
#include "platform/core/Resources.h"

#include <functional>
#include <map>
#include <memory>

namespace {
struct TResource {
  TResourceBytes Bytes;
  std::unique_ptr<std::vector<unsigned char>> Owned;  // for data made at run time
};

// Built on first call, so static initialisers elsewhere can register already.
std::map<std::string, TResource, std::less<>>& Registry() {
  static std::map<std::string, TResource, std::less<>> registry;
  return registry;
}
}  // namespace

void RegisterResource(std::string Name, TResourceBytes Data) { Registry()[std::move(Name)] = TResource{Data, nullptr}; }

void RegisterResource(std::string Name, std::vector<unsigned char> Data) {
  auto owned = std::make_unique<std::vector<unsigned char>>(std::move(Data));
  // The vector stays at its heap address when its pointer moves into the map, so this view remains
  // valid.
  const TResourceBytes bytes(*owned);
  Registry()[std::move(Name)] = TResource{bytes, std::move(owned)};
}

const TResourceBytes* FindResource(std::string_view Name) {
  const auto& registry = Registry();
  const auto it = registry.find(Name);
  return it == registry.end() ? nullptr : &it->second.Bytes;
}
