// Writing a file whole or not at all: new files, replaced files and linked
// ones, and the faults that must leave everything as it was (a full disk, a
// read-only folder, links planted where the writer works, a link to nothing).
#include "platform/system/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "tests/fixtures/FullDisk.h"
#include "tests/fixtures/ScratchFolder.h"
#include "tests/fixtures/Tmpfs.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> Listing(const fs::path& Folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder)) names.insert(entry.path().filename().string());
  return names;
}

mode_t ModeOf(const fs::path& Path) {
  struct stat status {};
  ::stat(Path.c_str(), &status);
  return status.st_mode & 07777;
}

gid_t GroupOf(const fs::path& Path) {
  struct stat status {};
  ::stat(Path.c_str(), &status);
  return status.st_gid;
}

// The message of the error WriteFileAtomically throws, or "" when it wrote.
std::string WriteError(const fs::path& Target, std::string_view Bytes) {
  try {
    WriteFileAtomically(Target, Bytes);
  } catch (const EFileWriteError& error) {
    return error.what();
  }
  return "";
}

// Restores the seams however a test ends.
struct TSeamGuard {
  ~TSeamGuard() {
    SetFileWriteCall(nullptr);
    SetFileNameDraw(nullptr);
  }
};

// A write call that is interrupted every other time and otherwise writes 3 bytes.
int choppyCalls = 0;
ssize_t WriteChoppy(int Handle, const void* Buffer, std::size_t Count) {
  if (choppyCalls++ % 2 == 0) {
    errno = EINTR;
    return -1;
  }
  return ::write(Handle, Buffer, std::min<std::size_t>(Count, 3));
}

std::uint64_t nextDraw = 0;
std::uint64_t CountingDraw() { return ++nextDraw; }

class AtomicFileTest : public ::testing::Test {
protected:
  TScratchFolder FScratch{"atomicfile"};
  TSeamGuard FSeams;
  fs::path Folder() const { return FScratch.Path(); }
};

TEST_F(AtomicFileTest, NewFilesHoldTheBytesAndTheUsualMode) {
  struct TCase {
    mode_t Umask;
    std::string Bytes;
  };
  const std::vector<TCase> cases = {{022, "{}"}, {027, std::string(100000, 'x')}, {077, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Umask);
    const fs::path target = Folder() / ("new-" + std::to_string(c.Umask) + ".json");
    const mode_t previous = ::umask(c.Umask);
    const std::string error = WriteError(target, c.Bytes);
    ::umask(previous);
    EXPECT_EQ(error, "");
    EXPECT_EQ(ReadText(target), c.Bytes);
    EXPECT_EQ(ModeOf(target), 0666 & ~c.Umask);
  }
  EXPECT_EQ(Listing(Folder()).size(), cases.size()) << "a temporary was left behind";
}

TEST_F(AtomicFileTest, ReplacedFilesKeepModeAndGroup) {
  const fs::path target = Folder() / "page.json";
  WriteText(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  // Another group than the writer's own: any group for root, else a supplementary one.
  gid_t other = ::getegid() + 1;
  if (::geteuid() != 0) {
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    const auto found = std::find_if(groups, groups + std::max(count, 0), [](gid_t g) { return g != ::getegid(); });
    if (found == groups + std::max(count, 0)) GTEST_SKIP() << "no second group to give the file";
    other = *found;
  }
  ASSERT_EQ(::chown(target.c_str(), static_cast<uid_t>(-1), other), 0);
  EXPECT_EQ(WriteError(target, "new"), "");
  EXPECT_EQ(ReadText(target), "new");
  EXPECT_EQ(ModeOf(target), 0640u);
  EXPECT_EQ(GroupOf(target), other);
}

TEST_F(AtomicFileTest, LinkedTargetsUpdateTheFileLinkedTo) {
  // Absolute, relative and a chain of two; the real file in another folder,
  // 0640 and another group.
  const fs::path real = Folder() / "elsewhere" / "page.json";
  WriteText(real, "old");
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  const gid_t group = ::geteuid() == 0 ? ::getegid() + 1 : ::getegid();
  ASSERT_EQ(::chown(real.c_str(), static_cast<uid_t>(-1), group), 0);
  const fs::path links = Folder() / "links";
  fs::create_directories(links);
  fs::create_symlink(real, links / "absolute.json");
  fs::create_symlink("../elsewhere/page.json", links / "relative.json");
  fs::create_symlink("relative.json", links / "chained.json");
  for (const char* name : {"absolute.json", "relative.json", "chained.json"}) {
    SCOPED_TRACE(name);
    const std::string bytes = std::string("through ") + name;
    EXPECT_EQ(WriteError(links / name, bytes), "");
    EXPECT_TRUE(fs::is_symlink(links / name)) << "the link was replaced by a file";
    EXPECT_EQ(ReadText(real), bytes);
    EXPECT_EQ(ModeOf(real), 0640u);
    EXPECT_EQ(GroupOf(real), group);
  }
  EXPECT_EQ(Listing(links), (std::set<std::string>{"absolute.json", "relative.json", "chained.json"}));
  EXPECT_EQ(Listing(real.parent_path()), std::set<std::string>{"page.json"});
}

TEST_F(AtomicFileTest, RefusedTargetsLeaveEverythingAsItWas) {
  // A link to nothing is never written through; a folder is no file.
  const fs::path outside = Folder() / "outside";
  fs::create_directories(outside);
  const fs::path inside = Folder() / "inside";
  fs::create_directories(inside / "sub");
  fs::create_symlink(outside / "made.json", inside / "dangling.json");
  fs::create_symlink("dangling.json", inside / "to-dangling.json");
  struct TCase {
    std::string Name;
    std::string Reason;
  };
  const std::vector<TCase> cases = {
      {"dangling.json", "which does not exist"},
      {"to-dangling.json", "which does not exist"},
      {"sub", "Is a directory"},
  };
  const std::set<std::string> before = Listing(inside);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path target = inside / c.Name;
    const std::string error = WriteError(target, "bytes");
    EXPECT_NE(error.find("cannot write \"" + target.string() + "\": "), std::string::npos) << error;
    EXPECT_NE(error.find(c.Reason), std::string::npos) << error;
  }
  EXPECT_EQ(Listing(inside), before);
  EXPECT_TRUE(fs::is_empty(outside)) << "a file was made through the dangling link";
}

