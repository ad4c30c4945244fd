/*
 * Forwards each static call to one R250Generator that the whole process shares, so a draw or
 * reseed by one caller changes what the others get next.
 */
#include "mail/core/ZuradidRand.h"

#include "mail/core/R250Generator.h"

namespace {

// Never destroyed: other objects' destructors may still draw numbers at exit.
R250Generator& generator() {
  // The language runs this initialization once even if several threads arrive together. The
  // forwarding functions take no lock of their own.
  static R250Generator* instance = new R250Generator;
  return *instance;
}

}  // namespace

uint32_t ZuradidRand::randomUnsigned() { return generator().randomUnsigned(); }
uint32_t ZuradidRand::randomInt(uint32_t low, uint32_t high) { return generator().randomInt(low, high); }
bool ZuradidRand::randomBytes(int32_t count, DataBuffer& out) { return generator().randomBytes(count, out); }
bool ZuradidRand::randomNonZeroBytes(int32_t count, DataBuffer& out) {
  return generator().randomNonZeroBytes(count, out);
}
void ZuradidRand::reseed(uint32_t seed) { generator().reseed(seed); }
void ZuradidRand::reseedFromTickCount() { generator().reseedFromTickCount(); }
void ZuradidRand::seedTable() { generator().seedTable(); }
bool ZuradidRand::lock() { return generator().lock(); }
void ZuradidRand::unlock() { generator().unlock(); }
