// Work that must grow no faster than its input.
#include <random>

#include "bench/measure.h"
#include "bench/report.h"
#include "bench/scenarios.h"
#include "engine/forms/controls.h"
#include "engine/forms/parser/form_parser.h"
#include "tests/sim/long_forms.h"
#include "tests/sim/update_site.h"
#include "update/net/net_connection.h"

namespace foyer::bench {
namespace {

constexpr size_t kMebibyte = 1 << 20;

// With the board's own forms.
double SecondsToParse(int questions) {
  sim::FormsDriver driver;
  sim::PublishLongForms(driver, {&questions, 1});
  const double seconds = MedianOf(15, [](int) {
    // Outside the timed part, so that each of the 15 runs parses from a clean start.
    ResetFormParser();
    return SecondsOf([] { Check(Succeeded(ParseAllForms()), "the forms are parsed"); });
  });
  // The board's own controls are in the list as well, so there may be more than `questions`.
  Check(AllControls().size() >= size_t(questions), "every question is parsed");
  ResetFormParser();
  return seconds;
}

double SecondsToDownload(sim::UpdateSite& site, size_t size) {
  // Half of each byte is random, so that it packs about as firmware does.
  Bytes image(size);
  // Values from 0 to 15 leave the upper four bits zero. The generator has its default seed, so an
  // image of a given size is the same each time.
  std::ranges::generate(image, [random = std::minstd_rand()] mutable { return random() % 16; });
  site.replies["/fw.zip"] = {sim::HttpResponse(sim::ZipArchive("FW.CAP", image))};
  return MedianOf(5, [&](int) {
    // Connecting is not timed, and neither is the comparison of the image below.
    auto connection = NetConnect(DhcpConfig{}, "host.invalid");
    Check(connection.status() == Status::kSuccess, "the server is reached");
    Result<PoolBuffer> download = Status::kNotStarted;
    const double seconds =
        SecondsOf([&] { download = (*connection)->http->Download_File("/fw.zip", {.unzip = true}); });
    Check(download && std::ranges::equal(*download, image), "the image arrives");
    return seconds;
  });
}

}  // namespace

void MeasureParsing() {
  sim::Machine machine;
  Check(machine.StartDriver() == Status::kSuccess, "the driver starts");
  // The time for zero questions is what the board's forms cost alone, and it is taken off both
  // sides. If that were 2, with 3 for 1,000 questions and 12 for 10,000, the result would be 10,
  // where the plain quotient of 4 would hide the growth.
  Report({"parsing 10,000 questions, against 1,000", "times", 12}, MedianOf(9, [](int) {
           const double board = SecondsToParse(0);
           return (SecondsToParse(10'000) - board) / (SecondsToParse(1000) - board);
         }));
}

void MeasureDownloads() {
  sim::Machine machine;
  Check(machine.StartDriver() == Status::kSuccess, "the driver starts");
  sim::UpdateSite site;
  // Sixteen times the data may take up to 20 times as long. Each call sets up its own reply, so it
  // does not matter which of the two runs first.
  Report({"downloading and unpacking 16 MiB, against 1 MiB", "times", 20},
         SecondsToDownload(site, 16 * kMebibyte) / SecondsToDownload(site, kMebibyte));
}

}  // namespace foyer::bench
