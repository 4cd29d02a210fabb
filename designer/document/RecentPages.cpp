/*
 * Keeps a most-recently-used list of page paths in a small text file, one path a line. Remembering
 * a page reads the list, moves the path to the front and writes everything back; nothing stays in
 * memory between calls.
 */
#include "designer/document/RecentPages.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/system/AtomicFile.h"

// Removing every equal entry before inserting keeps a path from appearing twice: A, B, C with C
// added gives C, A, B, and nothing falls off the end.
std::vector<std::string> WithRecent(std::vector<std::string> List, const std::string& Path, std::size_t Kept) {
  List.erase(std::remove(List.begin(), List.end(), Path), List.end());
  List.insert(List.begin(), Path);
  if (List.size() > Kept) List.resize(Kept);
  return List;
}

std::filesystem::path RecentPagesFile() {
  std::filesystem::path config;
  // The base directory specification: an unset or relative value counts as unset.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
    config = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    config = std::filesystem::path(home) / ".config";
  else
    config = std::filesystem::temp_directory_path();
  return config / "qx400-settings-designer" / "recent-pages";
}

std::vector<std::string> ReadRecentPages() {
  std::vector<std::string> list;
  std::ifstream in(RecentPagesFile());
  // Blank lines don't use up a place among the RecentPagesKept entries.
  for (std::string line; std::getline(in, line) && list.size() < RecentPagesKept;)
    if (!line.empty()) list.push_back(line);
  return list;
}

void RememberRecentPage(const std::filesystem::path& Path) {
  // Entries are compared as plain text, so "./a" and "a" must first become the same string.
  // Symbolic links are not resolved.
  const std::string absolute = std::filesystem::absolute(Path).lexically_normal().string();
  std::string text;
  for (const std::string& line : WithRecent(ReadRecentPages(), absolute)) text += line + "\n";
  std::error_code error;
  std::filesystem::create_directories(RecentPagesFile().parent_path(), error);
  try {
    WriteFileAtomically(RecentPagesFile(), text);
  } catch (const std::exception&) {
    // Not remembered: the page itself was opened or saved all the same.
  }
}
