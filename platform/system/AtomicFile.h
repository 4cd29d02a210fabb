#pragma once
// Writing a whole file so that it is either the old file or the new one,
// never a part: a new temporary in the same folder, written, flushed and
// renamed over the target. No link planted at the temporary's name is ever
// followed.
#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Replaces Target's contents with Bytes. A symbolic link as Target updates
// the file it points to (a link to nothing is refused); an existing file
// keeps its mode and group, a new one gets 0666 less the umask. Throws
// EFileWriteError saying what failed and why; then Target and its folder
// are as they were.
void WriteFileAtomically(const std::filesystem::path& Target, std::string_view Bytes);

// The call that writes to the temporary, replaceable so that tests can make
// a disk fill up after so many bytes. Returns the one it replaces; nullptr
// restores the system's write().
using TFileWriteCall = ssize_t (*)(int Handle, const void* Buffer, std::size_t Count);
TFileWriteCall SetFileWriteCall(TFileWriteCall Call);

// The temporary's name in the target's folder for one random draw: hidden,
// beginning with the target's name.
std::string TemporaryFileName(const std::string& Name, std::uint64_t Draw);
// The source of those draws, replaceable so that tests can plant links at the
// names the writer will try. nullptr restores the random one.
using TFileNameDraw = std::uint64_t (*)();
TFileNameDraw SetFileNameDraw(TFileNameDraw Draw);
