/*
 * Keeps picture bytes in a map that fills on demand: Find answers from memory first and asks the
 * page file just for names it has not met, keeping what it gets. WriteInto fetches its bytes
 * through Find, so a save may still read from beside the old page file. It removes its own files
 * when anything throws; a caller whose save fails later passes the returned list to RemoveAdded.
 */
#include "designer/document/PictureStore.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/core/Translate.h"
#include "platform/pagedata/PageFile.h"
#include "platform/pagedata/PageMessages.h"
#include "platform/system/AtomicFile.h"

TPictureStore::TPictureStore() = default;
TPictureStore::~TPictureStore() = default;

void TPictureStore::ReadBeside(std::unique_ptr<TPageFile> Page) {
  // The same name may stand for another picture beside the new page, so the old bytes must not
  // answer for it.
  FBytes.clear();
  FPage = std::move(Page);
}

void TPictureStore::Clear() {
  FBytes.clear();
  FPage.reset();
}

void TPictureStore::Add(const std::string& Name, std::vector<unsigned char> Bytes) { FBytes[Name] = std::move(Bytes); }

// The reference points into the map. Adding other names leaves it valid, but Clear and ReadBeside
// end it, and Add under the same name replaces the bytes behind it.
const std::vector<unsigned char>& TPictureStore::Find(const std::string& Name) {
  auto it = FBytes.find(Name);
  if (it != FBytes.end()) return it->second;
  if (!FPage)
    throw std::runtime_error(
        WithValues(Translate("TPictureStore", "no picture \"%1\" belongs to the page"), {ShownInMessage(Name, 40)}));
  // The right side is evaluated before the map entry is made, so a read that throws leaves no
  // empty picture behind under this name.
  return FBytes[Name] = FPage->Find(Name);
}

namespace {
std::vector<unsigned char> ReadWhole(const std::filesystem::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  if (!in) throw std::runtime_error(WithValues(Translate("TPictureStore", "cannot read %1"), {Path.string()}));
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

std::vector<std::filesystem::path> TPictureStore::WriteInto(const std::filesystem::path& Folder,
                                                            const std::vector<std::string>& Names) {
  std::vector<std::filesystem::path> added;
  try {
    for (const std::string& name : Names) {
      const std::vector<unsigned char>& bytes = Find(name);
      const std::filesystem::path target = Folder / name;
      std::error_code error;
      if (std::filesystem::exists(target, error)) {
        // An equal file is skipped and not listed as added, so taking the save back does not
        // delete a file that was there before. Anything else of that name, a folder included, ends
        // in the error below.
        if (std::filesystem::is_regular_file(target, error) && ReadWhole(target) == bytes) continue;
        throw std::runtime_error(
            WithValues(Translate("TPictureStore", "another file named %1 is already in %2"), {name, Folder.string()}));
      }
      std::filesystem::create_directories(target.parent_path(), error);
      WriteFileAtomically(target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
      added.push_back(target);
    }
  } catch (...) {
    RemoveAdded(added);
    throw;
  }
  return added;
}

void TPictureStore::RemoveAdded(const std::vector<std::filesystem::path>& Added) {
  std::error_code ignored;
  // The error code keeps remove from throwing, so one file that cannot be removed neither stops
  // the rest nor replaces the exception WriteInto is passing on.
  for (const std::filesystem::path& file : Added) std::filesystem::remove(file, ignored);
}

std::vector<unsigned char> TPictureStore::ReadPhotograph(const std::filesystem::path& Path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(Path, error))
    throw std::runtime_error(WithValues(Translate("TPictureStore", "%1 is no file"), {Path.string()}));
  // When the size cannot be read, file_size returns the largest value of its type, so such a file
  // is turned down here too.
  if (std::filesystem::file_size(Path, error) > TPageFile::MaxPictureBytes)
    throw std::runtime_error(
        WithValues(Translate("TPictureStore", "%1 is larger than a photograph of a page may be"), {Path.string()}));
  return ReadWhole(Path);
}
