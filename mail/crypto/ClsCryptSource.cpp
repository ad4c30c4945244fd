#include "mail/crypto/ClsCrypt.h"

#include "mail/core/DataSource.h"
#include "mail/core/LogBase.h"
#include "mail/core/Output.h"

namespace {

constexpr uint32_t pieceSize = 64000;

bool writeResult(const DataBuffer& result, Output& output, LogBase& log) {
  if (result.getSize() == 0 || output.writeDb(result, nullptr, log)) return true;
  log.logError("Failed to write encrypted data to output");
  return false;
}

}  // namespace

bool ClsCrypt::encryptSourceToOutput(DataSource& source, Output& output, ProgressMonitor* monitor, LogBase& log) {
  log.enterContext("encryptSourceToOutput");
  CipherStream stream;
  DataBuffer piece(pieceSize);
  bool success = true;
  bool first = true;
  while (success && !source.endOfStream()) {
    uint32_t count = 0;
    piece.clear();
    if (!source.readChunk(piece.getData(), pieceSize, &count, log)) {
      log.logError("Failed to read next chunk from data source");
      success = false;
      break;
    }
    piece.setDataSize(count);
    // A source that yields nothing before its end would be asked forever;
    // its stream ends here, with the padding the last piece carries.
    bool last = source.endOfStream() || count == 0;
    std::unique_ptr<DataBuffer> result;
    if (first && last) {
      // The whole data was one piece, under the component's own flags.
      result = encryptData(piece, monitor, log, verbose_);
    } else if (blockSize() == 0) {
      // No cipher object to carry a stream: only "none" passes, the rest refuse.
      result = runChunkStep(Direction::encrypt, stream,
                            first  ? Step::first
                            : last ? Step::last
                                   : Step::next,
                            piece, log);
    } else {
      // Reads that end inside a block leave their tail held back, and the
      // last piece, empty or not, carries the padding.
      result = runStream(Direction::encrypt, stream, first, last, piece, log, verbose_);
    }
    if (!result) {
      log.logError("Failed to encrypt data source to output...");
      success = false;
    } else {
      success = writeResult(*result, output, log);
    }
    first = false;
    if (last) break;
  }
  piece.secureClear();
  log.leaveContext();
  return success;
}
