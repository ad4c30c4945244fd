#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// The text of a tag document as a reader consumes it: items
// "<NAME>value</NAME>", nested to any depth, found by name anywhere in what
// is left. Taking an item out leaves the text where it is and only narrows
// the stretches still there, so an item taken out as a text of its own, and
// every item below it, shares the one copy. Plain standard C++, so that the
// readers' parsing is built and fuzzed natively as well.
class TagText {
 public:
  TagText() = default;
  TagText(const wchar_t* text, size_t length);

  bool IsEmpty() const { return m_pieces.empty(); }
  // What is left, as one string.
  std::wstring Str() const;
  size_t Length() const;

  // Finds the first item of the name and takes it out of what is left; its
  // value, trimmed, goes to `value`, and the whole item with its tags to
  // `wholeItem` when asked for. Items of the same name inside it count
  // towards its closing tag. False, with nothing changed, when there is
  // none or it does not close.
  bool Cut(const std::wstring& tag, TagText& value, TagText* wholeItem);
  // What is left of the other text goes after what is left of this one.
  void Append(const TagText& other);
  // True when no item opens inside more than `maxDepth` open items; one
  // pass, so a reader that descends item by item can refuse a text whose
  // descent would run too deep before it starts. Closing tags that close
  // nothing of their name do not make a text shallower.
  bool IsNestingWithin(int maxDepth) const;

 private:
  // A stretch [begin, end) of the text that is still there.
  struct Piece {
    size_t begin;
    size_t end;
  };
  // A character of what is left: its piece and its index in the text; past the end at the piece count.
  struct Position {
    size_t piece;
    size_t at;
  };

  Position Start() const;
  bool AtEnd(const Position& position) const { return position.piece >= m_pieces.size(); }
  void Advance(Position& position) const;
  // Moves to the next `character` at or after the position; false, at the end, when there is none.
  bool Seek(Position& position, wchar_t character) const;
  wchar_t CharAt(const Position& position) const { return (*m_text)[position.at]; }
  // True when the pattern starts at the position, which `after` then passes; the pattern may run over pieces.
  bool MatchesAt(Position position, const std::wstring& pattern, Position* after) const;
  bool Find(const std::wstring& pattern, Position& found, Position& after) const;
  bool FindClosingTag(Position valueStart, const std::wstring& openTag, const std::wstring& closeTag, Position& close,
                      Position& after) const;
  // The pieces from `from` up to `to`, as a text on the same characters.
  void TakeRange(const Position& from, const Position& to, TagText& part) const;
  void RemoveRange(const Position& from, const Position& to);
  void TrimPieces();

  std::shared_ptr<const std::wstring> m_text;
  std::vector<Piece> m_pieces;
};
