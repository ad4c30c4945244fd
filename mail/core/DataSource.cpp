/*
 * Supplies the behaviour of a source with no data: reads and seeks fail, the position is 0 and the
 * end is already reached. Only discard does real work, and it does so through the virtual
 * readChunk and endOfStream, so it serves derived sources unchanged.
 */
#include "mail/core/DataSource.h"

#include <cstdlib>

bool DataSource::readChunk(void*, uint32_t, uint32_t* bytesRead, LogBase&) {
  if (bytesRead != nullptr) *bytesRead = 0;
  return false;
}

bool DataSource::readChunk2(void*, uint32_t, uint32_t* bytesRead, LogBase&) {
  if (bytesRead != nullptr) *bytesRead = 0;
  return false;
}

bool DataSource::endOfStream() { return true; }

bool DataSource::seekAbsolute(int64_t, LogBase&) { return false; }

bool DataSource::seekRelative(int64_t, LogBase&) { return false; }

int64_t DataSource::getPosition() { return 0; }

void DataSource::rewind() {}

bool DataSource::scanForSignature(uint32_t, int64_t* skipped) {
  if (skipped != nullptr) *skipped = 0;
  return false;
}

bool DataSource::discard(int64_t count, LogBase& log) {
  constexpr uint32_t chunkSize = 20000;
  uint8_t* scratch = static_cast<uint8_t*>(std::malloc(chunkSize + 8));
  if (scratch == nullptr) return false;
  bool result = true;
  // A count of 45000 is read as 20000, 20000 and 5000. A count of zero or less reads nothing and
  // succeeds.
  while (count > 0 && !endOfStream()) {
    uint32_t chunk = count < chunkSize ? uint32_t(count) : chunkSize;
    count -= chunk;
    uint32_t got = 0;
    if (!readChunk(scratch, chunk, &got, log)) {
      result = false;
      break;
    }
    if (got < chunk) {
      // A short chunk is accepted only if the stream has ended.
      result = endOfStream();
      break;
    }
  }
  std::free(scratch);
  return result;
}
