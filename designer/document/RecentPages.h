#pragma once
// The pages opened or saved last, newest first, for File > Open Recent:
// kept in the user's configuration folder (XDG_CONFIG_HOME, else
// ~/.config) as one absolute path a line, written whole so that a crash
// leaves the old list or the new one.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr std::size_t RecentPagesKept = 8;

// Path first, any older mention of it gone, at most Kept entries.
std::vector<std::string> WithRecent(std::vector<std::string> List, const std::string& Path,
                                    std::size_t Kept = RecentPagesKept);

// qx400-settings-designer/recent-pages in the configuration folder.
std::filesystem::path RecentPagesFile();
// The list as written; empty when there is none (or it cannot be read).
std::vector<std::string> ReadRecentPages();
// Puts Path first in the written list; a list that cannot be written is
// left as it was (an old list is no reason to stop the user's work).
void RememberRecentPage(const std::filesystem::path& Path);
