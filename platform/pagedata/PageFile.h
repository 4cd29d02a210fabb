#pragma once
// A page read from a file, with the pictures it names beside it.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/pagedata/PageReader.h"

class TPageFile : public TPagePictures {
public:
  // A page file or picture larger than these is refused unread: a page is a
  // few kilobytes and a photograph a few megabytes.
  static constexpr std::uintmax_t MaxPageBytes = std::uintmax_t{16} << 20;
  static constexpr std::uintmax_t MaxPictureBytes = std::uintmax_t{64} << 20;

  // Reads the page's text. Only a regular file is read (never a directory,
  // device or pipe, so nothing waits for input). Throws EPageError naming the
  // file and the reason when it cannot be read.
  explicit TPageFile(const std::string& Path);
  const std::string& Text() const { return FText; }

  // A picture is named by a path relative to the page file's folder, in that
  // folder or one below it: no absolute path, no "..", and no symbolic link
  // that leads out of the folder. Each file is read once.
  const std::vector<unsigned char>& Find(const std::string& Name) override;

private:
  std::filesystem::path FFolder;
  std::string FText;
  std::map<std::string, std::vector<unsigned char>> FPictures;
};
