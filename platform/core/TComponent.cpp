#include "platform/core/TComponent.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Translate.h"

namespace {
std::string Lower(std::string_view S) {
  std::string s(S);
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

[[noreturn]] void ThrowDuplicateName(const std::string& Name) {
  throw EComponentError(WithValues(Translate("TComponent", "A component named %1 already exists"), {Name}));
}
}  // namespace

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  BeginDestroy();
  DestroyComponents();
  // Whoever asked to hear of our end hears it now, and forgets us.
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    auto& theirs = other->FFreeNotifies;
    theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    other->Notification(this, TOperation::opRemove);
  }
  if (FOwner) FOwner->RemoveComponent(this);
}

bool TComponent::IsValidIdent(std::string_view S) {
  if (S.empty()) return false;
  auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!alpha(S[0])) return false;
  for (char c : S)
    if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

void TComponent::SetName(const std::string& NewName) {
  if (NewName == FName) return;
  if (!NewName.empty()) {
    if (!IsValidIdent(NewName))
      throw EComponentError(WithValues(Translate("TComponent", "'%1' is not a valid component name"), {NewName}));
    if (FOwner) {
      TComponent* other = FOwner->FindComponent(NewName);
      if (other && other != this) ThrowDuplicateName(NewName);
    }
  }
  if (FOwner && !FName.empty()) {
    auto named = FOwner->FNames.find(Lower(FName));
    if (named != FOwner->FNames.end() && named->second == this) FOwner->FNames.erase(named);
  }
  FName = NewName;
  if (FOwner && !FName.empty()) FOwner->FNames[Lower(FName)] = this;
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
  if (AName.empty()) return nullptr;
  auto it = FNames.find(Lower(AName));
  return it == FNames.end() ? nullptr : it->second;
}

std::string TComponent::UniqueName(std::string_view Stem) const {
  for (int i = 1;; ++i) {
    std::string candidate = std::string(Stem) + std::to_string(i);
    if (!FindComponent(candidate)) return candidate;
  }
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
  if (Value)
    FComponentState |= csDesigning;
  else
    FComponentState &= ~static_cast<unsigned>(csDesigning);
  if (SetChildren)
    for (TComponent* c : FComponents) c->SetDesigning(Value, true);
}

void TComponent::Loaded() { FComponentState &= ~static_cast<unsigned>(csLoading | csReading); }

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner == this) return;
  if (FindComponent(AComponent->FName)) ThrowDuplicateName(AComponent->FName);
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
  if (!AComponent->FName.empty()) FNames[Lower(AComponent->FName)] = AComponent;
  // What a component in design mode owns is being designed too, from its
  // construction on: a page designer's components never act as at run time.
  if (HasState(csDesigning)) AComponent->SetDesigning(true);
  Notification(AComponent, TOperation::opInsert);
}

// The owned components hear of a removal. When many go at once (the owner's
// end, FreeComponents) only one linked by FreeNotification is announced:
// telling every other of each would cost the square of their number, and
// references to components are held through FreeNotification.
void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner != this) return;
  const bool many = FFreeingMany || HasState(csDestroying);
  if (!many || AComponent->HasState(csFreeNotification)) Notification(AComponent, TOperation::opRemove);
  // Components leave last created first: look from the end.
  auto it = std::find(FComponents.rbegin(), FComponents.rend(), AComponent);
  if (it != FComponents.rend()) FComponents.erase(std::next(it).base());
  if (!AComponent->FName.empty()) {
    auto named = FNames.find(Lower(AComponent->FName));
    if (named != FNames.end() && named->second == AComponent) FNames.erase(named);
  }
  AComponent->FOwner = nullptr;
}

void TComponent::FreeComponents(const std::function<bool(const TComponent*)>& Which) {
  const bool outer = !FFreeingMany;
  FFreeingMany = true;
  // A component's end may free others (children, its own parts): look again
  // until a pass finds nothing more.
  for (bool freed = true; freed;) {
    freed = false;
    for (std::size_t i = FComponents.size(); i-- > 0;) {
      if (i >= FComponents.size()) continue;
      TComponent* c = FComponents[i];
      if (!Which(c)) continue;
      delete c;
      freed = true;
    }
  }
  if (outer) FFreeingMany = false;
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  FComponentState |= csFreeNotification;
  AComponent->FComponentState |= csFreeNotification;
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
    FFreeNotifies.push_back(AComponent);
  auto& theirs = AComponent->FFreeNotifies;
  if (std::find(theirs.begin(), theirs.end(), this) == theirs.end()) theirs.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  FFreeNotifies.erase(std::remove(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent), FFreeNotifies.end());
  auto& theirs = AComponent->FFreeNotifies;
  theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  // Owned components hear of each other's removal, as references among
  // siblings on a page are common (see RemoveComponent for mass removals).
  if (Operation == TOperation::opRemove && AComponent)
    for (size_t i = 0; i < FComponents.size(); ++i)
      if (FComponents[i] != AComponent) FComponents[i]->Notification(AComponent, Operation);
}

void TComponent::DestroyComponents() {
  // Last created first; each leaves the list as it goes.
  while (!FComponents.empty()) {
    TComponent* c = FComponents.back();
    delete c;  // its destructor calls RemoveComponent
    if (!FComponents.empty() && FComponents.back() == c) FComponents.pop_back();
  }
}
