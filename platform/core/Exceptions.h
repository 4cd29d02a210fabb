#pragma once
#include <stdexcept>
#include <string>

// Base of the component model's exceptions; what() is the message the
// standard exception report shows.
class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
};
class EOutOfResources : public Exception {
  using Exception::Exception;
};
class EComponentError : public Exception {
  using Exception::Exception;
};
class EStringListError : public Exception {
  using Exception::Exception;
};
class EInvalidGraphic : public Exception {
  using Exception::Exception;
};
class EPageError : public Exception {
  using Exception::Exception;
};
// A file could not be written; the message names the file and the system's
// reason. What was there before is unchanged.
class EFileWriteError : public Exception {
  using Exception::Exception;
};
