#pragma once
#include <afx.h>

#include <string>

// Repairs the line ends of the clients that do not write CR LF, block by
// block: a bare CR or a bare LF becomes CR LF, an existing CR LF pair is
// left alone, also when a block boundary falls between its two bytes.
class LineEndConverter {
 public:
  enum class Kind { CrToCrLf, LfToCrLf };

  explicit LineEndConverter(Kind kind) : m_kind(kind) {}

  // The conversion a client's messages need: "Entourage" writes bare CRs,
  // "Postbox" bare LFs; false for every other client.
  static bool ForClient(const CString& clientKey, Kind& kind);

  // Appends the converted bytes to output. A block that cannot be converted
  // for lack of memory is appended as it came, so that no byte is lost, and
  // the answer is false; nothing is thrown.
  bool Convert(const BYTE* bytes, size_t count, std::string& output);

 private:
  void ConvertInto(const BYTE* bytes, size_t count, std::string& output);

  Kind m_kind;
  bool m_afterCr = false;
};
