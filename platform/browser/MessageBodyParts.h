#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Reads a message file too large to load whole, for its bodies: every header
// block and boundary line, and the bodies of the text parts that are no
// attachments; the bodies of all other parts, and the text before and after
// a multipart's parts, are left out. The message reader finds the same
// bodies in what it reads as in the whole message. Reading stops at the
// largest size given.
class MessageBodyParts {
 public:
  // False when the file cannot be read.
  static bool read(const std::wstring& path, size_t largest, std::vector<unsigned char>& bytes);

 private:
  explicit MessageBodyParts(std::vector<unsigned char>& bytes, size_t largest) : m_bytes(bytes), m_largest(largest) {}

  // One piece of the file: a whole line with its line end, or a part of a
  // line too long to hold; lineStart when it begins a line.
  void take(const std::string& piece, bool lineStart);
  void headerEnded();
  // The depth of the multipart whose boundary the line is (1 the outermost),
  // 0 when it is none; closing when it ends that multipart.
  size_t boundaryDepth(const std::string& line, bool& closing) const;
  void keep(const std::string& piece);

  std::vector<unsigned char>& m_bytes;
  size_t m_largest;
  std::vector<std::string> m_boundaries;  // of the open multiparts, outermost first
  bool m_inHeader = true;
  std::string m_header;  // of the part being read, its lines ended by CR LF
  bool m_keepBody = false;
};
