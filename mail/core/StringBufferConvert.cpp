/*
 * Recodes the text between code pages and reorders its bytes by a permutation computed from the
 * text itself. Each conversion passes data_ and length_ straight to the engine and collects the
 * output in a separate DataBuffer. The text is cleared only after that, because the engine reads
 * from its block. scrambleBytes swaps bytes within the block and leaves the length alone.
 */
#include "mail/core/StringBuffer.h"

#include "mail/charset/EncodingConvert.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/Md5.h"

#include <new>
#include <vector>

namespace zuradid {

namespace {

constexpr int utf8Page = 65001;

}  // namespace

void StringBuffer::utf8ToAnsi() {
  checkAlive();
  DataBuffer converted;
  EncodingConvert().CodePageToAnsi(utf8Page, reinterpret_cast<const uint8_t*>(data_), uint32_t(length_), converted);
  clear();
  appendDataBuffer(converted);
}

void StringBuffer::ansiToCodePage(int codePage) {
  checkAlive();
  DataBuffer converted;
  EncodingConvert().AnsiToCodePage(codePage, reinterpret_cast<const uint8_t*>(data_), uint32_t(length_), converted);
  clear();
  appendDataBuffer(converted);
}

void StringBuffer::convertEncoding(int fromCodePage, int toCodePage) {
  checkAlive();
  if (length_ == 0 || fromCodePage == 0 || toCodePage == 0) return;
  // 7-bit text reads the same in the OEM page as in these targets.
  if (fromCodePage == 437 && (toCodePage == 1252 || toCodePage == 28591 || toCodePage == utf8Page) && is7bit(0)) return;
  DataBuffer converted;
  EncodingConvert().EncConvert(fromCodePage, toCodePage, reinterpret_cast<const uint8_t*>(data_), uint32_t(length_),
                               converted);
  clear();
  appendDataBuffer(converted);
}

void StringBuffer::scrambleBytes() {
  checkAlive();
  uint32_t n = uint32_t(length_);
  if (n < 2) return;
  std::vector<uint32_t> index;
  try {
    index.resize(n);
  } catch (const std::bad_alloc&) {
    // Without memory for the index the text keeps its order.
    return;
  }
  uint64_t sum = 0;
  for (uint32_t i = 0; i < n; ++i) {
    index[i] = i;
    sum += static_cast<uint8_t>(data_[i]);
  }
  // The sum and the length survive the reordering, so the permutation is the text's own.
  uint64_t seed = sum * n;
  uint8_t seedBytes[8];
  // Stored low byte first, so the digest does not depend on the machine's byte order: "ab" has sum
  // 195 and length 2, and its seed 390 becomes 134, 1 and six zeros.
  for (int k = 0; k < 8; ++k) seedBytes[k] = uint8_t(seed >> (8 * k));
  uint8_t digest[16];
  Md5().digestBytes(seedBytes, sizeof seedBytes, digest);

  uint32_t j = 0;
  uint32_t p = 0;
  for (uint32_t i = 0; i < n; ++i) {
    uint32_t t = index[i];
    j = j + t + digest[p];
    while (j >= n) j -= n;
    // Swapping keeps index a permutation of 0 to n - 1, so each position used in the last loop
    // lies inside the text.
    index[i] = index[j];
    index[j] = t;
    if (++p == 16) p = 0;
  }
  for (uint32_t i = n; i-- > 0;) {
    char c = data_[i];
    data_[i] = data_[index[i]];
    data_[index[i]] = c;
  }
}

}  // namespace zuradid
