#include "platform/system/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>

#include "platform/core/Exceptions.h"
#include "platform/core/Translate.h"

namespace {

TFileWriteCall fileWriteCall = ::write;

std::uint64_t RandomDraw() {
  thread_local std::mt19937_64 random(std::random_device{}());
  return random();
}
TFileNameDraw fileNameDraw = RandomDraw;

// The kernel follows at most 40 links in one path; so does the resolution here.
constexpr int MaxLinkHops = 40;
// Room in a file name (255 bytes) for the temporary's dot and suffix.
constexpr std::size_t MaxTemporaryStem = 200;
constexpr int TemporaryNameTries = 100;

// In the language of the words around it.
std::string Reason(int Error) { return SystemErrorText(Error); }

[[noreturn]] void Fail(const std::filesystem::path& Target, const std::string& Why) {
  throw EFileWriteError(WithValues(Translate("TAtomicFile", "cannot write \"%1\": %2"), {Target.string(), Why}));
}

// Why (a text of the catalogue) with the system's reason for Error as its %1.
[[noreturn]] void FailFor(const std::filesystem::path& Target, const char* Why, int Error) {
  Fail(Target, WithValues(Translate("TAtomicFile", Why), {Reason(Error)}));
}

// A descriptor closed on every way out.
struct TOpenHandle {
  int Fd = -1;
  explicit TOpenHandle(int Value) : Fd(Value) {}
  ~TOpenHandle() {
    if (Fd >= 0) ::close(Fd);
  }
  TOpenHandle(const TOpenHandle&) = delete;
  TOpenHandle& operator=(const TOpenHandle&) = delete;
};

// The temporary's name, removed from its folder unless it was renamed over the target.
struct TTemporaryName {
  int Folder;
  std::string Name;
  bool Kept = false;
  ~TTemporaryName() {
    if (!Kept && !Name.empty()) ::unlinkat(Folder, Name.c_str(), 0);
  }
};

// The file a write to Target replaces: Target itself, or the end of its chain
// of symbolic links. A relative link is read from the link's own folder, as
// the kernel does (no lexical clean-up: "a/../b" through a linked folder "a"
// is not "b").
std::filesystem::path FileToReplace(const std::filesystem::path& Target) {
  std::filesystem::path path = Target;
  for (int hop = 0; hop <= MaxLinkHops; ++hop) {
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) {
      if (errno == ENOENT && hop == 0) return path;  // a new file
      if (errno == ENOENT)
        Fail(Target, WithValues(Translate("TAtomicFile", "it is a symbolic link to \"%1\", which does not exist"),
                                {path.string()}));
      Fail(Target, Reason(errno));
    }
    if (!S_ISLNK(status.st_mode)) return path;
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(path, error);
    if (error) Fail(Target, Reason(error.value()));
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  Fail(Target, Reason(ELOOP));
}

// Creates a new file of a fresh name in Folder. O_EXCL with O_NOFOLLOW: a
// name already taken, by a file or a link, is never opened.
int CreateTemporary(int Folder, const std::string& Name, TTemporaryName& Temporary,
                    const std::filesystem::path& Target) {
  for (int attempt = 0; attempt < TemporaryNameTries; ++attempt) {
    std::string candidate = TemporaryFileName(Name, fileNameDraw());
    const int fd = ::openat(Folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      Temporary.Name = std::move(candidate);
      return fd;
    }
    if (errno != EEXIST) Fail(Target, Reason(errno));
  }
  Fail(Target, Translate("TAtomicFile", "no free name for a temporary file in its folder"));
}

// The replaced file's group (and owner, when that can be given away) and mode.
// The group is kept or the write refused: a file readable by its group must
// not become readable by another one.
void KeepAttributes(int Fd, const struct stat& Old, const std::filesystem::path& Target) {
  struct stat fresh;
  if (::fstat(Fd, &fresh) != 0) Fail(Target, Reason(errno));
  const bool mayGiveAway = ::geteuid() == 0;
  const bool ownerDiffers = mayGiveAway && fresh.st_uid != Old.st_uid;
  if (ownerDiffers || fresh.st_gid != Old.st_gid) {
    if (::fchown(Fd, ownerDiffers ? Old.st_uid : static_cast<uid_t>(-1), Old.st_gid) != 0)
      FailFor(Target, TRANSLATE_NOOP("TAtomicFile", "cannot keep its owner and group: %1"), errno);
  }
  // After fchown, which clears the set-id bits.
  if (::fchmod(Fd, Old.st_mode & 07777) != 0)
    FailFor(Target, TRANSLATE_NOOP("TAtomicFile", "cannot keep its permissions: %1"), errno);
}

void WriteAll(int Fd, std::string_view Bytes, const std::filesystem::path& Target) {
  std::size_t written = 0;
  while (written < Bytes.size()) {
    const ssize_t count = fileWriteCall(Fd, Bytes.data() + written, Bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail(Target, Reason(errno));
    if (count == 0) Fail(Target, Reason(EIO));
    written += static_cast<std::size_t>(count);
  }
}

}  // namespace

std::string TemporaryFileName(const std::string& Name, std::uint64_t Draw) {
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(Draw));
  return "." + Name.substr(0, MaxTemporaryStem) + suffix;
}

TFileNameDraw SetFileNameDraw(TFileNameDraw Draw) {
  const TFileNameDraw previous = fileNameDraw;
  fileNameDraw = Draw ? Draw : RandomDraw;
  return previous;
}

TFileWriteCall SetFileWriteCall(TFileWriteCall Call) {
  const TFileWriteCall previous = fileWriteCall;
  fileWriteCall = Call ? Call : ::write;
  return previous;
}

void WriteFileAtomically(const std::filesystem::path& Target, std::string_view Bytes) {
  const std::filesystem::path file = FileToReplace(Target);
  const std::string name = file.filename().string();
  if (name.empty() || name == "." || name == "..")
    Fail(Target, Translate("TAtomicFile", "it names a folder, not a file"));
  const std::filesystem::path folderPath = file.has_parent_path() ? file.parent_path() : ".";
  TOpenHandle folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Fd < 0) Fail(Target, Reason(errno));

  // Everything from here on is relative to the folder opened once.
  struct stat old;
  const bool exists = ::fstatat(folder.Fd, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) Fail(Target, Reason(errno));
  if (exists && S_ISLNK(old.st_mode))
    Fail(Target, Translate("TAtomicFile", "it was replaced by a symbolic link while being written"));
  if (exists && S_ISDIR(old.st_mode)) Fail(Target, Reason(EISDIR));
  if (exists && !S_ISREG(old.st_mode)) Fail(Target, Translate("TAtomicFile", "it is not a regular file"));

  TTemporaryName temporary{folder.Fd, {}};
  TOpenHandle handle(CreateTemporary(folder.Fd, name, temporary, Target));
  if (exists) KeepAttributes(handle.Fd, old, Target);
  WriteAll(handle.Fd, Bytes, Target);
  if (::fsync(handle.Fd) != 0) Fail(Target, Reason(errno));
  const int closed = ::close(handle.Fd);
  handle.Fd = -1;
  if (closed != 0) Fail(Target, Reason(errno));
  if (::renameat(folder.Fd, temporary.Name.c_str(), folder.Fd, name.c_str()) != 0) Fail(Target, Reason(errno));
  temporary.Kept = true;
  // The new name lasts a crash only once the folder is on disk too. The file
  // is already replaced here: the message says so.
  if (::fsync(folder.Fd) != 0)
    FailFor(Target, TRANSLATE_NOOP("TAtomicFile", "written, but its folder could not be flushed to disk: %1"), errno);
}