TEST_F(AtomicFileTest, LinksPlantedAtTheTemporaryNamesAreNeverFollowed) {
  // The first two names the writer will try are links out of the folder: to
  // a file that must stay as it is and to one that must not come to be.
  SetFileNameDraw(CountingDraw);
  nextDraw = 0;
  const fs::path victim = Folder() / "victim.txt";
  WriteText(victim, "precious");
  const fs::path page = Folder() / "page" / "page.json";
  WriteText(page, "old");
  fs::create_symlink(victim, page.parent_path() / TemporaryFileName("page.json", 1));
  fs::create_symlink(Folder() / "planted.txt", page.parent_path() / TemporaryFileName("page.json", 2));
  const std::set<std::string> before = Listing(page.parent_path());
  EXPECT_EQ(WriteError(page, "new"), "");
  EXPECT_EQ(ReadText(page), "new");
  EXPECT_EQ(ReadText(victim), "precious");
  EXPECT_FALSE(fs::exists(Folder() / "planted.txt"));
  EXPECT_EQ(Listing(page.parent_path()), before) << "the planted links were touched or a temporary was left";
}

TEST_F(AtomicFileTest, AFullDiskLeavesTheOldFileAndNoTemporary) {
  const fs::path target = Folder() / "page.json";
  WriteText(target, "the old page");
  for (const std::size_t room : {std::size_t{0}, std::size_t{1}, std::size_t{4000}}) {
    SCOPED_TRACE(room);
    const TFullDisk disk(room);
    const std::string error = WriteError(target, std::string(10000, 'n'));
    EXPECT_EQ(error, "cannot write \"" + target.string() + "\": No space left on device");
    EXPECT_EQ(ReadText(target), "the old page");
    EXPECT_EQ(Listing(Folder()), std::set<std::string>{"page.json"});
  }
}

TEST_F(AtomicFileTest, InterruptedAndShortWritesStillWriteEverything) {
  SetFileWriteCall(WriteChoppy);
  choppyCalls = 0;
  const fs::path target = Folder() / "page.json";
  std::string bytes;
  for (int i = 0; i < 1000; ++i) bytes += std::to_string(i) + ",";
  EXPECT_EQ(WriteError(target, bytes), "");
  EXPECT_EQ(ReadText(target), bytes);
  EXPECT_GT(choppyCalls, 1000);
}

TEST_F(AtomicFileTest, ARealFullFileSystemLeavesTheOldFile) {
  const fs::path disk = Folder() / "disk";
  TTmpfs tmpfs(disk, "size=256k");
  if (!tmpfs.Mounted()) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
  const fs::path target = disk / "page.json";
  WriteText(target, std::string(100000, 'o'));
  const std::string error = WriteError(target, std::string(200000, 'n'));
  EXPECT_EQ(error, "cannot write \"" + target.string() + "\": No space left on device");
  EXPECT_EQ(ReadText(target), std::string(100000, 'o'));
  EXPECT_EQ(Listing(disk), std::set<std::string>{"page.json"});
  // With the room back the same write goes through.
  EXPECT_EQ(WriteError(target, std::string(120000, 'n')), "");
  EXPECT_EQ(ReadText(target), std::string(120000, 'n'));
}

TEST_F(AtomicFileTest, AReadOnlyFolderSaysWhy) {
  // Root writes into a folder without write permission: for root the folder
  // is a tmpfs mounted read-only instead.
  const fs::path folder = Folder() / "locked";
  TTmpfs tmpfs(folder, "size=256k");
  const fs::path target = folder / "page.json";
  WriteText(target, "old");
  std::string reason = "Permission denied";
  if (tmpfs.Mounted()) {
    ASSERT_TRUE(tmpfs.MakeReadOnly());
    reason = "Read-only file system";
  } else if (::geteuid() == 0) {
    GTEST_SKIP() << "root ignores folder permissions and may not mount here";
  } else {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  }
  EXPECT_EQ(WriteError(target, "new"), "cannot write \"" + target.string() + "\": " + reason);
  EXPECT_EQ(ReadText(target), "old");
  EXPECT_EQ(Listing(folder), std::set<std::string>{"page.json"});
}

}  // namespace
