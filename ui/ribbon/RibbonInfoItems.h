#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/foundation/CDovoTagManager.h"
#include "ui/ribbon/CDovoBaseRibbonInfoElement.h"

// Items of ribbon description text by value kind. A writer leaves out an item
// at its default and a block with no content; a reader leaves its target as
// it was when the item is absent.
namespace ribboninfo {

void WriteText(CString& out, LPCTSTR tag, const CString& value);
void WriteRaw(CString& out, LPCTSTR tag, const CString& value);
void WriteBool(CString& out, LPCTSTR tag, BOOL value, BOOL defaultValue);
void WriteInt(CString& out, LPCTSTR tag, int value, int defaultValue);
void WriteUInt(CString& out, LPCTSTR tag, UINT value, UINT defaultValue);
void WriteSize(CString& out, LPCTSTR tag, const CSize& value, const CSize& defaultValue);
void WriteColor(CString& out, LPCTSTR tag, COLORREF value, COLORREF defaultValue);
void WriteId(CString& out, LPCTSTR tag, const CDovoBaseInfo::XID& id);
void WriteImage(CString& out, LPCTSTR tag, const CDovoBaseInfo::XImage& image);

void ReadId(CDovoTagManager& tags, LPCTSTR tag, CDovoBaseInfo::XID& id);
void ReadImage(CDovoTagManager& tags, LPCTSTR tag, CDovoBaseInfo::XImage& image);
// Every item of the list's tag inside the block's tag, made into an object of
// the kind its "ELEMENT_NAME" names and appended when it is of the list's
// kind; other items are skipped, so nothing reaches a list as the wrong kind.
template <typename Kind>
void ReadList(CDovoTagManager& tags, LPCTSTR blockTag, LPCTSTR itemTag, std::vector<std::unique_ptr<Kind>>& list) {
  CDovoTagManager items;
  if (!tags.ExcludeTag(blockTag, items)) return;
  CDovoTagManager content;
  while (items.ExcludeTag(itemTag, content)) {
    std::unique_ptr<CDovoBaseInfo::XBase> made = CDovoBaseRibbonInfo::CreateBaseFromTag(content);
    if (dynamic_cast<Kind*>(made.get()) != nullptr) list.emplace_back(static_cast<Kind*>(made.release()));
  }
}

// The text a kind reads its own items from, with the sub-items' "ELEMENTS"
// block set aside: an item of a sub-item is never taken for the kind's own.
// What is left, with the block put back, is for the base part.
class OwnItems {
 public:
  explicit OwnItems(const CDovoTagManager& text);
  CDovoTagManager& Tags() { return m_tags; }
  CDovoTagManager Rest() const;

 private:
  CDovoTagManager m_tags;
  // The "ELEMENTS" item whole, with its tags.
  CDovoTagManager m_subItems;
  BOOL m_hasSubItems = FALSE;
};

inline void ReadElements(CDovoTagManager& tags, LPCTSTR tag, CDovoRibbonInfoElements& elements) {
  ReadList(tags, tag, L"ELEMENT", elements);
}

// One block of the item tag per object, in order, inside the block's tag.
template <typename Kind>
void WriteList(CString& out, LPCTSTR blockTag, LPCTSTR itemTag, const std::vector<std::unique_ptr<Kind>>& list) {
  CString block;
  for (const auto& object : list) {
    CString content;
    object->ToTag(content);
    CDovoTagManager::AppendTag(block, itemTag, content);
  }
  CDovoTagManager::AppendTag(out, blockTag, block);
}

// A stored choice of a few values: below the first is the first, above the
// last the last.
int ClampChoice(int value, int last);
// A position kept within the range; with the minimum above the maximum it
// is the maximum.
int ClampPosition(int position, int minimum, int maximum);

inline void WriteElements(CString& out, LPCTSTR tag, const CDovoRibbonInfoElements& elements) {
  WriteList(out, tag, L"ELEMENT", elements);
}

}  // namespace ribboninfo
