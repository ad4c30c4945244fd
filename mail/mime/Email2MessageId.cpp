/*
 * Writes a fresh Message-ID made of random hex digits and the computer's name into the header.
 */
#include "mail/mime/Email2.h"

#include "mail/core/OsServices.h"
#include "mail/core/ZuradidRand.h"

#include <atomic>

namespace {

std::atomic<bool> generatorSeeded{false};

bool allZero(const DataBuffer& bytes) {
  for (uint32_t i = 0; i < bytes.getSize(); ++i) {
    if (bytes.getData()[i] != 0) return false;
  }
  return true;
}

}  // namespace

void Email2::generateMessageId() {
  // The exchange returns the old flag, so one caller per process seeds here even when several
  // threads arrive together.
  if (!generatorSeeded.exchange(true)) ZuradidRand::reseedFromTickCount();
  DataBuffer random;
  ZuradidRand::randomBytes(20, random);
  if (allZero(random)) {
    ZuradidRand::reseedFromTickCount();
    random.clear();
    ZuradidRand::randomBytes(20, random);
  }
  StringBuffer host;
  getComputerName(host);
  host.trim2();
  if (host.getSize() == 0) host.setString("unknown");
  StringBuffer id("<");
  // Twenty random bytes give 40 hex digits before the '@'.
  appendHexUpper(random.getData(), random.getSize(), id);
  id.appendChar('@');
  id.appendSb2(host);
  id.appendChar('>');
  m_header.replaceField("Message-ID", id.getString());
}
