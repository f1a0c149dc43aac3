/*
 * Builds a form set with forms as long as the caller asks, numbers the questions in one run over
 * all forms, and publishes the finished opcodes through the driver.
 */
#include "tests/sim/long_forms.h"

#include <numeric>

#include "platform/support/wide_format.h"

namespace foyer::sim {

std::u16string LongFormPrompt(int row) { return WideFormat(u"Setting Number %d", row); }

void PublishLongForms(FormsDriver& driver, std::span<const int> rows) {
  // One byte for each question of all the forms, so that the last offset given below, the total
  // less one, still lies in the buffer.
  driver.buffers[u"Data"] = Bytes(std::reduce(rows.begin(), rows.end()));
  const uefi::StringId help = driver.Text(u"Says in a sentence what this setting is for.");
  const uefi::StringId options[] = {driver.Text(u"Auto"), driver.Text(u"Slow"), driver.Text(u"Fast")};
  tools::IfrBuilder ifr = driver.BeginForms(u"Long Forms");
  uint16_t count = 0;
  for (uefi::FormId form = 1; const int length : rows) {
    ifr.Form(form++, driver.Text(u"Long Form"));
    // `row` starts again in each form while `count` runs on: for rows {2, 3} the second form has
    // ids 3 to 5 at offsets 2 to 4.
    for (int row = 0; row < length; ++row, ++count) {
      const uefi::IfrQuestion question{.prompt = driver.Text(LongFormPrompt(row)),
                                       .help = help,
                                       .id = uint16_t(count + 1),
                                       .varstore = 1,
                                       .varstore_info = count};
      if (row % 3 == 0) {
        ifr.OneOf(question);
        for (uint64_t value = 0; const uefi::StringId text : options) ifr.Option(text, value++);
      } else {
        row % 3 == 1 ? ifr.Checkbox(question) : ifr.Numeric(question);
      }
      ifr.End();
    }
    ifr.End();
  }
  driver.Publish(ifr.Finish());
}

}  // namespace foyer::sim
