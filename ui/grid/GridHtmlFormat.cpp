/*
 * Wraps an HTML fragment for the clipboard behind a header of byte offsets. The offsets include
 * the header's own length, so the header is rebuilt until its length stops changing.
 */
#include "ui/grid/GridHtmlFormat.h"

#include <cstdio>

namespace {

const char kPrefix[] = "<HTML>\r\n<BODY>\r\n<!--StartFragment -->\r\n";
const char kSuffix[] = "<!--EndFragment -->\r\n</BODY>\r\n</HTML>\r\n";

std::string Header(size_t startHtml, size_t endHtml, size_t startFragment, size_t endFragment) {
  // The fixed text takes 65 bytes and four 20-digit numbers 80 more, so 160 always holds it.
  char text[160];
  const int length =
      std::snprintf(text, sizeof text,
                    "Version:0.9\r\nStartHTML:%llu\r\nEndHTML:%llu\r\nStartFragment:%llu\r\n"
                    "EndFragment:%llu\r\n",
                    static_cast<unsigned long long>(startHtml), static_cast<unsigned long long>(endHtml),
                    static_cast<unsigned long long>(startFragment), static_cast<unsigned long long>(endFragment));
  return std::string(text, static_cast<size_t>(length));
}

}  // namespace

std::string MakeHtmlFormatBlock(const std::string& fragment) {
  const size_t prefix = sizeof kPrefix - 1;
  const size_t suffix = sizeof kSuffix - 1;
  // The header's length only grows with the numbers in it, so this settles
  // on the shortest header that holds its own offsets.
  std::string header = Header(0, 0, 0, 0);
  // With an empty fragment the all-zero header is 69 bytes; offsets built on 69 need 76, and those
  // built on 76 again take 76, which ends the loop.
  for (;;) {
    const size_t size = header.size();
    std::string next =
        Header(size, size + prefix + fragment.size() + suffix, size + prefix, size + prefix + fragment.size());
    if (next.size() == size) {
      header = std::move(next);
      break;
    }
    header = std::move(next);
  }
  std::string block = header;
  block.append(kPrefix, prefix);
  block += fragment;
  block.append(kSuffix, suffix);
  // The zero byte lies past EndHTML and is not counted.
  block.push_back('\0');
  return block;
}
