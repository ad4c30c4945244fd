#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"

class ExtPtrArray;

// uuencode blocks: "begin <mode> <name>", data lines of at most 45 bytes, then "`" and "end", every line
// ended by CR LF. Decoding is tolerant: a truncated block yields what was decoded up to the cut.
class Uu {
 public:
  Uu() = default;
  virtual ~Uu() = default;
  Uu(const Uu&) = delete;
  Uu& operator=(const Uu&) = delete;

  // Appends one block to out; nothing for empty data. An empty mode is "644", an empty name "file.dat".
  // False only when out could not grow.
  static bool uu_encode(const DataBuffer& data, const char* mode, const char* fileName, StringBuffer& out);

  // Decode the first block of the text, appending its bytes to out, and keep its file name. The begin
  // line needs a mode and a name; the block ends only at a line of count 0 or at the end of the text.
  // False when no begin line is there or it is malformed.
  bool uu_decodeStr(const char* text, DataBuffer& out);
  bool uu_decodeSb(const StringBuffer& text, DataBuffer& out);
  // The file name of the last block uu_decodeStr read.
  const StringBuffer& getFileName() const { return fileName_; }

  // Decodes the block at position. The begin line needs only a mode; the block also ends at a line
  // beginning with "end". Mode (octal digits, no leading zeros) and name are emptied first.
  static bool uu_decode(const char* position, DataBuffer& out, StringBuffer& mode, StringBuffer& fileName);

  // Every block of the text: a new DataBuffer and a new StringBuffer with its name for each block decoded,
  // appended to the two lists, which own them. Returns the number of blocks decoded.
  static int decodeBlocks(const char* text, ExtPtrArray& contents, ExtPtrArray& fileNames);
  // decodeBlocks over the buffer's bytes read as text.
  static int uu_decodeAll(DataBuffer& text, ExtPtrArray& contents, ExtPtrArray& fileNames);

 private:
  StringBuffer fileName_;
};
