#include "pdecore/support/OrvoDebug.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(OrvoDebug, ClassNameCarriesTheSuffix) {
  auto scope = Owned<OrvoDebug*>::adopt(new OrvoDebug);
  EXPECT_STREQ(scope->className(), "OrvoDebug_3F7C2A90_6E1B_4D25_8A4C_0B9E61D7F254");
  int marker = 0;
  scope->setTitle(&marker, CFSTR("PDECoreOnInitialize"));
  EXPECT_EQ(scope->getID(), &marker);
  EXPECT_EQ(scope->getTitle(), CFSTR("PDECoreOnInitialize"));
}

}  // namespace
