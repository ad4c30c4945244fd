/*
 * Parses by narrowing: a text is a shared, unchanging string plus an ordered list of non-empty
 * stretches still left of it. Cut finds an opening tag and its matching closing tag, hands out the
 * value and the whole item as stretches of the same string, then drops the item from its own list.
 * Searches run across the joins, so what stood before and after a removed item reads on as one
 * run. A Position refers to the current piece list and is void once the pieces change.
 */
#include "ui/foundation/TagText.h"

#include <cwchar>
#include <cwctype>
#include <unordered_map>

TagText::TagText(const wchar_t* text, size_t length) {
  if (text == nullptr || length == 0) return;
  m_text = std::make_shared<const std::wstring>(text, length);
  m_pieces.push_back({0, length});
}

size_t TagText::Length() const {
  size_t length = 0;
  for (const Piece& piece : m_pieces) length += piece.end - piece.begin;
  return length;
}

std::wstring TagText::Str() const {
  std::wstring text;
  text.reserve(Length());
  for (const Piece& piece : m_pieces) text.append(*m_text, piece.begin, piece.end - piece.begin);
  return text;
}

void TagText::Append(const TagText& other) {
  if (other.m_pieces.empty()) return;
  // Pieces can be mixed only when they index the same string; a text with nothing left simply
  // takes over the other's.
  if (m_pieces.empty() || m_text == other.m_text) {
    if (m_pieces.empty()) m_text = other.m_text;
    m_pieces.insert(m_pieces.end(), other.m_pieces.begin(), other.m_pieces.end());
    return;
  }
  // Indices into two strings cannot share a list, so what is left of both is copied into a new
  // string, which earlier cuts do not share.
  const std::wstring joined = Str() + other.Str();
  *this = TagText(joined.data(), joined.size());
}

bool TagText::Cut(const std::wstring& tag, TagText& value, TagText* wholeItem) {
  if (tag.empty() || m_pieces.empty()) return false;
  const std::wstring openTag = L"<" + tag + L">";
  const std::wstring closeTag = L"</" + tag + L">";
  Position start{};
  Position valueStart{};
  if (!Find(openTag, start, valueStart)) return false;
  Position close{};
  Position end{};
  if (!FindClosingTag(valueStart, openTag, closeTag, close, end)) return false;
  // Both parts are taken before RemoveRange, which makes the positions void; neither may be this
  // text itself. In "a<N> 1 </N>b" start is 1, valueStart 4, close 7 and end 11: the value [4, 7)
  // trims to [5, 6), and [0, 1) and [11, 12) are left.
  TakeRange(valueStart, close, value);
  value.TrimPieces();
  if (wholeItem != nullptr) TakeRange(start, end, *wholeItem);
  RemoveRange(start, end);
  return true;
}

// A closing tag closes an item of its own name only, as the readers match
// them: each name counts its open items, and a stray closing tag of one name
// lowers nothing another name opened.
bool TagText::IsNestingWithin(int maxDepth) const {
  std::unordered_map<std::wstring, int> openByName;
  int depth = 0;
  Position position = Start();
  while (Seek(position, L'<')) {
    Advance(position);
    std::wstring name;
    while (!AtEnd(position) && CharAt(position) != L'>' && CharAt(position) != L'<') {
      name += CharAt(position);
      Advance(position);
    }
    // Without its '>' it is no tag; a '<' met on the way may start one.
    if (AtEnd(position) || CharAt(position) == L'<') continue;
    Advance(position);
    if (name.empty() || name[0] == L'?' || name[0] == L'!') continue;
    if (name[0] == L'/') {
      const auto open = openByName.find(name.substr(1));
      if (open != openByName.end() && open->second > 0) {
        --open->second;
        --depth;
      }
    } else {
      ++openByName[name];
      // With maxDepth 1, "<A></B><B>" fails at its last tag: the stray closing tag lowered
      // nothing, so the depth reaches 2.
      if (++depth > maxDepth) return false;
    }
  }
  return true;
}

// Without pieces, piece 0 equals the piece count, so the start is already the end.
TagText::Position TagText::Start() const {
  return m_pieces.empty() ? Position{0, 0} : Position{0, m_pieces.front().begin};
}

void TagText::Advance(Position& position) const {
  // The position must not be at the end, as its piece is read here. Pieces are never empty, so the
  // next one's begin is a real character.
  if (++position.at < m_pieces[position.piece].end) return;
  ++position.piece;
  position.at = AtEnd(position) ? 0 : m_pieces[position.piece].begin;
}

