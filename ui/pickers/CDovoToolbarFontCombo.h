#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/pickers/CDovoFontDesc.h"
#include "ui/pickers/DovoFontSource.h"

// A toolbar combo button of the installed fonts: the screen's and the
// default printer's, enumerated once into a list that every such button
// shares while one lives, and shown when their type is in the button's mask.
class CDovoToolbarFontCombo : public CDovoToolbarComboBoxButton {
  DECLARE_SERIAL(CDovoToolbarFontCombo)

 public:
  using FontList = std::vector<std::shared_ptr<CDovoFontDesc>>;
  static constexpr int kAllFontTypes = RASTER_FONTTYPE | DEVICE_FONTTYPE | TRUETYPE_FONTTYPE;

  // For loading: a user of the shared list that lists nothing yet.
  CDovoToolbarFontCombo();
  CDovoToolbarFontCombo(UINT uiID, int iImage, int nFontType = kAllFontTypes, BYTE nCharSet = DEFAULT_CHARSET,
                        DWORD dwStyle = CBS_DROPDOWN, int iWidth = 0, BYTE nPitchAndFamily = DEFAULT_PITCH);
  // Fills the caller's list, one description a face and script, and leaves
  // the shared list alone.
  CDovoToolbarFontCombo(FontList& fonts, int nFontType, BYTE nCharSet, BYTE nPitchAndFamily);
  ~CDovoToolbarFontCombo() override;
  CDovoToolbarFontCombo(const CDovoToolbarFontCombo&) = delete;
  CDovoToolbarFontCombo& operator=(const CDovoToolbarFontCombo&) = delete;

  // TRUE when the font went into the list: Macintosh fonts, fonts whose
  // pitch shares nothing with the filter, names already listed, and
  // vertical faces on double-byte systems are left out. The shared list
  // keeps a face once, with its first script; a caller's list once a script.
  virtual BOOL AddFont(const DovoEnumeratedFont& font, DWORD dwType);

  // Its fields after the button's: width, style, selection, text, list
  // height, font types and character set. A record that cannot be read
  // whole, or whose sizes are out of range, changes nothing.
  void Serialize(CArchive& ar) override;
  // The font types, character set and pitch filter come along; a caller's
  // list does not.
  void CopyFrom(const CDovoToolbarButton& source) override;
  // A font combo box drawing its items itself.
  CDovoComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect) override;

  int GetFontTypes() const { return m_nFontType; }
  BYTE GetCharSet() const { return m_nCharSet; }
  BYTE GetPitchAndFamily() const { return m_nPitchAndFamily; }
  static const FontList& GetSharedFonts() { return s_fonts; }
  static int GetSharedUsers() { return s_users; }

 protected:
  // The type a screen font is listed with: TrueType and the outline kinds
  // the metrics show count as TrueType, with their kind's bit.
  static DWORD ScreenFontType(const DovoEnumeratedFont& font);
  void EnumerateFonts();
  // Appends the shared fonts of the button's types.
  void RebuildItems();
  static void ClearFontList();

  int m_nFontType = kAllFontTypes;
  BYTE m_nCharSet = DEFAULT_CHARSET;
  BYTE m_nPitchAndFamily = DEFAULT_PITCH;
  // The caller's list, not owned; null for the shared one.
  FontList* m_pLstFontsExternal = nullptr;

  static inline FontList s_fonts;
  static inline int s_users = 0;
};
