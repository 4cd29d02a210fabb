/*
 * Maps a page's path to one file in the state folder, and writes, reads and deletes the copy
 * there. These operations all find it through RecoveryPathFor, so a relative page path leads to
 * the same copy only while the current directory stays the same.
 */
#include "designer/document/RecoveryCopy.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/system/AtomicFile.h"

namespace {
// FNV-1a: a short, stable name for a path.
std::uint64_t NameHash(const std::string& Text) {
  // The result is part of a file name that a later run must find again, so changing this
  // calculation would orphan existing copies.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char ch : Text) {
    // Without the cast, a byte above 127 could be sign-extended and change the upper bits too.
    hash ^= static_cast<unsigned char>(ch);
    hash *= 1099511628211ull;
  }
  return hash;
}
}  // namespace

std::filesystem::path RecoveryFolder() {
  std::filesystem::path state;
  // The base directory specification: an unset or relative value counts as unset.
  if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/')
    state = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    state = std::filesystem::path(home) / ".local" / "state";
  else
    state = std::filesystem::temp_directory_path();
  return state / "qx400-settings-designer";
}

std::filesystem::path RecoveryPathFor(const std::filesystem::path& Page) {
  const std::filesystem::path absolute = std::filesystem::absolute(Page).lexically_normal();
  // Sixteen hexadecimal digits and the terminating null.
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(NameHash(absolute.string())));
  return RecoveryFolder() / (absolute.stem().string() + "-" + hash + ".json");
}

void WriteRecovery(const std::filesystem::path& Page, const std::string& Text) {
  const std::filesystem::path target = RecoveryPathFor(Page);
  std::filesystem::create_directories(target.parent_path());
  // The user's own: nobody else reads the pages being edited.
  std::error_code ignored;
  // Set on every write, so a folder that already existed is narrowed too.
  std::filesystem::permissions(target.parent_path(), std::filesystem::perms::owner_all, ignored);
  WriteFileAtomically(target, Text);
}

std::optional<std::string> ReadRecovery(const std::filesystem::path& Page) {
  std::ifstream in(RecoveryPathFor(Page), std::ios::binary);
  // An empty copy still opens and gives an empty string, not nullopt.
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RemoveRecovery(const std::filesystem::path& Page) {
  // A missing copy is no error.
  std::error_code ignored;
  std::filesystem::remove(RecoveryPathFor(Page), ignored);
}
