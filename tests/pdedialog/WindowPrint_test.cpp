// Print in the window, clicked as a user does, against a private cupsd
// (started by tests/pdehost/cupsd-private.sh as a CTest fixture): the job
// read back from the server carries the options chosen in the tabs.
#include <gtest/gtest.h>

#include <QTest>
#include <fstream>

#include "host/print/cups_ppd.h"
#include "support/WindowHarness.h"

namespace {

std::string ReadLine(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return line;
}

// The job's attributes as the server keeps them; null when it cannot say.
ipp_t* JobAttributes(int jobID) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof(uri), "ipp", nullptr, "localhost", 0,
                   "/jobs/%d", jobID);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  return cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
}

std::string Attribute(ipp_t* job, const char* name) {
  ipp_attribute_t* attribute = ippFindAttribute(job, name, IPP_TAG_ZERO);
  if (!attribute) return "(none)";
  char value[256];
  ippAttributeString(attribute, value, sizeof(value));
  return value;
}

class WindowPrint : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    std::string server = ReadLine(std::string(PDE_CUPSD_DIR) + "/server");
    if (server.empty())
      GTEST_SKIP() << "no private cupsd: " << ReadLine(std::string(PDE_CUPSD_DIR) + "/skip");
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

  ipp_t* job = JobAttributes(window->lastJobID());
  ASSERT_NE(job, nullptr) << cupsLastErrorString();
  EXPECT_EQ(Attribute(job, "ZRStapleLocation"), "DualTop");
  EXPECT_EQ(Attribute(job, "Resolution"), "1200dpi");
  EXPECT_EQ(Attribute(job, "ZRFoldType"), "None");  // a default travels too
  EXPECT_EQ(Attribute(job, "sides"), "two-sided-long-edge");
  EXPECT_EQ(Attribute(job, "copies"), "2");
  const std::string name = Attribute(job, "job-name");
  if (GetParam().document)
    EXPECT_EQ(name, "letter.ps");
  else
    EXPECT_EQ(name.rfind("pdedialog-testpage-", 0), 0u) << name;
  ippDelete(job);
}

INSTANTIATE_TEST_SUITE_P(Documents, WindowPrintJob,
                         testing::Values(PrintCase{"Document", true}, PrintCase{"TestPage", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowPrint, AQueueTheServerDoesNotKnowIsRefused) {
  std::unique_ptr<OpenedWindow> opened = OpenWindow({"--queue", "NoSuchQueue"});
  EXPECT_EQ(opened->status.exit, HostExit::kRefused) << opened->status.message;
}

}  // namespace
