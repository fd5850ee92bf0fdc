// What --save writes to: a regular file, replaced whole, or the regular file
// that a symbolic link of the same owner leads to. Anything else is refused
// with exit status 2 and stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "support/HostRun.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The user a test hands files to, when it runs as root.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

struct NotAFile {
  const char* what;
  // Makes "target" in the folder (and whatever it leads to).
  std::function<void(const ScratchDir&)> make;
  const char* message;
};

const NotAFile kNotFiles[] = {
    {"pipe", [](const ScratchDir& s) { ASSERT_EQ(mkfifo(s.file("target").c_str(), 0600), 0); },
     "it is not a regular file"},
    {"socket", [](const ScratchDir& s) { ASSERT_TRUE(MakeSocket(s.file("target"))); },
     "it is not a regular file"},
    {"folder", [](const ScratchDir& s) { fs::create_directory(s.file("target")); },
     "it is a folder"},
    {"link to nothing",
     [](const ScratchDir& s) { fs::create_symlink(s.file("missing"), s.file("target")); },
     ", which does not exist"},
    {"link to a pipe",
     [](const ScratchDir& s) {
       ASSERT_EQ(mkfifo(s.file("pipe").c_str(), 0600), 0);
       fs::create_symlink("pipe", s.file("target"));
     },
     ", and it is not a regular file"},
};

void PrintTo(const NotAFile& target, std::ostream* out) {
  *out << target.what;
}

class SaveToNotAFile : public testing::TestWithParam<NotAFile> {};

TEST_P(SaveToNotAFile, IsRefusedAndStaysAsItWas) {
  ScratchDir scratch;
  GetParam().make(scratch);
  if (HasFatalFailure()) return;
  struct stat before {};
  ASSERT_EQ(lstat(scratch.file("target").c_str(), &before), 0);
  HostRun run = RunHost({"--set", "Jog=EndOfJob", "--save", scratch.file("target")});
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_EQ(
      run.err.rfind("pdehost: cannot write settings file " + scratch.file("target") + ": ", 0), 0u)
      << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
  struct stat after {};
  ASSERT_EQ(lstat(scratch.file("target").c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_FALSE(fs::exists(scratch.file("missing")));
}

INSTANTIATE_TEST_SUITE_P(HostSaveTargets, SaveToNotAFile, testing::ValuesIn(kNotFiles));

// The link stays a link; the file it leads to is replaced by a new one.
TEST(HostSaveTargets, LinkToAFileIsSavedThrough) {
  ScratchDir scratch;
  fs::create_directory(scratch.file("real"));
  std::string file = scratch.write("real/settings.plist", "");
  ASSERT_EQ(RunHost({"--save", file}).status, 0);
  fs::create_symlink("real/settings.plist", scratch.file("link"));
  struct stat before {};
  ASSERT_EQ(stat(file.c_str(), &before), 0);

  HostRun run = RunHost({"--set", "Jog=EndOfJob", "--save", scratch.file("link")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(scratch.file("link")));
  EXPECT_EQ(fs::read_symlink(scratch.file("link")), "real/settings.plist");
  struct stat after {};
  ASSERT_EQ(stat(file.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_NE(Contents(file).find("EndOfJob"), std::string::npos);
  // The new file was made beside the one it replaced, and nothing is left over.
  auto entries = fs::directory_iterator(scratch.file("real"));
  EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
}

TEST(HostSaveTargets, ReplacedFileKeepsOwnerGroupAndMode) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can hand a file to another user";
  ScratchDir scratch;
  std::string file = scratch.file("settings.plist");
  ASSERT_EQ(RunHost({"--save", file}).status, 0);
  ASSERT_EQ(chown(file.c_str(), kOtherUser, kOtherGroup), 0);
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);

  ASSERT_EQ(RunHost({"--set", "Jog=EndOfJob", "--save", file}).status, 0);
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, kOtherUser);
  EXPECT_EQ(info.st_gid, kOtherGroup);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_NE(Contents(file).find("EndOfJob"), std::string::npos);
}

// A link that another user made, or one that leads to another user's file,
// could send the save anywhere that user chose.
TEST(HostSaveTargets, LinkOfAnotherOwnerIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can hand a file to another user";
  ScratchDir scratch;
  std::string file = scratch.write("file", "keep\n");
  struct Case {
    bool linkIsOthers, fileIsOthers;
    const char* message;
  };
  for (Case c : {Case{true, false, "it is a symbolic link that another user owns"},
                 Case{false, true, "another user owns that file"}}) {
    fs::remove(scratch.file("link"));
    fs::create_symlink("file", scratch.file("link"));
    uid_t linkOwner = c.linkIsOthers ? kOtherUser : 0, fileOwner = c.fileIsOthers ? kOtherUser : 0;
    ASSERT_EQ(lchown(scratch.file("link").c_str(), linkOwner, linkOwner), 0);
    ASSERT_EQ(chown(file.c_str(), fileOwner, fileOwner), 0);

    HostRun run = RunHost({"--save", scratch.file("link")});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(Contents(file), "keep\n");
  }
}

}  // namespace
