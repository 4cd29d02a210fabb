#pragma once
// The pictures of the page being designed, by the names the page gives them:
// read from beside the page file (with the page reader's rules for where a
// picture may lie) or taken from a photograph the page was started from.
// Kept in memory, so undo and paste read them again without the disk, and a
// page saved elsewhere takes its pictures along.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/pagedata/PageReader.h"

class TPageFile;

class TPictureStore : public TPagePictures {
public:
  TPictureStore();
  ~TPictureStore() override;
  TPictureStore(const TPictureStore&) = delete;
  TPictureStore& operator=(const TPictureStore&) = delete;

  // Pictures not yet known are read from beside this page file from now on;
  // the pictures known so far are forgotten.
  void ReadBeside(std::unique_ptr<TPageFile> Page);
  // Forgets every picture; new ones come only through Add.
  void Clear();
  void Add(const std::string& Name, std::vector<unsigned char> Bytes);
  const std::vector<unsigned char>& Find(const std::string& Name) override;

  // Puts each named picture into Folder under its name (sub-folders made as
  // needed), unless a file with the same bytes is there already; each file
  // whole or not at all. Returns the files it added. Throws
  // std::runtime_error when another file of that name is there or a write
  // fails; then the files it added are gone again.
  std::vector<std::filesystem::path> WriteInto(const std::filesystem::path& Folder,
                                               const std::vector<std::string>& Names);
  // Takes back what WriteInto added (a save that failed afterwards).
  static void RemoveAdded(const std::vector<std::filesystem::path>& Added);

  // A photograph's bytes: a regular file of at most the page reader's
  // largest picture. Throws std::runtime_error saying why not.
  static std::vector<unsigned char> ReadPhotograph(const std::filesystem::path& Path);

private:
  std::unique_ptr<TPageFile> FPage;
  std::map<std::string, std::vector<unsigned char>> FBytes;
};
