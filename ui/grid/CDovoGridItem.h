#pragma once
#include <afxdisp.h>
#include <afxwin.h>

#include <memory>
#include <string_view>

#include "ui/foundation/CDovoBaseAccessibleObject.h"
#include "ui/grid/CDovoGridItemID.h"

class CDovoGridRow;
class CDovoGridCtrl;
class GridMergedRange;
struct CDovoGridRange;
class CSpinButtonCtrl;

// One cell of the grid: a VARIANT value shown as text, an image, and the
// rectangle the row's layout gives it. Owned by its row; an accessible
// cell whose parent is the row.
class CDovoGridItem : public CDovoBaseAccessibleObject {
  DECLARE_SERIAL(CDovoGridItem)

 public:
  // An empty value (VT_EMPTY) and a clean label.
  CDovoGridItem();
  // A value the item cannot copy leaves it empty. A VT_BOOL value is picked
  // from a list, never typed.
  explicit CDovoGridItem(const VARIANT& value, DWORD_PTR data = 0, LPCTSTR editMask = nullptr,
                         LPCTSTR editTemplate = nullptr, LPCTSTR validChars = nullptr);
  // Lets go of its merged block.
  ~CDovoGridItem() override;
  CDovoGridItem(const CDovoGridItem&) = delete;
  CDovoGridItem& operator=(const CDovoGridItem&) = delete;
  // Cells come from the grid's block pools: a long list holds millions,
  // made and freed together.
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size);

  // The run-time state back to its defaults; the value and the edit strings
  // stay.
  virtual void Init();
  // The alignment and list bits the value's type asks for.
  virtual void SetFlags();
  // Called by the grid's item factory right after creation; FALSE makes the
  // factory drop the item.
  virtual BOOL OnItemCreated(int row, int column);

  // Rows of more than one line make their items wrap from the top.
  void SetOwnerRow(CDovoGridRow* row);
  CDovoGridRow* GetOwnerRow() const { return m_pGridRow; }
  CDovoGridCtrl* GetOwnerList() const;
  int GetColumnId() const { return m_iColumn; }

  // Takes a value of any type while the item is empty, afterwards only one
  // of the type it holds. FALSE, with the value kept, for another type or a
  // value that cannot be copied.
  BOOL SetValue(const VARIANT& value, BOOL redraw = TRUE);
  // FALSE, with the value kept, when the value cannot be cleared.
  BOOL EmptyValue(BOOL redraw = TRUE);
  const VARIANT& GetValue() const { return m_varValue; }
  // The value as display text, formatted again after every change.
  CString GetLabel();
  // The same text without a copy; it lasts until the value or the label
  // changes.
  std::wstring_view GetLabelText();
  virtual CString FormatItem();
  // Stores typed text as a value of the item's type; FALSE, with the value
  // kept, for text that does not fit the type or a type that takes no text.
  virtual BOOL TextToVar(const CString& text);
  // Converts source (null: the item's own value) into the item's value with
  // the source's type; FALSE, with the value kept, when that fails.
  virtual BOOL ChangeType(const VARIANT* source);
  // A change the user made: the owner hears of it through the row and the
  // grid, and the text is formatted again.
  virtual void OnValueChanged();
  // An empty, enabled, editable cell with the default look, which the owner
  // hears of; FALSE, with nothing changed, when the value cannot be cleared.
  virtual BOOL Reset(BOOL redraw = TRUE);
  // Whether an ending edit may store its text: the grid's say, TRUE without
  // a grid.
  virtual BOOL CanUpdateData() const;
  // The alignment of the item's column: 0 left, 1 right, 2 centre; 0 for a
  // column the grid does not have.
  virtual int GetAlign() const;

  DWORD_PTR GetData() const { return ReadExtras().data; }
  void SetData(DWORD_PTR data) {
    if (data != 0 || m_pExtras != nullptr) WriteExtras().data = data;
  }
  void SetImage(int image, BOOL redraw = TRUE);
  void AllowEdit(BOOL allow = TRUE) { m_bAllowEdit = allow; }
  int GetImage() const { return m_iImage; }
  BOOL IsEnabled() const { return m_bEnabled; }
  BOOL IsAllowEdit() const { return m_bAllowEdit; }
  DWORD GetFlags() const { return m_dwFlags; }
  virtual BOOL HasButton() const;

  void Select(BOOL select) { m_bSelected = select; }
  BOOL IsSelected() const { return m_bSelected; }

  // Where the cell lies now, its row following the grid's scrolls first.
  const CRect& GetRect() const;
  // This item when the point lies in its rectangle or one pixel right of it;
  // area, when given, becomes 2 (the value).
  CDovoGridItem* HitTest(CPoint point, int* area = nullptr);
  // Invalidates the cell in the grid window and updates the window unless
  // the grid holds updates back.
  void Redraw();

  // The item's record in the grid's archives. A test-only read consumes the
  // whole record and changes nothing; a read stores nothing until the whole
  // record is read.
  virtual BOOL ReadFromArchive(CArchive& ar, BOOL testOnly);
  virtual void WriteToArchive(CArchive& ar);
  void Serialize(CArchive& ar) override;
  // In-place editing (see the editing block below). OnEdit opens the
  // cell's editor, a child of the grid with control id 1, and OnUpdateValue
  // takes its text into the value, FALSE when the text does not fit the
  // cell.
  virtual BOOL OnEdit(LPPOINT point);
  virtual BOOL OnEndEdit();
  virtual BOOL OnUpdateValue();
  // With options, the next one; a list cell with one option at most clicks
  // its button.
  virtual BOOL OnDblClk(CPoint point);
  // A click on the cell's button ((-1, -1) from the keyboard): OnClickButton
  // runs under the wait cursor, and a changed text is reported as a change
  // the user made. The base cell drops its list; a browse button does
  // nothing here.
  virtual void DoClickButton(CPoint point);
  virtual void OnClickButton(CPoint point);
  // Mouse on the cell, the point in grid client coordinates: a click passed
  // on to the open editor or its spin (FALSE without an editor), a right
  // click, and the I-beam over a value that is typed in.
  virtual BOOL OnClickValue(UINT message, CPoint point);
  virtual void OnRClickValue(CPoint /*point*/, BOOL /*changedCell*/) {}
  virtual BOOL OnSetCursor(CPoint point);
  virtual BOOL OnKillFocus(CWnd* /*newFocus*/) { return TRUE; }
  virtual CWnd* GetInPlaceWnd() const { return ReadExtras().inPlace; }
  // Called when the grid takes a new colour set.
  virtual void OnColorsChanged() {}
  // The cell became the grid's current cell, and stopped being it.
  virtual void OnSetCurrent(CDovoGridItem* /*oldItem*/) {}
  virtual void OnKillCurrent(CDovoGridItem* /*newItem*/) {}
  // The cell's button is drawn pressed.
  BOOL IsButtonDown() const { return m_bButtonIsDown; }

  // Merged cells: the items of a block share one GridMergedRange, counted
  // by reference; a null range leaves the block. The block's top-left item
  // gives the text, and the block's rectangle is the editor's.
  virtual void SetMergedRange(GridMergedRange* range);
  GridMergedRange* GetMergedRangeObject() const { return ReadExtras().merged; }
  CRect GetMergedRect() const;
  BOOL GetMergedRange(CDovoGridRange& range) const;
  // Null when not merged or when the top-left row or item is gone.
  CDovoGridItem* GetMergedMainItem() const;
  // After the row placed the item: queues it for the grid's drawing of the
  // block, and forgets the block's rectangle when it was painted by nobody.
  virtual void OnMergedItemRedraw();
  // (row id, column); no row gives row id -1.
  CDovoGridItemID GetID() const;

  // Drawing. OnDrawValue draws the whole cell but its button and lines:
  // background, decorations, image and text; OnFillBackground answers the
  // text colour, -1 for the DC's. OnDrawImage and OnDrawIconSet move the
  // rectangle's edge past what they drew. Decoration levels run from 0 to
  // 100; any other level shows none.
  virtual void OnDrawValue(CDC* dc, CRect rect);
  virtual COLORREF OnFillBackground(CDC* dc, CRect rect);
  virtual void OnDrawColorScale(CDC* dc, CRect rect);
  virtual void OnDrawDataBar(CDC* dc, CRect rect);
  virtual void OnDrawImage(CDC* dc, CRect& rect);
  virtual void OnDrawIconSet(CDC* dc, CRect& rect);
  virtual void OnDrawButton(CDC* dc, CRect rect);
  virtual void OnDrawBorders(CDC* dc, CRect rect);
  // On paper, while the grid prints: the text in the print text colour,
  // and the frame in the DC's pen (none in a report control); both stay
  // inside the part of the page being printed.
  virtual void OnPrintValue(CDC* dc, CRect rect);
  virtual void OnPrintBorders(CDC* dc, CRect rect);
  // The lines a cell draws itself: its bottom and right ones.
  virtual void GetGridLines(BOOL& top, BOOL& bottom, BOOL& left, BOOL& right) const;
  CRect GetGridLinesRect() const;
  // The button sits at the right end of the cell, only in an editable grid.
  virtual void AdjustButtonRect();
  const CRect& GetButtonRect() const;
  // The button leaves with the current cell.
  void EmptyButtonRect() {
    if (m_pExtras != nullptr) m_pExtras->buttonRect.SetRectEmpty();
  }
  BOOL IsValueTruncated() const { return m_bValueIsTruncated; }
  // The text the last drawing cut, for the clipped-text tooltip, and where
  // that tooltip goes.
  virtual CString GetValueTooltip() { return m_bValueIsTruncated ? GetLabel() : CString(); }
  virtual CRect GetTooltipRect() const { return GetRect(); }
  void SetDataBarPercent(int level);
  void SetColorScalePercent(int level);
  void SetIconSetPercent(int level);
  void SetBackgroundColor(COLORREF colour);
  void SetTextColor(COLORREF colour);
  // Whether the cell shows the selection when it is selected.
  virtual BOOL CanDrawSelected() const { return TRUE; }

  // Accessibility: child 0 is the cell, child 1 the value field inside it.
  // The record is named after the merged block's top-left cell.
  BOOL IsValueReadOnly() const { return m_bValueReadOnly; }
  BOOL FillAccessibilityData(CWnd* window, CDovoAccessibilityRecord& record) override;
  CWnd* GetAccessibleParentWnd() override;
  HRESULT get_accParent(IDispatch** parent) override;
  HRESULT get_accChildCount(long* count) override;
  HRESULT get_accName(VARIANT child, BSTR* name) override;
  HRESULT get_accValue(VARIANT child, BSTR* value) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accState(VARIANT child, VARIANT* state) override;
  HRESULT accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
  HRESULT accHitTest(long x, long y, VARIANT* child) override;

  // Editing. The editor is a mask edit when the cell has a mask, a template
  // or valid characters, else CreateEditCtrl's edit; a list cell adds a
  // hidden combo box whose list drops under the cell, a spin cell a spin
  // control. The owner hears "ZURE_GRID_ITEM_BEGININPLACEEDIT" before the
  // editor exists and "ZURE_GRID_ITEM_ENDINPLACEEDIT" after it is gone.
  virtual CWnd* CreateInPlaceEdit(CRect rect, BOOL& defaultFormat);
  virtual CEdit* CreateEditCtrl();
  virtual CComboBox* CreateCombo(CWnd* parent, CRect rect);
  virtual CSpinButtonCtrl* CreateSpinControl(CRect rect);
  virtual void AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect);
  virtual void SetInPlaceEditFont();
  virtual void SetInPlaceComboFont();
  virtual void DestroyInPlaceControls();
  virtual void OnBeginInplaceEdit();
  virtual void OnEndInplaceEdit();
  // The list of a list cell closed: with an entry chosen, and at all.
  virtual void OnSelectCombo();
  virtual void OnCloseCombo();
  // A character typed on the grid that started the edit; FALSE when it
  // ended the edit instead of typing.
  virtual BOOL PushChar(UINT character);
  // The editor's colours; null leaves them to the system.
  virtual HBRUSH OnCtlColor(CDC* dc, UINT ctlColor);
  // Whether the edit may end as the editor loses the focus.
  virtual BOOL OnEditKillFocus() { return TRUE; }
  BOOL IsInPlaceEditing() const { return m_bInPlaceEdit; }
  CComboBox* GetComboWnd() const { return ReadExtras().combo; }
  CSpinButtonCtrl* GetSpinWnd() const { return ReadExtras().spin; }
  void Enable(BOOL enable = TRUE) { m_bEnabled = enable; }
  // Keys typed into a read-only value only pick its options.
  void SetValueReadOnly(BOOL readOnly = TRUE) { m_bValueReadOnly = readOnly; }
  void AddOption(LPCTSTR option) { WriteExtras().options.AddTail(option); }
  int GetOptionCount() const { return static_cast<int>(ReadExtras().options.GetCount()); }
  // The spin's range is set only when one bound is not 0.
  void SetSpinRange(int minimum, int maximum);

 protected:
  // Cells of other kinds choose their own list, button and alignment bits.
  void SetFlagBits(DWORD flags) { m_dwFlags = flags; }
  // For the kinds that draw their own label or button: the next GetLabel
  // formats the text again, and the button shows pressed or up.
  void InvalidateLabel() { m_bLabelDirty = true; }
  void SetButtonDown(BOOL down) { m_bButtonIsDown = down; }

 private:
  friend class CDovoGridRow;

  // The grid's texts of the two Boolean values.
  CString BooleanText(BOOL value) const;
  // Takes over value (which the caller no longer clears) as the item's own;
  // a pooled text is one GridPooledText made.
  BOOL StoreValue(VARIANT& value, bool pooled = false);
  // The value emptied, a pooled text given back to its pool.
  HRESULT ClearValue();
  // A cell of a scrolled column at a point that the frozen columns cover.
  bool IsUnderFrozenColumns(CPoint point) const;

  // What few cells use, made the first time one of them is set; until then
  // every field reads as its default. Most cells of a long list never need
  // it, and it holds the editor's windows only while the cell is edited.
  struct Extras {
    DWORD_PTR data = 0;
    CString editMask;
    CString editTemplate;
    CString validChars;
    CStringList options;
    int dropDownMinWidth = 50;
    int dropDownHeight = 400;
    int spinMin = 0;
    int spinMax = 0;
    COLORREF background = static_cast<COLORREF>(-1);
    COLORREF text = static_cast<COLORREF>(-1);
    int dataBarPercent = -1;
    int colorScalePercent = -1;
    int iconSetPercent = -1;
    // Shared with the other items of the block; released, never deleted here.
    GridMergedRange* merged = nullptr;
    CRect buttonRect;
    // Owned from their creation until DestroyInPlaceControls.
    CWnd* inPlace = nullptr;
    CComboBox* combo = nullptr;
    CSpinButtonCtrl* spin = nullptr;
  };
  const Extras& ReadExtras() const;
  Extras& WriteExtras();
  // The edit settings back to their defaults, the data included; the
  // decorations, the merged block and the button stay.
  void ResetEditSettings();
  // The cell's own editor window, whatever a kind answers for GetInPlaceWnd.
  CWnd* OwnEditor() const { return ReadExtras().inPlace; }

  COleVariant m_varValue;
  // Labels come from the grid's block pools, as the cells do.
  struct PooledLabelDelete {
    void operator()(CString* label) const;
  };
  // The label when it is neither empty nor the value's own text: a text
  // value is shown as it is, and its text is not kept a second time.
  std::unique_ptr<CString, PooledLabelDelete> m_pLabel;
  std::unique_ptr<Extras> m_pExtras;
  CDovoGridRow* m_pGridRow = nullptr;
  CRect m_Rect;
  int m_iColumn = -1;
  int m_iImage = -1;
  DWORD m_dwFlags = 0x20;
  bool m_bLabelDirty : 1;
  bool m_bLabelIsValue : 1;
  bool m_bSelected : 1;
  bool m_bEnabled : 1;
  bool m_bAllowEdit : 1;
  bool m_bButtonIsDown : 1;
  bool m_bValueIsTruncated : 1;
  // The value's text came from GridPooledText, never from the system.
  bool m_bValuePooled : 1;
  // The text of a child's name or value: child 0 or 1 only.
  HRESULT AccessibleText(const VARIANT& child, BOOL name, BSTR* text);

 protected:
  // Editing state; the editor's windows are in the extras.
  bool m_bValueReadOnly : 1;
  bool m_bInPlaceEdit : 1;
  void SetValueTruncated(BOOL truncated) { m_bValueIsTruncated = truncated; }

 private:
  // The next option after the editor's text, wrapping; null when the text
  // is no option.
  POSITION NextOptionAfterEditorText() const;
  // The option after the editor's text whose first letter is the character.
  POSITION FindOptionByFirstLetter(UINT character) const;
  void SetEditorText(const CString& text);
  CString GetEditorText() const;
  void PlaceComboUnderCell();
  void EditAgain();
};
