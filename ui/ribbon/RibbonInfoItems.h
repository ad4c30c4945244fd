#pragma once
#include <afxwin.h>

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
// One "ELEMENT" block per element, in order, inside the tag's block.
void WriteElements(CString& out, LPCTSTR tag, const CDovoRibbonInfoElements& elements);

void ReadId(CDovoTagManager& tags, LPCTSTR tag, CDovoBaseInfo::XID& id);
void ReadImage(CDovoTagManager& tags, LPCTSTR tag, CDovoBaseInfo::XImage& image);
// Every "ELEMENT" item of the tag's block, made into an element and
// appended; items of no element kind are skipped.
void ReadElements(CDovoTagManager& tags, LPCTSTR tag, CDovoRibbonInfoElements& elements);

// A stored choice of a few values: below the first is the first, above the
// last the last.
int ClampChoice(int value, int last);
// A position kept within the range; with the minimum above the maximum it
// is the maximum.
int ClampPosition(int position, int minimum, int maximum);

}  // namespace ribboninfo
