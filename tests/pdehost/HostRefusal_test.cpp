// Input the host program refuses: exit status 2, one line on stderr naming
// what was refused, and nothing saved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "support/HostRun.h"
#include "tests/common/NestedArrays.h"

namespace {

// Runs the host program once for each row of a table and checks that it turns the input down. A
// row's arguments and its expected message are templates: the test makes a fresh scratch folder,
// creates the file an argument names, and puts the folder's path in place of the placeholder in
// both. It then starts the host with a save target added, so that a run which wrongly went on
// would leave a file behind. The files must exist before the host starts, because many rows depend
// on what kind of file it finds.
struct RefusalCase {
  // Also becomes the test's name once everything but letters and digits is dropped, so two rows
  // must still differ after that.
  const char* what;
  // The slash matters: "{dir}/name" also has WriteScratchFile make the file, while "{dir}name" is
  // only turned into a path.
  std::vector<std::string> args;  // "{dir}" stands for the test's scratch folder
  // Matched as a part of stderr, so a row may give just the telling words. It may hold "{dir}"
  // once, since only the first is replaced.
  const char* message;
};

// The files the cases name in the scratch folder, made when a case names one.
void WriteScratchFile(const ScratchDir& scratch, const std::string& name) {
  if (name == "garbage.plist") scratch.write(name, "this is not a property list\n");
  // A well-formed property list with an array at its root: it gets past the parser, so the refusal
  // has to come from the check for a dictionary.
  if (name == "array.plist")
    scratch.write(name,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<plist version=\"1.0\"><array><string>Jog</string></array></plist>\n");
  // Both depths are far beyond the 512 levels named in the message. The unclosed arrays are broken
  // XML as well, while the closed ones below can be refused for their depth alone.
  if (name == "unclosed.plist") scratch.write(name, NestedXMLArrays(1'000'000, false));
  if (name == "nested.plist") scratch.write(name, NestedXMLArrays(30'000, true));
  // A pipe that nobody writes to: opening it would wait for ever.
  if (name == "pipe") mkfifo(scratch.file(name).c_str(), 0600);
  // Like a device, no regular file, without touching a device.
  if (name == "socket") MakeSocket(scratch.file(name));
  // A PPD whose name, which names the printer, is not UTF-8.
  if (name == "Q\xffL.ppd") std::filesystem::copy_file(SamplePPD(), scratch.file(name));
  // A sparse file: large, yet it takes no room on the disk.
  if (name == "huge.plist")
    std::filesystem::resize_file(scratch.write(name, ""), (std::uintmax_t{64} << 20) + 1);
}

// A name that WriteScratchFile has no branch for, such as "{dir}/missing.ppd", is not created,
// which is what that row needs. In "Q\xffL" the hex escape ends at L because L is no hex digit; a
// letter from A to F there would be read as part of it. The messages spell the same byte as
// "\\xff", the four visible characters the host prints.
const RefusalCase kRefusals[] = {
    {"hidden control",
     {FixturePPD("finishing-no-punchholes.ppd"), "--set", "ZRPunchHoles=2Holes"},
     "--set ZRPunchHoles=2Holes refused: the control is hidden"},
    // The host reports the punch unit missing: the punch pop-up is disabled.
    {"disabled control",
     {"--host-option", "ZRPunchUnit=False", "--set", "ZRPunchSet=Left"},
     "--set ZRPunchSet=Left refused: the control is disabled"},
    // A booklet (Image Layout) forbids corner staples (Finishing).
    {"item disabled by the other panel",
     {"--duplex", "long-edge", "--set", "ZRBooklet=True", "--set", "ZRStapleLocation=TopLeft"},
     "--set ZRStapleLocation=TopLeft refused: the choice is disabled; the enabled choices: None "
     "\"Off\", DualLeft \"Two Staples Left\", DualTop \"Two Staples Top\""},
    {"unknown choice",
     {"--set", "Jog=Sometimes"},
     "--set Jog=Sometimes refused: the control has no such choice; the enabled choices: None "
     "\"Off\", EndOfJob \"After Each Job\", EndOfSet \"After Each Set\""},
    {"unknown key",
     {"--set", "NoSuchOption=On"},
     "the PPD has no option NoSuchOption; the dialog shows Jog, ZRStapleLocation, ZRPunchSet, "
     "ZRPunchHoles, ZRFoldType, OutputBin, OutputFaceup, ZRBooklet, ZRImageShift, Resolution, "
     "ZRSmoothing, ZRTonerSave, ZRPrintPosition, PageSize, InputSlot, Duplex"},
    {"unknown key where a control is hidden",
     {FixturePPD("finishing-no-punchholes.ppd"), "--set", "NoSuchOption=On"},
     "the dialog shows Jog, ZRStapleLocation, ZRPunchSet, ZRFoldType,"},
    {"host option the PPD lacks",
     {"--host-option", "NoSuchOption=On"},
     "--host-option NoSuchOption=On refused: the PPD has no option NoSuchOption"},
    {"host option with a choice the PPD lacks",
     {"--host-option", "Duplex=Sideways"},
     "--host-option Duplex=Sideways refused: the PPD's option Duplex has no choice Sideways"},
    {"empty queue name", {"--queue", ""}, "--queue: an empty value names nothing"},
    {"empty file to save to", {"--save", ""}, "--save: an empty value names nothing"},
    {"empty preset name",
     {"--queue", "QLTest", "--save-preset", ""},
     "--save-preset: an empty value names nothing"},
    {"empty preset name to remove",
     {"--queue", "QLTest", "--remove-preset", ""},
     "--remove-preset: an empty value names nothing"},
    {"plug-in folder without plug-ins",
     {"--plugins", "{dir}sub"},
     "plug-in folder {dir}sub holds no plug-in (*.plugin)"},
    {"plug-in folder that does not exist",
     {"--plugins", "{dir}none"},
     "plug-in folder {dir}none does not exist"},
    {"plug-in folder that is a file",
     {"--plugins", "{dir}/garbage.plist"},
     "plug-in folder {dir}/garbage.plist is not a folder"},
    // The document is judged before the server is asked for anything.
    {"document that is a folder",
     {"--queue", "QLTest", "--print", "{dir}sub"},
     "cannot print {dir}sub: it is a folder"},
    {"document that is a socket",
     {"--queue", "QLTest", "--print", "{dir}/socket"},
     "cannot print {dir}/socket: it is not a regular file"},
    {"document that is a pipe",
     {"--queue", "QLTest", "--print", "{dir}/pipe"},
     "cannot print {dir}/pipe: it is not a regular file"},
    {"missing document",
     {"--queue", "QLTest", "--print", "{dir}none"},
     "cannot read document {dir}none: No such file or directory"},
    {"check box choice other than True or False",
     {"--set", "ZRImageShift=On"},
     "a check box takes True or False"},
    {"KEY=CHOICE without choice", {"--set", "Jog"}, "--set \"Jog\": expected KEY=CHOICE"},
    {"unreadable PPD", {"{dir}/missing.ppd"}, "cannot read PPD"},
    {"PPD that libcups rejects", {FixturePPD("jcl-and-junk.ppd")}, "rejected by libcups"},
    {"empty PPD", {FixturePPD("empty.ppd")}, "rejected by libcups"},
    {"settings file that is not a property list",
     {"--settings", "{dir}/garbage.plist"},
     "is not a property list"},
    {"settings file without a dictionary",
     {"--settings", "{dir}/array.plist"},
     "does not hold a dictionary"},
    {"settings file with a million unclosed arrays",
     {"--settings", "{dir}/unclosed.plist"},
     "unclosed.plist cannot be read: the property list nests deeper than 512 levels"},
    {"settings file with 30000 nested arrays",
     {"--settings", "{dir}/nested.plist"},
     "nested.plist cannot be read: the property list nests deeper than 512 levels"},
    {"settings file that is a folder",
     {"--settings", "{dir}sub"},
     "cannot read settings file {dir}sub: it is a folder"},
    {"settings file that is a socket",
     {"--settings", "{dir}/socket"},
     "cannot read settings file {dir}/socket: it is not a regular file"},
    {"settings file over 64 MiB",
     {"--settings", "{dir}/huge.plist"},
     "huge.plist: it is larger than 64 MiB"},
    {"unknown paper", {"--paper", "Postcard"}, "--paper Postcard refused"},
    {"unknown duplex mode", {"--duplex", "both"}, "--duplex"},
    // A pipe would be waited on for ever.
    {"PPD that is a pipe", {"{dir}/pipe"}, "cannot read PPD {dir}/pipe: it is not a regular file"},
    {"PPD that is a folder", {"{dir}sub"}, "cannot read PPD {dir}sub: it is a folder"},
    {"empty PPD argument", {""}, "PPD: an empty value names nothing"},
    {"printer ID that is not UTF-8",
     {"--printer", "Q\xffL"},
     "printer ID \"Q\\xffL\" is not valid UTF-8: give another with --printer"},
    {"PPD file name that is not UTF-8",
     {"{dir}/Q\xffL.ppd"},
     "printer ID \"Q\\xffL\" is not valid UTF-8"},
    {"printing without a queue", {"--print", "{dir}/garbage.plist"}, "--print requires --queue"},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const RefusalCase& refusal, std::ostream* out) {
  *out << refusal.what;
}

class HostRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(HostRefusal, ExitsWithTwoAndSavesNothing) {
  const RefusalCase& refusal = GetParam();
  ScratchDir scratch;
  // Made for every row, since "{dir}sub" has no slash after the placeholder and so never reaches
  // WriteScratchFile. It stays empty, which the row about a folder without plug-ins relies on.
  std::filesystem::create_directory(scratch.file("sub"));
  auto inScratch = [&](std::string text) {
    // The 5 below is the length of "{dir}". "{dir}sub" meets the folder made above only because
    // scratch.file("") ends in a slash; "{dir}/pipe" then gets two slashes, which the system reads
    // as one.
    if (size_t at = text.find("{dir}"); at != std::string::npos)
      text.replace(at, 5, scratch.file(""));
    return text;
  };
  std::vector<std::string> args;
  for (const std::string& arg : refusal.args) {
    // Looks at the argument before replacement and cuts the 6 characters of "{dir}/", so
    // "{dir}/pipe" asks for "pipe".
    if (arg.starts_with("{dir}/")) WriteScratchFile(scratch, arg.substr(6));
    args.push_back(inScratch(arg));
  }
  std::string saved = scratch.file("saved.plist");
  // A row that brings its own --save keeps it alone: a second one with a good path could hide the
  // empty value under test.
  if (std::find(args.begin(), args.end(), "--save") == args.end())
    args.insert(args.end(), {"--save", saved});

  HostRun run = RunHost(args);
  EXPECT_EQ(run.status, 2) << run.err;
  // The message goes through the same replacement as the arguments, because the host prints the
  // path it was given, double slash included.
  EXPECT_NE(run.err.find(inScratch(refusal.message)), std::string::npos) << run.err;
  // Counts line ends, so a further warning or log line fails the test, and so does a message
  // without its newline.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_FALSE(std::filesystem::exists(saved));
}

INSTANTIATE_TEST_SUITE_P(Input, HostRefusal, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<RefusalCase>& info) {
                           std::string name;
                           // GoogleTest wants unique names without spaces or punctuation:
                           // "KEY=CHOICE without choice" becomes "KEYCHOICEwithoutchoice". The
                           // cast keeps a negative char from reaching isalnum, where it would be
                           // undefined behaviour.
                           for (char c : std::string(info.param.what))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
