/*
 * Builds the attachment parts of test messages and the hashes used to compare attachments.
 * AttachedFilePart writes a file as one base64 MIME part, and Sha256Hex gives the sum of its bytes
 * as text. AddRtfBody changes an MSG file on disk instead, writing the body's stream and then the
 * property entry that announces it, both laid out with PutLittleEndian.
 */
#pragma once
#include <afx.h>
#include <objbase.h>

#include <cstdio>
#include <string>

#include "mail/core/DataBuffer.h"
#include "mail/crypto/Sha2Context.h"
#include "platform/outlook/tests/win32/Base64Lines.h"

// Attached files as a message carries them, and the sums the checkers
// compare the attachments the readers find with.
namespace attached_files {

inline std::string Sha256Hex(const std::string& bytes) {
  DataBuffer digest;
  sha256DigestBytes(bytes.data(), bytes.size(), digest);
  std::string hex;
  for (uint32_t i = 0; i < digest.getSize(); ++i) {
    // Two digits and the closing zero.
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", digest.getData()[i]);
    hex += pair;
  }
  return hex;
}

inline void PutLittleEndian(std::string& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i));
}

// Adds an RTF body to an MSG file, in the compressed form's frame without
// compression: sizes, the mark of an uncompressed body and no checksum.
inline bool AddRtfBody(const CString& path) {
  IStorage* root = nullptr;
  if (FAILED(::StgOpenStorage(path, nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0, &root))) return false;
  const std::string rtf = "{\\rtf1\\ansi See the offer.\\par}";
  std::string framed;
  // The first size leaves out its own four bytes but counts the three four-byte fields after it,
  // hence 12. The text here has 31 bytes, so the sizes are 43 and 31 and the whole stream is 47
  // bytes long.
  PutLittleEndian(framed, static_cast<uint32_t>(rtf.size() + 12));
  PutLittleEndian(framed, static_cast<uint32_t>(rtf.size()));
  framed += "MELA";
  PutLittleEndian(framed, 0);
  framed += rtf;
  std::string entry;
  // The same digits name the stream below; a reader finds the stream through this tag, so the two
  // must agree.
  PutLittleEndian(entry, 0x10090102);
  PutLittleEndian(entry, 6);
  PutLittleEndian(entry, static_cast<uint32_t>(framed.size()));
  PutLittleEndian(entry, 0);
  bool written = false;
  IStream* stream = nullptr;
  if (SUCCEEDED(root->CreateStream(L"__substg1.0_10090102", STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0,
                                   &stream))) {
    written = SUCCEEDED(stream->Write(framed.data(), static_cast<ULONG>(framed.size()), nullptr));
    stream->Release();
  }
  if (written && SUCCEEDED(root->OpenStream(L"__properties_version1.0", nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE,
                                            0, &stream))) {
    LARGE_INTEGER end{};
    // The entry goes after those already there, and no search is made for an earlier one, so the
    // file must not have an RTF body yet.
    written = SUCCEEDED(stream->Seek(end, STREAM_SEEK_END, nullptr)) &&
              SUCCEEDED(stream->Write(entry.data(), static_cast<ULONG>(entry.size()), nullptr));
    stream->Release();
  }
  written = written && SUCCEEDED(root->Commit(STGC_DEFAULT));
  root->Release();
  return written;
}

inline std::string AttachedFilePart(const char* type, const char* name, const std::string& bytes) {
  // The boundary is fixed, so the message around the part must declare b as its boundary and write
  // the closing one itself. The name goes in as it is and must not hold a quote.
  return std::string("--b\r\nContent-Type: ") + type + "; name=\"" + name +
         "\"\r\nContent-Disposition: attachment; filename=\"" + name +
         "\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" + Base64Lines(bytes);
}

}  // namespace attached_files
