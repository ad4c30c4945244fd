/*
 * Gives sinks their default behaviour, which reports success without storing anything, and the
 * helpers that funnel into the virtual writeItems. A sink that overrides writeItems thereby serves
 * writeSb, writeDb and writeNoProgress too, but writeItems64 has to be overridden separately.
 */
#include "mail/core/Output.h"

#include "mail/core/DataBuffer.h"

uint32_t Output::writeItems(const void*, uint32_t, uint32_t itemCount, ProgressMonitor*, LogBase&) { return itemCount; }

uint32_t Output::writeItems64(const void*, uint64_t, uint32_t itemCount, ProgressMonitor*, LogBase&) {
  return itemCount;
}

bool Output::seekToEnd(LogBase&) { return true; }

bool Output::seekTo(int64_t, LogBase&) { return true; }

int64_t Output::getPosition() { return 0; }

bool Output::resetOutput(LogBase&) { return true; }

void Output::getName(StringBuffer& name) { name.setString("unknown"); }

void Output::copyToDb(DataBuffer&) {}

DataBuffer* Output::getDataBuffer() { return nullptr; }

bool Output::hasFailed() { return false; }

bool Output::reserve(uint32_t) { return true; }

bool Output::writeSb(const StringBuffer& text, ProgressMonitor* monitor, LogBase& log) {
  // Caught here because a sink may answer a zero item size with 0, which would read as a failure.
  if (text.getSize() == 0) return true;
  // The whole text goes out as one item, so 5 bytes are a size of 5 and a count of 1.
  return writeItems(text.getString(), uint32_t(text.getSize()), 1, monitor, log) != 0;
}

bool Output::writeDb(const DataBuffer& bytes, ProgressMonitor* monitor, LogBase& log) {
  if (bytes.getSize() == 0) return true;
  return writeItems(bytes.getData(), bytes.getSize(), 1, monitor, log) != 0;
}

uint32_t Output::writeNoProgress(const void* data, uint32_t itemSize, uint32_t itemCount, LogBase& log) {
  return writeItems(data, itemSize, itemCount, nullptr, log);
}
