#pragma once
#include "platform/core/TObject.h"

// Objects that can be copied with Assign and stored as nested page properties
// (Font, Constraints, Lines, Items, Picture).
class TPersistent : public TObject {
  T_CLASS(TPersistent, TObject)
  // Copies Source into this object; throws EComponentError when the classes do not fit.
  virtual void Assign(const TPersistent& Source);

protected:
  // The guard of a copy that must not copy an object onto itself.
  bool IsSelf(const TPersistent& Source) const { return &Source == this; }
};

// Refuses a copy between classes that do not fit (EComponentError).
[[noreturn]] void ThrowCannotAssign(const TPersistent& Source, const char* TargetClass);
