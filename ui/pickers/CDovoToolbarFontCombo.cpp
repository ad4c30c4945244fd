/*
 * Fills a font list from the font source and turns its entries into combo items. Enumeration
 * passes each font through AddFont, which filters and sorts it into the shared list or a caller's
 * list; RebuildItems then picks the shared fonts that match the button's type mask. Items hold
 * plain pointers into the shared list, so the user count must keep that list alive as long as a
 * button uses it.
 */
#include "ui/pickers/CDovoToolbarFontCombo.h"

#include "ui/pickers/CDovoFontComboBox.h"

IMPLEMENT_SERIAL(CDovoToolbarFontCombo, CDovoToolbarComboBoxButton, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr BYTE kMacCharset = MAC_CHARSET;
// As the combo button's own record bounds them.
constexpr int kMaxWidth = 32767;

}  // namespace

CDovoToolbarFontCombo::CDovoToolbarFontCombo() { ++s_users; }

CDovoToolbarFontCombo::CDovoToolbarFontCombo(UINT uiID, int iImage, int nFontType, BYTE nCharSet, DWORD dwStyle,
                                             int iWidth, BYTE nPitchAndFamily)
    : CDovoToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth),
      m_nFontType(nFontType),
      m_nCharSet(nCharSet),
      m_nPitchAndFamily(nPitchAndFamily) {
  // The count is tested before this button joins it, so only a button that finds no other user
  // enumerates. During construction the virtual AddFont resolves to this class's version, not to a
  // subclass override.
  if (s_users++ == 0) EnumerateFonts();
  RebuildItems();
}

CDovoToolbarFontCombo::CDovoToolbarFontCombo(FontList& fonts, int nFontType, BYTE nCharSet, BYTE nPitchAndFamily)
    : m_nFontType(nFontType), m_nCharSet(nCharSet), m_nPitchAndFamily(nPitchAndFamily), m_pLstFontsExternal(&fonts) {
  // The list pointer is already set here, so AddFont fills the caller's list. The font types are
  // only stored and filter nothing in it.
  EnumerateFonts();
}

CDovoToolbarFontCombo::~CDovoToolbarFontCombo() {
  // A button with a caller's list never joined the count, so it must not leave it either.
  if (m_pLstFontsExternal != nullptr) return;
  if (--s_users == 0) ClearFontList();
}

void CDovoToolbarFontCombo::ClearFontList() { s_fonts.clear(); }

DWORD CDovoToolbarFontCombo::ScreenFontType(const DovoEnumeratedFont& font) {
  const DWORD flags = font.metricFlags;
  if ((font.type & TRUETYPE_FONTTYPE) == 0 && (flags & (NTM_PS_OPENTYPE | NTM_TT_OPENTYPE | NTM_TYPE1)) == 0) {
    return font.type;
  }
  // Starts afresh from the TrueType bit, so other bits of font.type are dropped: a Type 1 device
  // font becomes TRUETYPE_FONTTYPE with kType1.
  DWORD type = TRUETYPE_FONTTYPE;
  if ((flags & NTM_PS_OPENTYPE) != 0) type |= CDovoFontDesc::kPostScriptOpenType;
  if ((flags & NTM_TT_OPENTYPE) != 0) type |= CDovoFontDesc::kTrueTypeOpenType;
  if ((flags & NTM_TYPE1) != 0) type |= CDovoFontDesc::kType1;
  return type;
}

void CDovoToolbarFontCombo::EnumerateFonts() {
  DovoGetFontSource().Enumerate(m_nCharSet, [this](const DovoEnumeratedFont& font) {
    AddFont(font, font.fromPrinter ? font.type : ScreenFontType(font));
  });
}

