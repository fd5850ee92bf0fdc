/*
 * Builds a one-page PostScript text and writes it to a uniquely named temporary file, which the
 * object owns and deletes when it is destroyed. `path` is empty until `Write` has created the
 * file.
 */
#include "pdedialog/TestPage.h"

#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// Text inside a PostScript string: backslash and parentheses escaped.
std::string PostScriptString(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    // A printer called "Lab (2)" becomes "Lab \(2\)", so its parentheses cannot end the string
    // early.
    if (c == '\\' || c == '(' || c == ')') escaped += '\\';
    escaped += c;
  }
  return escaped;
}

std::string PageText(const std::string& printer) {
  // The frame runs from (54, 54) to (558, 738) in points, and both text lines start 18 points
  // inside its left edge.
  return "%!PS-Adobe-3.0\n"
         "%%Title: " +
         std::string(kTestPageTitle) +
         "\n"
         "%%Pages: 1\n"
         "%%EndComments\n"
         "%%Page: 1 1\n"
         "2 setlinewidth 54 54 moveto 504 0 rlineto 0 684 rlineto -504 0 rlineto closepath "
         "stroke\n"
         "/Helvetica-Bold findfont 24 scalefont setfont 72 690 moveto (" +
         std::string(kTestPageTitle) +
         ") show\n"
         "/Helvetica findfont 14 scalefont setfont 72 660 moveto (Printer: " +
         PostScriptString(printer) +
         ") show\n"
         "showpage\n"
         "%%EOF\n";
}

}  // namespace

TestPage::~TestPage() {
  if (!path_.empty()) unlink(path_.c_str());
}

DialogStatus TestPage::Write(const std::string& printer) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "pdedialog-testpage-XXXXXX.ps").string();
  // The 3 is the length of ".ps", which `mkstemps` keeps while it replaces the X's in `pattern`
  // itself.
  int fd = mkstemps(pattern.data(), 3);
  if (fd < 0)
    return DialogStatus::Failed(std::string("cannot write the test page: ") + std::strerror(errno));
  // Set before writing, so the destructor removes the file even when the write fails.
  path_ = pattern;
  std::string text = PageText(printer);
  bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  close(fd);
  if (!written) return DialogStatus::Failed("cannot write the test page " + path_);
  return DialogStatus::Success();
}
