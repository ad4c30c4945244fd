#pragma once
#include <afxwin.h>

#include "ui/foundation/CDovoAccessibilityRecord.h"
#include "ui/foundation/CDovoGestureBase.h"

// The window every control, bar and pane of the UI library derives from:
// default accessibility answers for itself and its simple elements (which a
// derived class describes in FillAccessibleChildData), a WM_GETOBJECT gate
// on the library's accessibility switch, the look and glass flags that
// dialogs push into their children, a stored font, touch gestures, and a
// hook for right-to-left layout changes.
class CDovoWnd : public CWnd, public CDovoGestureBase {
  DECLARE_DYNCREATE(CDovoWnd)

 public:
  CDovoWnd();
  ~CDovoWnd() override;

  HRESULT get_accParent(IDispatch** parent) override;
  HRESULT get_accChildCount(long* count) override;
  HRESULT get_accChild(VARIANT child, IDispatch** result) override;
  HRESULT get_accName(VARIANT child, BSTR* name) override;
  HRESULT get_accValue(VARIANT child, BSTR* value) override;
  HRESULT get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accState(VARIANT child, VARIANT* state) override;
  HRESULT get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT get_accHelpTopic(BSTR* helpFile, VARIANT child, long* topic) override;
  HRESULT get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT get_accFocus(VARIANT* child) override;
  HRESULT get_accSelection(VARIANT* children) override;
  HRESULT get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT accSelect(long flags, VARIANT child) override;
  HRESULT accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
  HRESULT accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT accHitTest(long x, long y, VARIANT* child) override;
  HRESULT accDoDefaultAction(VARIANT child) override;
  HRESULT put_accName(VARIANT child, BSTR name) override;
  HRESULT put_accValue(VARIANT child, BSTR value) override;

  // Describes the element `value` designates in m_accessibilityRecord: a
  // 1-based child id, or a point packed by accHitTest.
  virtual BOOL FillAccessibleChildData(long value) {
    (void)value;
    return TRUE;
  }
  virtual BOOL SupportsAccessibleObject() { return TRUE; }
  virtual void NotifyAccessibleFocus(int index) { (void)index; }
  virtual void OnFrameMove(BOOL rightToLeft) { (void)rightToLeft; }

  BOOL IsVisualManagerStyle() const { return m_visualManagerStyle; }
  // Draws in the look's style when the parent dialog, page or dialog bar
  // does; any other parent leaves the setting as it is.
  void InheritParentVisualStyle(CWnd* parent);
  BOOL IsOnGlass() const { return m_onGlass; }

 protected:
  afx_msg void OnStyleChanged(int styleType, LPSTYLESTRUCT style);
  afx_msg LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlAero(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGesture(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnTabletQuerySystemGestureStatus(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  CDovoAccessibilityRecord m_accessibilityRecord;
  BOOL m_visualManagerStyle = FALSE;
  BOOL m_onGlass = FALSE;
  // Not owned.
  HFONT m_windowFont = nullptr;

 private:
  HRESULT RecordText(long child, const CString& field, BSTR* text);
};
