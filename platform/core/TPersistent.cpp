/*
 * Supplies the default Assign, which refuses every source, so overrides copy what they accept and
 * pass the rest here.
 */
#include "platform/core/TPersistent.h"

#include <string>

#include "platform/core/Exceptions.h"

void TPersistent::Assign(const TPersistent& Source) { ThrowCannotAssign(Source, ClassName()); }

void ThrowCannotAssign(const TPersistent& Source, const char* TargetClass) {
  throw EComponentError(std::string("Cannot assign a ") + Source.ClassName() + " to a " + TargetClass);
}
