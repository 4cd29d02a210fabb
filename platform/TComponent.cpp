/*
 * Keeps the ownership tree of components: an owner lists what it owns, deletes it when it is
 * destroyed itself, and finds it by name. Inserting or removing a component is announced through
 * Notification, which passes removals on down the tree. Components outside that tree can pair up
 * with FreeNotification to hear of each other's end. Both lists hold plain pointers, so each link
 * has to be cut on both sides before either object is gone.
 */
#include "platform/TComponent.h"

#include <algorithm>
#include <cctype>

namespace {
// ASCII letters compare without regard to case. The casts matter because tolower is undefined for
// negative char values.
bool SameText(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(A[i])) != std::tolower(static_cast<unsigned char>(B[i])))
      return false;
  return true;
}
}  // namespace

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

// Owned components go first, then free-notification partners are told, and the owner is told last.
// Derived destructors have already run by now, so a receiver may compare the pointer but not use
// it as its former type.
TComponent::~TComponent() {
  BeginDestroy();
  DestroyComponents();
  // Whoever asked to hear of our end hears it now, and forgets us.
  while (!FFreeNotifies.empty()) {
    // The pair is undone on both sides before the call, so the receiver may change its own links
    // and will not notify this dead object later.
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

// An empty name is accepted and skips both checks. The search ignores case, so renaming "edit1" to
// "Edit1" finds the component itself, which is allowed.
void TComponent::SetName(const std::string& NewName) {
  if (NewName == FName) return;
  if (!NewName.empty()) {
    if (!IsValidIdent(NewName)) throw EComponentError("'" + NewName + "' is not a valid component name");
    if (FOwner) {
      TComponent* other = FOwner->FindComponent(NewName);
      if (other && other != this)
        throw EComponentError("A component named " + NewName + " already exists");
    }
  }
  FName = NewName;
}

TComponent* TComponent::FindComponent(std::string_view AName) const {
  if (AName.empty()) return nullptr;
  for (TComponent* c : FComponents)
    if (SameText(c->FName, AName)) return c;
  return nullptr;
}

// Returns the lowest free number: with Button1 and Button3 owned, the stem "Button" gives
// "Button2". The name is not reserved until it is set.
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
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
  Notification(AComponent, TOperation::opInsert);
}

// The notice goes out while the component is still listed and owned, so handlers see the old
// state.
void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner != this) return;
  Notification(AComponent, TOperation::opRemove);
  FComponents.erase(std::remove(FComponents.begin(), FComponents.end(), AComponent), FComponents.end());
  AComponent->FOwner = nullptr;
}

// The link is stored on both sides and once per pair, so whichever dies first can reach the other,
// and repeated calls add nothing.
void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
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
  // siblings on a page are common.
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