// `after` is written only on a full match and `position` is a copy, so a caller may pass the
// address of its own position and keep it when the match fails.
bool TagText::MatchesAt(Position position, const std::wstring& pattern, Position* after) const {
  for (const wchar_t character : pattern) {
    if (AtEnd(position) || CharAt(position) != character) return false;
    Advance(position);
  }
  if (after != nullptr) *after = position;
  return true;
}

bool TagText::Seek(Position& position, wchar_t character) const {
  // A default-built text has no string, but no pieces either, so the null pointer is never
  // searched.
  const wchar_t* text = m_text != nullptr ? m_text->data() : nullptr;
  while (!AtEnd(position)) {
    const size_t end = m_pieces[position.piece].end;
    // Each piece is searched by itself, since the characters between two pieces have been taken
    // out.
    const wchar_t* hit = std::wmemchr(text + position.at, character, end - position.at);
    if (hit != nullptr) {
      position.at = static_cast<size_t>(hit - text);
      return true;
    }
    ++position.piece;
    position.at = AtEnd(position) ? 0 : m_pieces[position.piece].begin;
  }
  return false;
}

bool TagText::Find(const std::wstring& pattern, Position& found, Position& after) const {
  // The pattern must not be empty. Seek can stop where it started, so the loop steps on by one
  // character after a failed match.
  for (Position position = Start(); Seek(position, pattern[0]); Advance(position)) {
    if (MatchesAt(position, pattern, &after)) {
      found = position;
      return true;
    }
  }
  return false;
}

// Items of the same name nest: each opening tag met on the way needs a
// closing tag of its own before the item ends.
bool TagText::FindClosingTag(Position valueStart, const std::wstring& openTag, const std::wstring& closeTag,
                             Position& close, Position& after) const {
  // The item's own opening tag already counts. For "<A>1<A>2</A>3</A>" the level goes 1, 2, 1, 0,
  // and the last tag closes the item.
  int level = 1;
  Position position = valueStart;
  while (Seek(position, L'<')) {
    if (MatchesAt(position, openTag, &position)) {
      ++level;
    } else if (MatchesAt(position, closeTag, &after)) {
      if (--level == 0) {
        close = position;
        return true;
      }
      position = after;
    } else {
      // Some other tag or a bare '<': stepping over it keeps Seek from finding it again.
      Advance(position);
    }
  }
  return false;
}

void TagText::TakeRange(const Position& from, const Position& to, TagText& part) const {
  part.m_text = m_text;
  part.m_pieces.clear();
  // `to` may be the end position, whose piece does not exist, hence the bound on the size as well.
  for (size_t index = from.piece; index < m_pieces.size() && index <= to.piece; ++index) {
    Piece piece = m_pieces[index];
    if (index == from.piece) piece.begin = from.at;
    if (index == to.piece) piece.end = to.at;
    // A range that ends at the very start of a piece would leave an empty stretch, which Advance
    // and CharAt cannot handle.
    if (piece.begin < piece.end) part.m_pieces.push_back(piece);
  }
}

void TagText::RemoveRange(const Position& from, const Position& to) {
  std::vector<Piece> kept;
  // A cut inside one piece leaves two, so the list grows by one at most.
  kept.reserve(m_pieces.size() + 1);
  for (size_t index = 0; index < m_pieces.size(); ++index) {
    const Piece& piece = m_pieces[index];
    if (index < from.piece || index > to.piece) {
      kept.push_back(piece);
      continue;
    }
    // Both tests can hold for the same piece, which then splits around the gap; pieces strictly
    // between the ends are dropped.
    if (index == from.piece && piece.begin < from.at) kept.push_back({piece.begin, from.at});
    if (index == to.piece && to.at < piece.end) kept.push_back({to.at, piece.end});
  }
  m_pieces.swap(kept);
}

void TagText::TrimPieces() {
  // White space may fill whole pieces, so these are dropped until one keeps a character; a blank
  // value ends with no pieces, which IsEmpty reports.
  while (!m_pieces.empty()) {
    Piece& first = m_pieces.front();
    while (first.begin < first.end && std::iswspace((*m_text)[first.begin])) ++first.begin;
    if (first.begin < first.end) break;
    m_pieces.erase(m_pieces.begin());
  }
  while (!m_pieces.empty()) {
    Piece& last = m_pieces.back();
    while (last.begin < last.end && std::iswspace((*m_text)[last.end - 1])) --last.end;
    if (last.begin < last.end) break;
    m_pieces.pop_back();
  }
}
