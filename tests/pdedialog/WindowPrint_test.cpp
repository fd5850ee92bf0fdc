// Print in the window, clicked as a user does, against a private cupsd
// (started by tests/pdehost/cupsd-private.sh as a CTest fixture): the job
// read back from the server carries the options chosen in the tabs.
#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "common/CupsServer.h"
#include "support/WindowHarness.h"

namespace {

// The job's attribute as the server keeps it; "(none)" when it has none.
std::string Attribute(const std::map<std::string, std::string>& job, const char* name) {
  auto found = job.find(name);
  return found == job.end() ? "(none)" : found->second;
}

class WindowPrint : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    std::string skipReason;
    std::string server = PrivateServerAddress(&skipReason);
    if (server.empty()) GTEST_SKIP() << skipReason;
    setenv("CUPS_SERVER", server.c_str(), 1);
  }
};

struct PrintCase {
  const char* name;
  bool document;  // a FILE on the command line, else the test page
};

void PrintTo(const PrintCase& param, std::ostream* out) {
  *out << param.name;
}

class WindowPrintJob : public WindowPrint, public testing::WithParamInterface<PrintCase> {};

TEST_P(WindowPrintJob, TheJobCarriesTheChosenOptions) {
  std::vector<std::string> args = {"--queue", "QLTest"};
  if (GetParam().document)
    args.push_back(config_.write("letter.ps", "%!PS\n72 720 moveto showpage\n"));
  PrintWindow* window = Open(args);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->printerLine()->currentText(), "QLTest");
  ASSERT_TRUE(window->printButton()->isEnabled());

  QComboBox* duplex = window->generalTab()->duplexBox();
  ClickComboRow(duplex, duplex->findData("long-edge"));
  window->generalTab()->copiesBox()->setValue(2);
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "ZRStapleLocation"),
                RowOfChoice(finishing, "ZRStapleLocation", "DualTop"));
  PanelTab* layout = TabNamed(window, "ImageLayout");
  ClickTab(window, layout);
  ClickComboRow(ComboFor(layout, "Resolution"), RowOfChoice(layout, "Resolution", "1200dpi"));

  QTest::mouseClick(window->printButton(), Qt::LeftButton);
  ASSERT_GT(window->lastJobID(), 0) << window->messageLine()->text().toStdString();
  EXPECT_FALSE(window->isVisible());

  std::string error;
  std::map<std::string, std::string> job = JobAttributes(window->lastJobID(), &error);
  ASSERT_FALSE(job.empty()) << error;
  EXPECT_EQ(Attribute(job, "ZRStapleLocation"), "DualTop");
  EXPECT_EQ(Attribute(job, "Resolution"), "1200dpi");
  EXPECT_EQ(Attribute(job, "ZRFoldType"), "None");  // a default travels too
  EXPECT_EQ(Attribute(job, "sides"), "two-sided-long-edge");
  EXPECT_EQ(Attribute(job, "copies"), "2");
  const std::string name = Attribute(job, "job-name");
  if (GetParam().document)
    EXPECT_EQ(name, "letter.ps");
  else
    EXPECT_EQ(name, "QL Series test page");
}

INSTANTIATE_TEST_SUITE_P(Documents, WindowPrintJob,
                         testing::Values(PrintCase{"Document", true}, PrintCase{"TestPage", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowPrint, AQueueTheServerDoesNotKnowIsRefused) {
  std::unique_ptr<OpenedWindow> opened = OpenWindow({"--queue", "NoSuchQueue"});
  EXPECT_EQ(opened->status.exit, DialogExit::kRefused) << opened->status.message;
}

}  // namespace
