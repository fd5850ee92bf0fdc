// The one-page document that Print sends when no document was given: a
// small PostScript page naming the printer, in a temporary file that goes
// away with the object.
#pragma once

#include <string>

#include "dialog/opening/DialogStatus.h"

// The page's title, and the name of the job that prints it.
inline constexpr const char* kTestPageTitle = "QL Series test page";

class TestPage {
 public:
  TestPage() = default;
  ~TestPage();
  TestPage(const TestPage&) = delete;
  TestPage& operator=(const TestPage&) = delete;

  // Writes the page for `printer` into a new temporary file.
  DialogStatus Write(const std::string& printer);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
