/*
 * Reads the main window part of a style: window borders, caption colours and font, and the caption
 * button images. ParseStyleXMLMainWnd cuts out the caption text and gives it to ReadCaption, which
 * in turn cuts out the button text for ReadCaptionButtons. Each level works on its own tag
 * manager, so equal tag names at different levels do not mix. The results stay in members that the
 * non-client painting uses later.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

BOOL CDovoVisualManager2007::ParseStyleXMLMainWnd(const CString& strItem) {
  if (strItem.IsEmpty()) return FALSE;
  CDovoTagManager tm(strItem);
  CString caption;
  // The caption holds a BORDER of its own: it is cut out first.
  if (tm.ExcludeTag(L"CAPTION", caption)) ReadCaption(caption);
  tm.ReadControlRenderer(L"BORDER", m_ctrlMainBorder, MakeResourceID(L"MAINBRD"));
  tm.ReadControlRenderer(L"BORDER_MDICHILD", m_ctrlMDIChildBorder, MakeResourceID(L"MDICHILDBRD"));
  tm.ReadControlRenderer(L"BORDER_DIALOG", m_ctrlDialogBorder, MakeResourceID(L"DIALOGBRD"));
  // The brush is rebuilt just when the colour was read; otherwise the MDI client area keeps the
  // brush it had.
  if (tm.ReadColor(L"MainClientArea", m_clrMainClientArea)) RemakeBrush(m_brMainClientArea, m_clrMainClientArea);
  return TRUE;
}

void CDovoVisualManager2007::ReadCaption(const CString& strItem) {
  CDovoTagManager tm(strItem);
  NONCLIENTMETRICS metrics = {};
  // If the system metrics can't be had, the previous caption font stays. The old font is deleted
  // first because a CFont must be empty before it takes a new handle.
  if (dovoGlobalData.GetNonClientMetrics(metrics)) {
    m_fontCaption.DeleteObject();
    m_fontCaption.CreateFontIndirect(&metrics.lfCaptionFont);
  }
  tm.ReadColor(L"ActiveStart", m_clrAppCaptionActiveStart);
  tm.ReadColor(L"ActiveFinish", m_clrAppCaptionActiveFinish);
  tm.ReadColor(L"InactiveStart", m_clrAppCaptionInactiveStart);
  tm.ReadColor(L"InactiveFinish", m_clrAppCaptionInactiveFinish);
  tm.ReadColor(L"ActiveText", m_clrAppCaptionActiveText);
  tm.ReadColor(L"InactiveText", m_clrAppCaptionInactiveText);
  tm.ReadColor(L"ActiveTitleText", m_clrAppCaptionActiveTitleText);
  tm.ReadColor(L"InactiveTitleText", m_clrAppCaptionInactiveTitleText);
  tm.ReadBool(L"TextCenter", m_bNcTextCenter);
  tm.ReadControlRenderer(L"BORDER", m_ctrlMainBorderCaption, MakeResourceID(L"MAINBRD_CAPTION"));
  // The application caption skin is emptied first, so nothing of an earlier style remains. Without
  // an APP_BORDER it becomes a copy of the ordinary caption skin, which therefore has to be read
  // before it.
  m_ctrlMainBorderAppCaption.CleanUp();
  if (!tm.ReadControlRenderer(L"APP_BORDER", m_ctrlMainBorderAppCaption, MakeResourceID(L"MAINBRD_APPCAPTION"))) {
    m_ctrlMainBorderCaption.CopyTo(m_ctrlMainBorderAppCaption);
  }
  // System sizes go in first so that a ConstSize in the button text can replace them. Index 0 is
  // the normal caption, index 1 the small one.
  m_szNcBtnSize[0] = CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
  m_szNcBtnSize[1] = CSize(::GetSystemMetrics(SM_CXSMSIZE), ::GetSystemMetrics(SM_CYSMSIZE));
  CString buttons;
  if (tm.ExcludeTag(L"BUTTONS", buttons)) ReadCaptionButtons(buttons);
}

void CDovoVisualManager2007::ReadCaptionButtons(const CString& strItem) {
  static const LPCTSTR kItems[2] = {L"NORMAL", L"SMALL"};
  static const LPCTSTR kSuffixes[2] = {L"", L"_S"};
  static const LPCTSTR kGlyphs[5] = {L"SYS_BTN_CLOSE", L"SYS_BTN_RESTORE", L"SYS_BTN_MAXIMIZE", L"SYS_BTN_MINIMIZE",
                                     L"SYS_BTN_HELP"};
  CDovoTagManager tm(strItem);
  for (int index = 0; index < 2; ++index) {
    CString text;
    if (!tm.ExcludeTag(kItems[index], text)) continue;
    CDovoTagManager item(text);
    item.ReadSize(L"ConstSize", m_szNcBtnSize[index]);
    CSize iconSize;
    // Without an IconSize the five glyph strips are left as they are. With one, each is emptied
    // and reloaded; for index 1 the close glyph comes from SYS_BTN_CLOSE_S, for index 0 from
    // SYS_BTN_CLOSE.
    if (item.ReadSize(L"IconSize", iconSize)) {
      CDovoToolBarImages* strips[5] = {&m_imgSysBtnClose[index], &m_imgSysBtnRestore[index],
                                       &m_imgSysBtnMaximize[index], &m_imgSysBtnMinimize[index],
                                       &m_imgSysBtnHelp[index]};
      for (int glyph = 0; glyph < 5; ++glyph) {
        strips[glyph]->Clear();
        strips[glyph]->SetCheckPremultiplied(TRUE);
        strips[glyph]->SetImageSize(iconSize);
        strips[glyph]->LoadImageResource(MakeResourceID(CString(kGlyphs[glyph]) + kSuffixes[index]));
      }
    }
    // Both backgrounds are parsed from the same remaining text and differ in the resource id
    // passed. These ids carry no size suffix.
    const CString rest = item.GetBuffer();
    CDovoTagManager::ParseControlRenderer(rest, m_ctrlSysBtnBack[index], MakeResourceID(L"SYS_BTN_BACK"));
    CDovoTagManager::ParseControlRenderer(rest, m_ctrlSysBtnBackClose[index], MakeResourceID(L"SYS_BTN_CLOSE_BACK"));
  }
}
