#include "pdecore/support/OrvoDebug.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

TEST(OrvoDebug, TraceChannelIsOffAndWritesNothing) {
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  OrvoDebug* scope = OrvoDebug::Start(nullptr, CFSTR("UpdateUIConstraintsPPDArgument()"));
  EXPECT_EQ(scope, nullptr);
  _DebugLog(scope, "Constraints [%s]:[%s] vs [%s]:[%s]", "a", "b", "c", "d");
  _DebugLog(scope, "thisPtr->printQueueName:%@", CFSTR("QL_1"));
  _ErrorLog(scope, "Invalid Parameter");
  _LogEnd(scope);
  _DebugLog(nullptr, "related control cid=%d", 301);
  _LogEnd(nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The name the class goes by is its own C++ name, suffix and all, so that it
// is told apart from a same-named class of another plug-in.
TEST(OrvoDebug, ClassNameIsTheClassesOwnName) {
  auto scope = Owned<OrvoDebug*>::adopt(new OrvoDebug);
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(*scope).name(), nullptr, nullptr, &status), &std::free);
  ASSERT_EQ(status, 0);
  EXPECT_STREQ(scope->className(), name.get());
  EXPECT_NE(std::string(scope->className()).find("_3F7C2A90_"), std::string::npos);
}

// A scope keeps its title alive after the caller lets go, and lets go of a
// title it no longer carries.
TEST(OrvoDebug, AScopeHoldsItsTitle) {
  auto scope = Owned<OrvoDebug*>::adopt(new OrvoDebug);
  Owned<CFStringRef> first = CFStringCreateWithUTF8("PDECoreOnInitialize");
  CFStringRef held = first;
  CFRetain(held);
  const CFIndex alone = CFGetRetainCount(held) - 1;
  int marker = 0;
  scope->setTitle(&marker, first);
  first = nullptr;
  EXPECT_EQ(scope->getID(), &marker);
  EXPECT_EQ(CFStringGetUTF8(scope->getTitle()), "PDECoreOnInitialize");

  scope->setTitle(nullptr, CFSTR("UIConstraintsPPDFinalize()"));
  EXPECT_EQ(CFGetRetainCount(held), alone);
  EXPECT_EQ(scope->getID(), nullptr);
  CFRelease(held);
}

}  // namespace
