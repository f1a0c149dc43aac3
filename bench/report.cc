/*
 * Prints the table of results and decides whether a scenario passes. RunScenario forks, and in the
 * child Report notes any missed must in a flag that the exit code carries back to the parent.
 * Check ends the child at once when a precondition fails.
 */
#include "bench/report.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <format>

#include "bench/heap.h"

namespace foyer::bench {
namespace {

bool missed_a_must = false;

void PrintRow(std::string_view work, std::string_view measured, std::string_view unit, std::string_view must,
              std::string_view aim, std::string_view verdict) {
  std::puts(std::format("{:<50}{:>9} {:<7}{:>6}{:>6}  {}", work, measured, unit, must, aim, verdict).c_str());
  // The child leaves through _exit, which does not flush, and a fork would copy text that is still
  // in the buffer.
  std::fflush(stdout);
}

std::string Text(std::optional<double> number) { return number ? std::format("{}", *number) : ""; }

}  // namespace

void PrintHeading() { PrintRow("work", "measured", "", "must", "aim", ""); }

void Report(const Budget& budget, double measured) {
  // Written as a negation so that a NaN, which compares false, is a miss too.
  const bool missed = budget.must && !(measured <= *budget.must);
  missed_a_must |= missed;
  PrintRow(budget.work,
           std::format("{:.{}f}", measured, measured == int(measured) || measured >= 100 ? 0 : 2),
           budget.unit, Text(budget.must), Text(budget.aim), missed ? "MISSED" : "");
}

bool RunScenario(void (*scenario)()) {
  if (fork() == 0) {
    PrepareHeap();
    scenario();
    // The simulator's own steps fail as they would in a test.
    _exit(missed_a_must || testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed());
  }
  int status = 0;
  wait(&status);
  if (WIFSIGNALED(status)) std::puts("A scenario crashed.");
  return status == 0;
}

void Check(bool condition, std::string_view what) {
  if (condition) return;
  std::fputs(std::format("Not measured; this does not hold: {}\n", what).c_str(), stderr);
  _exit(EXIT_FAILURE);
}

}  // namespace foyer::bench
