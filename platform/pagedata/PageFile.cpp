/*
 * Loads a page's text when constructed and its pictures on demand, refusing whatever is no regular
 * file or exceeds a size limit. Find checks a picture's name as text, then resolves it on disk and
 * checks the real location, and only then reads and caches it. Page and pictures share
 * ReadRegularFile, whose plain reasons the callers wrap in a message that names the file.
 */
#include "platform/pagedata/PageFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "platform/core/Exceptions.h"
#include "platform/core/Translate.h"
#include "platform/pagedata/PageMessages.h"

namespace {

// Longest quote of a file name in a message.
constexpr std::size_t kShownPathBytes = 120;

std::string Quoted(const std::string& Text) { return "\"" + ShownInMessage(Text, kShownPathBytes) + "\""; }

std::string SystemReason(int Error) { return SystemErrorText(Error); }

// Closes the descriptor on every way out.
class TFileDescriptor {
public:
  explicit TFileDescriptor(int Fd) : FFd(Fd) {}
  ~TFileDescriptor() {
    if (FFd >= 0) ::close(FFd);
  }
  TFileDescriptor(const TFileDescriptor&) = delete;
  TFileDescriptor& operator=(const TFileDescriptor&) = delete;
  int Get() const { return FFd; }

private:
  int FFd;
};

// The bytes of a regular file of at most MaxBytes. Opening does not block
// (a named pipe is refused after opening, without reading from it). Throws
// std::runtime_error with the reason.
std::vector<unsigned char> ReadRegularFile(const std::filesystem::path& Path, std::uintmax_t MaxBytes) {
  // Without O_NONBLOCK, opening a named pipe would wait for a writer before fstat could reject it.
  // O_NOCTTY keeps a terminal from becoming the controlling one.
  TFileDescriptor fd(::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.Get() < 0) throw std::runtime_error(SystemReason(errno));
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) throw std::runtime_error(SystemReason(errno));
  if (S_ISDIR(info.st_mode)) throw std::runtime_error(Translate("TPageFile", "is a directory"));
  if (!S_ISREG(info.st_mode)) throw std::runtime_error(Translate("TPageFile", "is not a regular file"));
  const auto tooLarge = [MaxBytes] {
    return std::runtime_error(
        WithValues(Translate("TPageFile", "is larger than %1 MiB"), {std::to_string(MaxBytes >> 20)}));
  };
  // Refuses by the measured size before reading anything. A file of exactly MaxBytes passes.
  if (static_cast<std::uintmax_t>(info.st_size) > MaxBytes) throw tooLarge();
  std::vector<unsigned char> bytes;
  unsigned char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(SystemReason(errno));
    }
    if (n == 0) break;
    // The file may have grown since it was measured.
    if (bytes.size() + static_cast<std::size_t>(n) > MaxBytes) throw tooLarge();
    bytes.insert(bytes.end(), buffer, buffer + n);
  }
  return bytes;
}

[[noreturn]] void RefusePicture(const std::string& Name, const std::string& Why) {
  throw std::runtime_error(WithValues(Translate("TPageFile", "picture %1 %2"), {Quoted(Name), Why}));
}

bool HasControlCharacter(const std::string& Text) {
  // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative and count
  // as a control character. A NUL is caught too, which would otherwise cut the path short at the
  // system call.
  for (const char c : Text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

// Whether Inner is Outer or lies below it (both canonical).
bool LiesWithin(const std::filesystem::path& Inner, const std::filesystem::path& Outer) {
  // Compares whole path components, not characters: /a/pages2/x.png is not within /a/pages, though
  // the text begins the same.
  auto outer = Outer.begin();
  auto inner = Inner.begin();
  for (; outer != Outer.end(); ++outer, ++inner)
    if (inner == Inner.end() || *inner != *outer) return false;
  return true;
}

}  // namespace

TPageFile::TPageFile(const std::string& Path) {
  if (Path.empty()) throw EPageError(Translate("TPageFile", "Page error: no page file named"));
  try {
    const std::vector<unsigned char> bytes = ReadRegularFile(Path, MaxPageBytes);
    FText.assign(bytes.begin(), bytes.end());
    // Made absolute now, so a later change of working directory does not move the picture folder.
    // Errors from absolute are runtime_errors as well and end in the same handler.
    FFolder = std::filesystem::absolute(std::filesystem::path(Path)).parent_path();
  } catch (const std::runtime_error& e) {
    throw EPageError(WithValues(Translate("TPageFile", "Page error: %1: %2"), {Quoted(Path), e.what()}));
  }
}

const std::vector<unsigned char>& TPageFile::Find(const std::string& Name) {
  // The key is the name as spelled, so "a.png" and "./a.png" are read separately. Map entries stay
  // in place when others are added, so a returned reference holds as long as this object.
  if (const auto known = FPictures.find(Name); known != FPictures.end()) return known->second;
  if (Name.empty()) throw std::runtime_error(Translate("TPageFile", "no picture named"));
  if (HasControlCharacter(Name)) RefusePicture(Name, Translate("TPageFile", "is no file name"));
  const std::filesystem::path relative(Name);
  if (relative.is_absolute()) RefusePicture(Name, Translate("TPageFile", "is not named relative to the page's folder"));
  // Any ".." is refused, even in "sub/../a.png", which would end up inside the folder.
  for (const auto& part : relative)
    if (part == "..") RefusePicture(Name, Translate("TPageFile", "lies outside the page's folder"));
  std::error_code error;
  // The folder is resolved too, because LiesWithin needs both paths free of links.
  const std::filesystem::path folder = std::filesystem::canonical(FFolder, error);
  if (error) RefusePicture(Name, Translate("TPageFile", "cannot be found: the page's folder is gone"));
  const std::filesystem::path file = std::filesystem::canonical(folder / relative, error);
  if (error)
    RefusePicture(
        Name, WithValues(Translate("TPageFile", "is not in the page's folder (%1)"), {SystemErrorText(error.value())}));
  // A symbolic link may lead anywhere; the picture must still be in the folder.
  if (!LiesWithin(file, folder)) RefusePicture(Name, Translate("TPageFile", "lies outside the page's folder"));
  try {
    // The right side is evaluated first, so a failed read leaves no empty entry that a later call
    // would take for a known picture.
    return FPictures[Name] = ReadRegularFile(file, MaxPictureBytes);
  } catch (const std::runtime_error& e) {
    RefusePicture(Name, e.what());
  }
}
