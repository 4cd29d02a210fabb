// This executable runs on GoogleTest's own main: nothing here may start the
// application (and with it the toolkit). Checked after the tests of every run,
// so a test that needs the toolkit fails here instead of passing by accident.
#include <gtest/gtest.h>

#include "platform/application/TApplication.h"

namespace {
class TNoApplication : public ::testing::Environment {
public:
  void SetUp() override { Check("before the tests"); }
  void TearDown() override { Check("after the tests"); }

private:
  static void Check(const char* When) {
    EXPECT_EQ(Application, nullptr) << "the application was started " << When;
    EXPECT_EQ(Screen, nullptr) << "the screen was created " << When;
  }
};
[[maybe_unused]] ::testing::Environment* const NoApplication = ::testing::AddGlobalTestEnvironment(new TNoApplication);
}  // namespace
