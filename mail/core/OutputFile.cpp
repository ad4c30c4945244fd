/*
 * Writes through one open handle and keeps its own record of where it stands: position_ is the
 * next write offset and highWater_ the furthest end written. openForWrite has to succeed before
 * anything is written. Because it starts from a fresh file, highWater_ can stand for the file's
 * end in seekToEnd.
 */
#include "mail/core/OutputFile.h"

#include "mail/core/FileSys.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogTexts.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/core/XString.h"

bool OutputFile::openForWrite(const char* pathUtf8, LogBase& log) {
  file_.close();
  FileSys::deleteFileUtf8(pathUtf8, nullptr);
  path_.setString(pathUtf8);
  XString path;
  path.setFromUtf8(pathUtf8);
  int failureKind = 0;
  return FileSys::openHandleForReadWrite(file_, path, true, failureKind, &log);
}

uint32_t OutputFile::writeItems(const void* data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor* monitor,
                                LogBase& log) {
  return writeItems64(data, itemSize, itemCount, monitor, log);
}

uint32_t OutputFile::writeItems64(const void* data, uint64_t itemSize, uint32_t itemCount, ProgressMonitor* monitor,
                                  LogBase& log) {
  if (data == nullptr || itemSize == 0 || itemCount == 0) return 0;
  uint64_t total = itemSize * itemCount;
  if (monitor != nullptr) {
    bool abort = false;
    // The monitor is told before the write, so an abort leaves none of this call's bytes in the
    // file and the position unchanged.
    monitor->consumeProgress(int64_t(total), &abort);
    if (abort) {
      log.logInfo(LogTexts::abortedFileWrite);
      return 0;
    }
  }
  if (!file_.writeBytes(data, total, nullptr, &log)) return 0;
  position_ += int64_t(total);
  if (position_ > highWater_) highWater_ = position_;
  return itemCount;
}

bool OutputFile::seekToEnd(LogBase& log) {
  position_ = highWater_;
  return file_.seekToEnd(&log);
}

bool OutputFile::seekTo(int64_t position, LogBase& log) {
  if (!file_.setPosition(position, &log)) return false;
  // Recorded only after the handle has moved. Seeking alone does not raise highWater_; a write
  // there does.
  position_ = position;
  return true;
}

bool OutputFile::resetOutput(LogBase& log) {
  if (position_ == 0) return true;
  // openForWrite assigns to path_, so it is given a copy and not a pointer into the string it is
  // replacing.
  StringBuffer path(path_.getString());
  if (!openForWrite(path.getString(), log)) return false;
  position_ = 0;
  highWater_ = 0;
  return true;
}

void OutputFile::getName(StringBuffer& name) {
  name.setString("file");
  if (path_.getSize() != 0) {
    name.append(": ");
    name.append(path_.getString());
  }
}
