/*
 * Checks that a Result holds either a value, with a status of success, or a failure without a
 * value. Breaking that contract ends the process, so the misuses run as death tests, each matched
 * by its message.
 */
#include "platform/support/result.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace foyer {
namespace {

TEST(Result, HoldsAValueOrTheFailureThatExplainsItsAbsence) {
  const Result<std::string> value = std::string("text");
  ASSERT_TRUE(value);
  EXPECT_EQ(*value, "text");
  EXPECT_EQ(value->size(), 4u);
  EXPECT_EQ(value.status(), Status::kSuccess);

  const Result<std::string> error = Status::kNotFound;
  EXPECT_FALSE(error);
  EXPECT_EQ(error.status(), Status::kNotFound);
  // Unlike * and ->, value_or may be called on an error.
  EXPECT_EQ(error.value_or("fallback"), "fallback");
}

// A broken contract stops the test where it is broken, not where its consequence shows.
TEST(Result, StopsAtAnErrorMadeOfASuccessOrAValueReadFromAnError) {
  EXPECT_DEATH(std::ignore = Result<int>(Status::kSuccess), "error must be a failure");
  // A warning is not a failure either, so it cannot stand for a missing value.
  EXPECT_DEATH(std::ignore = Result<int>(Status::kWarnBufferTooSmall), "error must be a failure");
  const Result<std::string> error = Status::kNotFound;
  EXPECT_DEATH(std::ignore = *error, "holds an error was read");
  EXPECT_DEATH(std::ignore = error->size(), "holds an error was read");
  // Reads through a temporary, where the two lines above read a named constant.
  EXPECT_DEATH(std::ignore = *Result<std::string>(Status::kNotFound), "holds an error was read");
}

}  // namespace
}  // namespace foyer
