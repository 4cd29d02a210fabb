#pragma once
// A page's recovery copy: the text of a page with changes not saved yet,
// kept in the user's state folder (never beside the page), so that a
// designer that ended without saving them can offer them at its next start.
#include <filesystem>
#include <optional>
#include <string>

// $XDG_STATE_HOME (by default ~/.local/state), then the designer's folder.
std::filesystem::path RecoveryFolder();
// The copy for a page file: named by the page's file name and its absolute
// path, so that pages of the same name in other folders keep copies of their own.
std::filesystem::path RecoveryPathFor(const std::filesystem::path& Page);
// Writes the copy whole or not at all. Throws when it cannot.
void WriteRecovery(const std::filesystem::path& Page, const std::string& Text);
// The copy's text; nullopt when there is none.
std::optional<std::string> ReadRecovery(const std::filesystem::path& Page);
void RemoveRecovery(const std::filesystem::path& Page);
