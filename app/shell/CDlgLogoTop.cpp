/*
 * Fills a small dialog with a picture that follows the current look, and owns the bitmap its
 * static shows.
 */
#include "app/shell/CDlgLogoTop.h"

#include "app/shell/LookPictureId.h"
#include "resources/app/ShellResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgLogoTop, CDialog)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CDlgLogoTop::CDlgLogoTop(CWnd* pParent) : CDialog(IDD_LOGO_TOP, pParent) {}

BOOL CDlgLogoTop::OnEraseBkgnd(CDC*) { return TRUE; }

void CDlgLogoTop::ShowLookPicture() {
  CWnd* logo = GetWindow(GW_CHILD);
  CBitmap picture;
  if (logo == nullptr || !picture.LoadBitmap(LookPictureId(IDB_LOGO))) return;
  logo->SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture.GetSafeHandle()));
  // The old picture goes only after the static has the new one, so the static never shows a
  // deleted bitmap.
  m_picture.DeleteObject();
  m_picture.Attach(picture.Detach());
}
