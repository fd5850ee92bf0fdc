// Print in the window, clicked as a user does, against a private cupsd
// (started by tests/pdehost/cupsd-private.sh as a CTest fixture): the job
// read back from the server carries the options chosen in the tabs, and a
// job the server refuses leaves the window open with the cause.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <map>

#include "support/PrivateServerWindow.h"

namespace {

// The job's attribute as the server keeps it; "(none)" when it has none.
std::string Attribute(const std::map<std::string, std::string>& job, const char* name) {
  auto found = job.find(name);
  return found == job.end() ? "(none)" : found->second;
}

using WindowPrint = PrivateServerWindowTest;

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
  EXPECT_EQ(opened->status.exit, DialogExit::kRefused);
  EXPECT_NE(opened->status.message.find("print server " + server_ + " has no queue NoSuchQueue"),
            std::string::npos)
      << opened->status.message;
  EXPECT_EQ(opened->window, nullptr);
}

// A queue of the test's own that the server keeps but that takes no job, as
// one whose administrator stopped it accepting jobs.
class WindowPrintRejected : public WindowPrint {
 protected:
  static constexpr const char* kQueue = "QLRejecting";

  void SetUp() override {
    WindowPrint::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(AddQueue(kQueue, SamplePPD()));
    ASSERT_TRUE(RunCups("cupsreject", {"-r", "closed for the test", kQueue}));
  }
};

TEST_F(WindowPrintRejected, TheWindowStaysOpenNamesTheErrorAndChangesNothing) {
  std::string error;
  const int jobsBefore = QueueJobCount(kQueue, &error);
  ASSERT_GE(jobsBefore, 0) << error;
  const std::string settings = config_.path() + "/settings.plist";
  PrintWindow* window = Open({"--queue", kQueue, "--settings", settings});
  ASSERT_NE(window, nullptr);
  PanelTab* finishing = TabNamed(window, "Finishing");
  ClickTab(window, finishing);
  ClickComboRow(ComboFor(finishing, "ZRStapleLocation"),
                RowOfChoice(finishing, "ZRStapleLocation", "DualTop"));

  QTest::mouseClick(window->printButton(), Qt::LeftButton);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->lastJobID(), 0);
  const std::string message = window->messageLine()->text().toStdString();
  EXPECT_NE(message.find(std::string("cannot print on queue ") + kQueue + ": "), std::string::npos)
      << message;
  EXPECT_NE(message.find("not accepting jobs"), std::string::npos) << message;
  EXPECT_EQ(QueueJobCount(kQueue, &error), jobsBefore) << error;
  // The choices stand, and nothing was saved.
  EXPECT_EQ(TicketChoice(opened_->session, "ZRStapleLocation"), "DualTop");
  EXPECT_EQ(ComboFor(finishing, "ZRStapleLocation")->currentIndex(),
            RowOfChoice(finishing, "ZRStapleLocation", "DualTop"));
  ExpectMirrorAgrees(finishing);
  EXPECT_FALSE(std::filesystem::exists(settings));
}

}  // namespace
