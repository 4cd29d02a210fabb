// The registry of published classes that the page reader and writer use.
#include "platform/pagedata/Published.h"

#include <algorithm>
#include <map>

namespace {
std::map<std::string, TClassInfo, std::less<>>& Registry() {
  static std::map<std::string, TClassInfo, std::less<>> registry;
  return registry;
}

// Each class's properties, gathered once: the page writer and the property
// grid ask for them per component and per property. Any registration may
// change them (or move the declarations they point to): it forgets them all.
std::map<std::string, std::vector<const TPropInfo*>, std::less<>>& PropertiesByClass() {
  static std::map<std::string, std::vector<const TPropInfo*>, std::less<>> properties;
  return properties;
}

std::vector<const TPropInfo*> GatherProperties(std::string_view ClassName) {
  std::vector<const TClassInfo*> chain;  // the class first, its root last
  for (const TClassInfo* info = FindClassInfo(ClassName); info; info = FindClassInfo(info->Parent)) {
    if (std::find(chain.begin(), chain.end(), info) != chain.end()) break;  // a loop in the parents
    chain.push_back(info);
  }
  std::vector<const TPropInfo*> all;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const std::vector<std::string>& hidden = (*it)->Hidden;
    all.erase(std::remove_if(
                  all.begin(), all.end(),
                  [&](const TPropInfo* q) { return std::find(hidden.begin(), hidden.end(), q->Name) != hidden.end(); }),
              all.end());
    for (const TPropInfo& p : (*it)->Props) {
      all.erase(std::remove_if(all.begin(), all.end(), [&](const TPropInfo* q) { return q->Name == p.Name; }),
                all.end());
      all.push_back(&p);
    }
  }
  return all;
}

const std::vector<const TPropInfo*>& PropertiesOf(std::string_view ClassName) {
  auto& known = PropertiesByClass();
  auto it = known.find(ClassName);
  if (it == known.end()) it = known.emplace(std::string(ClassName), GatherProperties(ClassName)).first;
  return it->second;
}
}  // namespace

// Registering a class again replaces its earlier entry.
void RegisterClassInfo(TClassInfo Info) {
  // Kept for the whole run: the lists lose the room they grew into.
  Info.Props.shrink_to_fit();
  Info.Hidden.shrink_to_fit();
  std::string name = Info.Name;
  Registry().insert_or_assign(std::move(name), std::move(Info));
  PropertiesByClass().clear();
}

const TClassInfo* FindClassInfo(std::string_view Name) {
  if (Name.empty()) return nullptr;
  auto it = Registry().find(Name);
  return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> RegisteredClassNames() {
  std::vector<std::string> names;
  for (const auto& entry : Registry()) names.push_back(entry.first);
  return names;
}

std::vector<const TPropInfo*> AllProperties(std::string_view ClassName) { return PropertiesOf(ClassName); }

const TPropInfo* FindProperty(std::string_view ClassName, std::string_view PropName) {
  for (const TPropInfo* p : PropertiesOf(ClassName))
    if (p->Name == PropName) return p;
  return nullptr;
}

TComponent* CreateFreshInstance(std::string_view ClassName, TComponent* Owner) {
  for (const TClassInfo* info = FindClassInfo(ClassName); info; info = FindClassInfo(info->Parent)) {
    if (info->Create) return info->Create(Owner);
    if (info->Parent.empty()) break;
  }
  return nullptr;
}

bool SamePropValue(const TPropValue& A, const TPropValue& B) {
  if (A.index() != B.index()) return false;
  if (auto* a = std::get_if<TMethodValue>(&A)) return a->Handler == std::get<TMethodValue>(B).Handler;
  if (auto* a = std::get_if<bool>(&A)) return *a == std::get<bool>(B);
  if (auto* a = std::get_if<std::int64_t>(&A)) return *a == std::get<std::int64_t>(B);
  if (auto* a = std::get_if<double>(&A)) return *a == std::get<double>(B);
  if (auto* a = std::get_if<std::string>(&A)) return *a == std::get<std::string>(B);
  if (auto* a = std::get_if<std::vector<std::string>>(&A)) return *a == std::get<std::vector<std::string>>(B);
  if (auto* a = std::get_if<TComponent*>(&A)) return *a == std::get<TComponent*>(B);
  return true;  // both empty
}
