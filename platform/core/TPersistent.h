#pragma once
#include "platform/core/TObject.h"

// Objects that can be copied with Assign and stored as nested page properties
// (Font, Constraints, Lines, Items, Picture).
class TPersistent : public TObject {
  T_CLASS(TPersistent, TObject)
  // Copies Source into this object; throws EComponentError when the classes do not fit.
  virtual void Assign(const TPersistent& Source);
};
