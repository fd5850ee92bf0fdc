// pdedialog FILE, as a file manager's "Open with" starts it: a PDF or
// PostScript document opens the window on the default destination of a
// private cupsd, with the document's name in the title. The user's
// lpoptions file, in the test's folder, names the default.
#include <gtest/gtest.h>

#include "support/PrivateServerWindow.h"

namespace {

class WindowDocument : public PrivateServerWindowTest {
 protected:
  void SetUp() override {
    PrivateServerWindowTest::SetUp();
    if (IsSkipped()) return;
    pdf_ = config_.write("docs/report.pdf", "%PDF-1.4\n%%EOF\n");
    postscript_ = config_.write("docs/memo", "%!PS-Adobe-3.0\nshowpage\n");
  }

  void SetDefault(const std::string& lines) { config_.write(".cups/lpoptions", lines); }

  std::string pdf_, postscript_;
};

struct DefaultCase {
  std::string lpoptions;  // the user's file, with its Default line
  std::string document;   // which of the test's documents
  std::string queue, printer, title;
};

TEST_F(WindowDocument, ADocumentOpensOnTheDefaultDestinationAndNamesItInTheTitle) {
  const DefaultCase cases[] = {
      {"Default QLTest\n", "pdf", "QLTest", "QLTest", "Print “report.pdf”"},
      // An instance as the default, and a PostScript file without a suffix.
      {"Dest QLTest/stapled ZRStapleLocation=TopRight\nDefault QLTest/stapled\n", "ps", "QLTest",
       "QLTest/stapled", "Print “memo”"},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(c.lpoptions);
    SetDefault(c.lpoptions);
    const std::string& document = c.document == "pdf" ? pdf_ : postscript_;
    PrintWindow* window = Open({document});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(opened_->session.queue, c.queue);
    EXPECT_EQ(opened_->session.ppdPath, "");
    EXPECT_EQ(opened_->session.document, document);
    EXPECT_EQ(*opened_->session.dialog->printerID(), c.printer);
    EXPECT_EQ(window->windowTitle().toStdString(), c.title);
    EXPECT_EQ(window->panelTabs().size(), 2u);
  }
}

TEST_F(WindowDocument, WithoutADefaultDestinationTheDocumentIsRefused) {
  SetDefault("");
  WindowOptions options;
  DialogStatus status;
  EXPECT_FALSE(ParseTestWindowOptions({pdf_}, &options, &status));
  EXPECT_EQ(status.exit, DialogExit::kRefused);
  EXPECT_NE(status.message.find("no default printer to print " + pdf_), std::string::npos)
      << status.message;
}

TEST_F(WindowDocument, APPDFileStaysThePPDAndADocumentBesideItIsNamed) {
  SetDefault("Default QLTest\n");
  PrintWindow* window = Open({SamplePPD()});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(opened_->session.queue, "");
  EXPECT_EQ(window->windowTitle().toStdString(), "Print");

  window = Open({SamplePPD(), pdf_});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(opened_->session.queue, "");
  EXPECT_EQ(opened_->session.document, pdf_);
  EXPECT_EQ(window->windowTitle().toStdString(), "Print “report.pdf”");
}

}  // namespace
