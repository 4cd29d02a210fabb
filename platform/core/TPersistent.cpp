#include "platform/core/TPersistent.h"

#include <string>

#include "platform/core/Exceptions.h"

void TPersistent::Assign(const TPersistent& Source) {
  throw EComponentError(std::string("Cannot assign a ") + Source.ClassName() + " to a " + ClassName());
}
