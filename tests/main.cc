// Runs each selected test in a process of its own, since the driver's singletons cannot be reset.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// GoogleTest applies its filter only when it runs or lists, so this lists, silently.
std::vector<std::string> SelectedTests() {
  // This duplicate still leads to the real stdout once the stream is turned to /dev/null, and dup2
  // puts it back from here.
  const int output = dup(STDOUT_FILENO);
  std::freopen("/dev/null", "w", stdout);
  GTEST_FLAG_SET(list_tests, true);
  std::ignore = RUN_ALL_TESTS();
  GTEST_FLAG_SET(list_tests, false);
  // Listing text left in the buffer would otherwise come out after the real stdout is back.
  std::fflush(stdout);
  dup2(output, STDOUT_FILENO);

  std::vector<std::string> names;
  const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
  for (int i = 0; i < tests.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *tests.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      // The listing has applied the filter by now, which is what gives should_run its answer.
      if (suite.GetTestInfo(j)->should_run())
        names.push_back(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
    }
  }
  return names;
}

bool PassesAlone(const std::string& name) {
  if (fork() == 0) {
    execl("/proc/self/exe", "test", "--gtest_brief=1", ("--gtest_filter=" + name).c_str(), nullptr);
    // Reached if execl fails. _exit keeps the child from running the exit handlers and flushing
    // the buffers it has copied from its parent.
    _exit(EXIT_FAILURE);
  }
  int status = 0;
  wait(&status);
  // Zero means a normal exit with code 0; death by a signal gives another status and so counts as
  // a failure.
  return status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const std::vector<std::string> names = SelectedTests();
  // Ends the recursion: a child is started with one test as its filter, so it runs that test here
  // and forks no further.
  if (names.size() == 1) return RUN_ALL_TESTS();

  std::vector<std::string> failed;
  for (const std::string& name : names) {
    if (!PassesAlone(name)) failed.push_back(name);
  }
  for (const std::string& name : failed) std::printf("FAILED %s\n", name.c_str());
  std::printf("%zu passed, %zu failed\n", names.size() - failed.size(), failed.size());
  return failed.empty() && !names.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
