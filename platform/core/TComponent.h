#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Events.h"
#include "platform/core/Exceptions.h"
#include "platform/core/TPageTexts.h"
#include "platform/core/TPersistent.h"

enum TComponentStateFlag : unsigned {
  csLoading = 1u << 0,
  csReading = 1u << 1,
  csDesigning = 1u << 2,
  csDestroying = 1u << 3,
  csFreeNotification = 1u << 4,  // linked by FreeNotification at some time
};

enum class TOperation { opInsert, opRemove };

// Ownership: an owner destroys what it owns (last created first); a destroyed
// component leaves its owner's list and tells every component that asked for
// FreeNotification, so references held elsewhere can be cleared.
class TComponent : public TPersistent {
  T_CLASS(TComponent, TPersistent)
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return FOwner; }

  const std::string& Name() const { return FName; }
  // Throws EComponentError for a name that is not an identifier or is already
  // used by another component of the same owner (compared without case).
  virtual void SetName(const std::string& NewName);
  static bool IsValidIdent(std::string_view S);

  std::intptr_t Tag() const { return FTag; }
  void SetTag(std::intptr_t Value) { FTag = Value; }

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int Index) const { return FComponents.at(static_cast<size_t>(Index)); }
  // Compares names without regard to case; nullptr when none matches.
  TComponent* FindComponent(std::string_view AName) const;
  // Stem followed by the smallest number from 1 up that this component does not use yet.
  std::string UniqueName(std::string_view Stem) const;

  unsigned ComponentState() const { return FComponentState; }
  bool HasState(TComponentStateFlag Flag) const { return (FComponentState & Flag) != 0; }
  void SetDesigning(bool Value, bool SetChildren = true);
  // csLoading is set by the page reader around loading; Loaded() clears it.
  void SetLoadingState() { FComponentState |= csLoading; }
  virtual void Loaded();

  // Throws EComponentError when the new component's name is taken here.
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  // Frees, last created first, every owned component that Which picks, as
  // the owner's own end frees them all (see RemoveComponent).
  void FreeComponents(const std::function<bool(const TComponent*)>& Which);
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  // The page's texts of this component in other languages (the page reader
  // fills them, the writer and a page designer read them).
  TPageTexts& PageTexts() { return FPageTexts; }
  const TPageTexts& PageTexts() const { return FPageTexts; }

protected:
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  // Set before the subclass destructors run their own clean-up.
  void BeginDestroy() { FComponentState |= csDestroying; }
  void DestroyComponents();

private:
  TComponent* FOwner = nullptr;
  std::string FName;
  std::intptr_t FTag = 0;
  unsigned FComponentState = 0;
  std::vector<TComponent*> FComponents;
  // The named ones among FComponents, by name in lower case: name checks and
  // look-ups stay quick however many components a page holds.
  std::unordered_map<std::string, TComponent*> FNames;
  bool FFreeingMany = false;
  std::vector<TComponent*> FFreeNotifies;
  TPageTexts FPageTexts;
};
