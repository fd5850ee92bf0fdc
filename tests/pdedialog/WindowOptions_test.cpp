// pdedialog's command line: which word is the PPD and which the document,
// the printer each stands for, and the starting actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pdedialog/WindowOptions.h"

namespace {

// ParseWindowOptions takes its words in main's form, so the program name goes in front of them.
// The exitNow answer is dropped; the tests judge a parse by its status and the filled options.
DialogStatus Parse(std::vector<std::string> words, WindowOptions* options) {
  words.insert(words.begin(), "pdedialog");
  // The pointers lead into the strings' own buffers, so they are gathered only after the insert
  // above: growing the vector could move the strings and leave the pointers dangling.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  bool exitNow = false;
  return ParseWindowOptions(static_cast<int>(argv.size()), argv.data(), options, &exitNow);
}

struct WordsCase {
  std::vector<std::string> words;
  std::string ppd, queue, document, printer;
};

TEST(WindowOptions, WordsNameThePPDTheDocumentAndThePrinter) {
  const WordsCase cases[] = {
      {{"my.ppd.gz"}, "my.ppd.gz", "", "", "my"},
      {{"my.ppd", "doc.ps"}, "my.ppd", "", "doc.ps", "my"},
      {{"my.ppd", "--printer", "Front"}, "my.ppd", "", "", "Front"},
      {{"--queue", "QLTest"}, "", "QLTest", "", "QLTest"},
      {{"--queue", "QLTest", "doc.ps"}, "", "QLTest", "doc.ps", "QLTest"},
  };
  // Each case parses into fresh options, so no value from an earlier case can satisfy a later one.
  for (const WordsCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    WindowOptions options;
    DialogStatus status = Parse(c.words, &options);
    ASSERT_TRUE(status.ok()) << status.message;
    EXPECT_EQ(options.ppdPath, c.ppd);
    EXPECT_EQ(options.queue, c.queue);
    EXPECT_EQ(options.document, c.document);
    // An unset printerID and an empty one both compare as "". A PPD file's name gives the printer
    // without its endings, so my.ppd.gz becomes my, unless --printer names another.
    EXPECT_EQ(options.printerID.value_or(""), c.printer);
  }
}

TEST(WindowOptions, StartingActionsKeepTheirOrder) {
  WindowOptions options;
  ASSERT_TRUE(Parse({"--set", "Jog=EndOfJob", "--duplex", "short-edge", "--set", "ZRBooklet=True",
                     "--paper", "A4", "--screenshot", "out"},
                    &options)
                  .ok());
  // The two --set words add up instead of replacing each other. The size is asserted first because
  // the lines below index into sets.
  ASSERT_EQ(options.actions.sets.size(), 2u);
  EXPECT_EQ(options.actions.sets[0].key, "Jog");
  EXPECT_EQ(options.actions.sets[1].choice, "True");
  EXPECT_EQ(options.actions.duplex, "short-edge");
  EXPECT_EQ(options.actions.paper, "A4");
  EXPECT_EQ(options.screenshotDir, "out");
}

struct RefusalCase {
  std::vector<std::string> words;
  std::string message;  // what the message says, in part
};

TEST(WindowOptions, UsageErrorsAreRefusedWithTheirCause) {
  const RefusalCase cases[] = {
      {{"--queue", "QLTest", "my.ppd", "doc.ps"}, "give either a PPD file or --queue, not both"},
      {{"--queue", "QLTest", "--printer", "Other"}, "--queue excludes --printer"},
      {{"--set", "NoEquals"}, "--set \"NoEquals\": expected KEY=CHOICE"},
      {{"--duplex", "sideways"}, "sideways not in {none,long-edge,short-edge}"},
      {{"--json"}, "--json"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.words));
    WindowOptions options;
    // Only part of the message is compared, so the wording around the cause may change freely.
    DialogStatus status = Parse(c.words, &options);
    EXPECT_EQ(status.exit, DialogExit::kRefused);
    EXPECT_NE(status.message.find(c.message), std::string::npos) << status.message;
  }
}

}  // namespace
