#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/foundation/CDovoControlRendererParams.h"
#include "ui/foundation/TagText.h"
#include "ui/grid/CDovoGridColors.h"

class CDovoControlRenderer;
class CDovoToolBarImages;
class CDovoToolTipStyle;

// Reads and writes the tag text in which looks and ribbons are described:
// items "<NAME>value</NAME>" nested to any depth, found by name anywhere in
// the remaining text. Readers cut what they read out of the buffer, so the
// next read of a name finds the next item; a reader that fails leaves its
// out value as it was, so callers preset their defaults.
//
// The text is kept once: a manager holds the pieces of it that are left,
// and an item taken out as a manager of its own reads its value in place.
// Copies share the text, so a reader that descends item by item copies
// nothing of what lies below.
class CDovoTagManager : public CObject {
 public:
  explicit CDovoTagManager(LPCTSTR buffer = nullptr);
  CDovoTagManager(const CDovoTagManager& other);
  CDovoTagManager& operator=(const CDovoTagManager& other);

  void SetBuffer(LPCTSTR buffer);
  // What is left of the text, as one string.
  CString GetBuffer() const;
  BOOL IsEmpty() const { return m_text.IsEmpty(); }
  // TRUE when no item opens inside more than nMaxDepth open items.
  BOOL IsNestingWithin(int nMaxDepth) const { return m_text.IsNestingWithin(nMaxDepth); }
  BOOL LoadFromResource(LPCTSTR resourceName, LPCTSTR resourceType);

  BOOL ExcludeTag(LPCTSTR tag, CString& value, BOOL characterList = FALSE);
  // The same, with the value, trimmed, left in the text for `item` to read, and, when asked for, the
  // whole item with its tags as `wholeItem`.
  BOOL ExcludeTag(LPCTSTR tag, CDovoTagManager& item, CDovoTagManager* wholeItem = nullptr);
  // What is left of the other manager's text goes after what is left of this one's.
  void Append(const CDovoTagManager& other);
  BOOL ReadString(LPCTSTR tag, CString& value);
  BOOL ReadEntityString(LPCTSTR tag, CString& value);
  BOOL ReadBool(LPCTSTR tag, BOOL& value);
  BOOL ReadInt(LPCTSTR tag, int& value);
  BOOL ReadUInt(LPCTSTR tag, UINT& value);
  BOOL ReadPoint(LPCTSTR tag, CPoint& value);
  BOOL ReadSize(LPCTSTR tag, CSize& value);
  BOOL ReadRect(LPCTSTR tag, CRect& value);
  BOOL ReadColor(LPCTSTR tag, COLORREF& value);
  BOOL ReadControlRendererParams(LPCTSTR tag, CDovoControlRendererParams& params);
  BOOL ReadControlRenderer(LPCTSTR tag, CDovoControlRenderer& renderer, LPCTSTR resourceName);
  // Without the item the strip stays as it is; FALSE then, and when the image
  // does not load (the strip is left cleared).
  BOOL ReadToolBarImages(LPCTSTR tag, CDovoToolBarImages& images, LPCTSTR resourceName);
  // The style, colour block and grid readers start from the record's defaults,
  // not from the caller's values.
  BOOL ReadToolTipParams(LPCTSTR tag, CDovoToolTipStyle& style);
  BOOL ReadColorData(LPCTSTR tag, CDovoGridColors::ColorData& colors);
  BOOL ReadGridColors(LPCTSTR tag, CDovoGridColors& colors);

  static BOOL ParseString(const CString& text, const CString& separator, CStringArray& values, BOOL trim,
                          BOOL keepEmpty);
  static BOOL ParseBool(const CString& text, BOOL& value);
  static BOOL ParseInt(const CString& text, int& value);
  static BOOL ParseUInt(const CString& text, UINT& value);
  static BOOL ParsePoint(const CString& text, CPoint& value);
  static BOOL ParseSize(const CString& text, CSize& value);
  static BOOL ParseRect(const CString& text, CRect& value);
  static BOOL ParseColor(const CString& text, COLORREF& value);
  static BOOL ParseControlRendererParams(const CString& text, CDovoControlRendererParams& params);
  static BOOL ParseControlRenderer(const CString& text, CDovoControlRenderer& renderer, LPCTSTR resourceName);
  static BOOL ParseToolBarImages(const CString& text, CDovoToolBarImages& images, LPCTSTR resourceName);
  static BOOL ParseToolTipParams(const CString& text, CDovoToolTipStyle& style);
  static BOOL ParseColorData(const CString& text, CDovoGridColors::ColorData& colors);
  static BOOL ParseGridColors(const CString& text, CDovoGridColors& colors);

  // The caller frees `text` with delete[]; the result is its length.
  static int UTF8ToString(LPCSTR source, LPTSTR& text, int length = -1);
  static CString EncodeEntities(const CString& text);
  static CString DecodeEntities(const CString& text);

  // Writers give an empty string when there is nothing to write.
  static CString WriteItem(const CString& tag, const CString& value, const CString& defaultValue = CString(),
                           BOOL force = FALSE);
  static CString WriteEntityString(const CString& tag, const CString& value, const CString& defaultValue = CString(),
                                   BOOL force = FALSE);
  static CString WritePoint(const CPoint& value, const CPoint& defaultValue);
  static CString WriteSize(const CSize& value, const CSize& defaultValue);
  static CString WriteBool(BOOL value, BOOL defaultValue);
  static CString WriteInt(int value, int defaultValue);
  static CString WriteUInt(UINT value, UINT defaultValue);
  static CString FormatColor(COLORREF value);
  static CString WriteColor(COLORREF value, COLORREF defaultValue);
  static void AppendItem(CString& out, const CString& item);
  static void AppendTag(CString& out, const CString& tag, const CString& value, BOOL forceEmpty = FALSE);

  // Switched off by writers whose output must stay on one line.
  static BOOL s_formatOutput;
  // A look's colour pair; three-value colours are moved from base towards target.
  static COLORREF s_adaptBaseColor;
  static COLORREF s_adaptTargetColor;

  // Set by a check that a text holds every item its reader asks for: each
  // name looked for, in order, and whether it was there. Off when null.
  struct Lookup {
    CString tag;
    BOOL found;
  };
  static std::vector<Lookup>* s_lookups;

 private:
  // The sub-items of one value (a colour's parts, a skin's image and rectangles)
  // are the value's own business, kept out of the lookups.
  CDovoTagManager(LPCTSTR buffer, BOOL recordLookups);

  template <typename Value, typename Parser>
  BOOL ReadTrimmed(LPCTSTR tag, Value& value, Parser parse);
  // Finds the item and takes it out of what is left; its value, trimmed, stays in the text as `value`.
  BOOL CutTag(LPCTSTR tag, CDovoTagManager& value, CDovoTagManager* wholeItem);
  static void ApplyCharacterList(CString& value);
  static COLORREF AdaptColor(COLORREF color);

  TagText m_text;
  BOOL m_recordLookups = TRUE;
};
