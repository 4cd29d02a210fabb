/*
 * The fallback Assign: it copies nothing and throws, naming both classes.
 */
#include "platform/TPersistent.h"

#include <string>

#include "platform/Exceptions.h"

void TPersistent::Assign(const TPersistent& Source) {
  throw EComponentError(std::string("Cannot assign a ") + Source.ClassName() + " to a " + ClassName());
}
