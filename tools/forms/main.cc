// make_form_ids STRING_FOLDER HEADER_FOLDER: names the ids of a board's strings, for its forms and its code.
#include "tools/common/tool.h"
#include "tools/strings/id_headers.h"

int main(int argc, char** argv) {
  using namespace foyer::tools;
  if (argc != 3) Fail("usage: make_form_ids STRING_FOLDER HEADER_FOLDER");
  WriteIdHeaders(ReadStringSources(argv[1]), "foyer::board::text", argv[2]);
}