BOOL CDovoToolbarFontCombo::AddFont(const DovoEnumeratedFont& font, DWORD dwType) {
  FontList& target = m_pLstFontsExternal != nullptr ? *m_pLstFontsExternal : s_fonts;
  const LOGFONT& logFont = font.logFont;
  if (logFont.lfCharSet == kMacCharset) return FALSE;
  // DEFAULT_PITCH is 0, so the default filter lets every pitch and family through.
  if (m_nPitchAndFamily != 0 && (logFont.lfPitchAndFamily & m_nPitchAndFamily) == 0) return FALSE;
  const CString name(logFont.lfFaceName);
  for (const auto& known : target) {
    // A caller's list keeps every script of a face; the printer lists the
    // screen's fonts again.
    if (known->m_strName != name) continue;
    if (m_pLstFontsExternal == nullptr || known->m_nCharSet == logFont.lfCharSet) return FALSE;
  }
  if (name.Left(1) == L"@" && DovoGetFontSource().IsDoubleByteSystem()) return FALSE;
  auto desc = std::make_shared<CDovoFontDesc>(name, font.script, logFont.lfCharSet, logFont.lfPitchAndFamily, dwType);
  // In order of name, then script: after the last entry that sorts before it.
  auto position = target.end();
  // Walks back from the end. With Arial, Courier and Tahoma listed, Calibri passes Tahoma and
  // Courier, stops at Arial and goes in after it.
  while (position != target.begin()) {
    const CDovoFontDesc& before = **(position - 1);
    const int byName = before.m_strName.Compare(desc->m_strName);
    if (byName < 0 || (byName == 0 && before.m_strScript.Compare(desc->m_strScript) < 0)) break;
    --position;
  }
  target.insert(position, std::move(desc));
  return TRUE;
}

void CDovoToolbarFontCombo::RebuildItems() {
  for (const auto& font : s_fonts) {
    if ((font->m_nType & m_nFontType) != 0) AddItem(font->m_strName, reinterpret_cast<DWORD_PTR>(font.get()));
  }
}

void CDovoToolbarFontCombo::Serialize(CArchive& ar) {
  // Calls CDovoToolbarButton rather than the direct base, so the combo fields are written and read
  // here, in the same order both ways.
  CDovoToolbarButton::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_iWidth << m_dwStyle << m_iSelIndex << m_strEdit << m_nDropDownHeight << m_nFontType << m_nCharSet;
    return;
  }
  int width = 0, selection = -1, dropDownHeight = 0, fontTypes = 0;
  DWORD style = 0;
  CString text;
  BYTE charSet = DEFAULT_CHARSET;
  ar >> width >> style >> selection >> text >> dropDownHeight >> fontTypes >> charSet;
  // The values are still in locals, so throwing here leaves the combo fields untouched.
  if (width < 0 || width > kMaxWidth || dropDownHeight < 0 || dropDownHeight > kMaxWidth || selection < -1 ||
      text.GetLength() > kMaxItemLength) {
    AfxThrowArchiveException(CArchiveException::badIndex);
  }
  m_iWidth = width;
  m_rect.right = m_rect.left + width;
  m_dwStyle = style;
  m_strEdit = text;
  m_nDropDownHeight = dropDownHeight;
  m_nFontType = fontTypes;
  m_nCharSet = charSet;
  // The loading constructor does not enumerate, so the first button loaded fills the list. The
  // character set must be assigned before this, and the items must exist before one is selected.
  if (s_fonts.empty()) EnumerateFonts();
  RebuildItems();
  SelectItem(selection, TRUE);
}

void CDovoToolbarFontCombo::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarComboBoxButton::CopyFrom(source);
  const auto* font = dynamic_cast<const CDovoToolbarFontCombo*>(&source);
  if (font == nullptr) return;
  m_nFontType = font->m_nFontType;
  m_nCharSet = font->m_nCharSet;
  m_nPitchAndFamily = font->m_nPitchAndFamily;
}

CDovoComboBox* CDovoToolbarFontCombo::CreateCombo(CWnd* pWndParent, const CRect& rect) {
  auto* combo = new CDovoFontComboBox;
  // CBS_HASSTRINGS makes the owner-drawn control keep the item texts itself.
  if (!combo->Create(m_dwStyle | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, rect, pWndParent, m_nID)) {
    delete combo;
    return nullptr;
  }
  return combo;
}
