#pragma once

#include "mail/core/StringBuffer.h"

#include <map>
#include <string>

// One parameter written in the forms of RFC 2231: name*=charset'language'%XX..., or cut into
// continuations name*0, name*1* and so on. Pieces are collected in any order and joined from 0 up to
// the first missing number.
class Rfc2231Param {
 public:
  explicit Rfc2231Param(const char* name);

  // Takes the piece when its name is one of the parameter's extended forms; false otherwise.
  bool take(const StringBuffer& pieceName, const StringBuffer& pieceValue);
  bool found() const { return !m_pieces.empty(); }
  const char* getName() const { return m_name.c_str(); }
  // Appends the joined value, percent escapes decoded and converted from its charset to UTF-8.
  void appendUtf8(StringBuffer& out) const;

 private:
  struct Piece {
    bool encoded;
    std::string text;
  };

  std::string m_name;
  std::map<int, Piece> m_pieces;
};
