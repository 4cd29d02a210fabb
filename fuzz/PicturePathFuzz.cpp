// The picture names of a page read from a file, on any bytes: a name may only
// ever give the bytes of a file inside the page's folder. The folder holds
// symbolic links that lead out (to a file and to the folder above) and in;
// the file outside holds a mark that must never come back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/pagedata/PageFile.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* OutsideMark = "OUTSIDE THE PAGE'S FOLDER";

void WriteText(const fs::path& Path, const std::string& Text) { std::ofstream(Path, std::ios::binary) << Text; }

// The scratch tree, made once per process and removed at its end.
class TPictureTree {
public:
  TPictureTree() {
    std::string pattern = (fs::temp_directory_path() / "picturepath-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    FRoot = pattern;
    const fs::path page = FRoot / "page";
    fs::create_directories(page / "sub");
    WriteText(FRoot / "outside.jpg", OutsideMark);
    WriteText(page / "page.json", "{}");
    WriteText(page / "card.jpg", "inside");
    WriteText(page / "sub" / "inner.jpg", "inside, one folder down");
    fs::create_symlink(FRoot / "outside.jpg", page / "link-out.jpg");
    fs::create_symlink(FRoot, page / "up");
    fs::create_symlink(page / "card.jpg", page / "link-in.jpg");
    FPage = page / "page.json";
  }
  ~TPictureTree() {
    std::error_code ignored;
    fs::remove_all(FRoot, ignored);
  }
  TPictureTree(const TPictureTree&) = delete;
  TPictureTree& operator=(const TPictureTree&) = delete;
  const fs::path& Page() const { return FPage; }

private:
  fs::path FRoot, FPage;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const TPictureTree tree;
  const std::string name(reinterpret_cast<const char*>(Data), Size);
  TPageFile page(tree.Page().string());
  try {
    const std::vector<unsigned char>& bytes = page.Find(name);
    if (std::string(bytes.begin(), bytes.end()) == OutsideMark) __builtin_trap();
  } catch (const std::runtime_error&) {
    // Refused with a reason: what a name outside the folder must give.
  }
  return 0;
}
