#pragma once
#include <afxwin.h>

#include "ui/controls/CDovoComboBox.h"
#include "ui/foundation/CDovoToolBarImages.h"

class CDovoFontDesc;

// A combo box of fonts, each with a picture of its type. Standalone it
// lists the installed fonts itself, each face once whatever its letter
// case, and owns copies of their descriptions; as a toolbar font combo's
// window its button fills it with the shared descriptions.
class CDovoFontComboBox : public CDovoComboBox {
 public:
  // Where a name starts when its item has a description, picture or not.
  static constexpr int kTextIndent = 22;
  static constexpr int kMinItemHeight = 15;

  CDovoFontComboBox() = default;
  ~CDovoFontComboBox() override = default;

  // FALSE on a toolbar, where the button fills the box.
  BOOL FillFontList(int nFontType = RASTER_FONTTYPE | DEVICE_FONTTYPE | TRUETYPE_FONTTYPE,
                    BYTE nCharSet = DEFAULT_CHARSET, BYTE nPitchAndFamily = DEFAULT_PITCH);
  void FreeFontList();
  BOOL IsOnToolBar() const { return m_bToolBarMode; }
  const CDovoFontDesc* GetFontDesc(int index) const;

  void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
  void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override;
  int CompareItem(LPCOMPAREITEMSTRUCT lpCIS) override;
  // On a toolbar whose combos are not flat: Tab goes to the toolbar's next
  // control, Escape to the active frame, Up and Down open the list.
  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  void InitFontList();
  void LoadTypeImages();
  void PreSubclassWindow() override;
  // TRUE when the key was taken.
  BOOL OnToolBarKey(WPARAM key);
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  CDovoToolBarImages m_images;
  BOOL m_bImagesLoaded = FALSE;
  BOOL m_bToolBarMode = FALSE;
};
