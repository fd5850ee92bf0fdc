// A fresh directory for one test, removed with everything in it afterwards,
// with helpers to write files into it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "host/cf/CoreFoundation.h"

class TempDirectory {
 public:
  TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pdehost-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  ~TempDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }

  const std::string& path() const { return path_; }

  // Writes `text` to the file at `relative`, making its folders.
  std::string write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path file = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
  }

  // Writes a property list as an XML property-list file.
  std::string writePropertyList(const std::string& relative, CFPropertyListRef plist) const {
    Owned<CFDataRef> xml = CFPropertyListCreateXMLData(plist);
    return write(relative, std::string(reinterpret_cast<const char*>(CFDataGetBytePtr(xml)),
                                       static_cast<size_t>(CFDataGetLength(xml))));
  }

 private:
  std::string path_;
};
