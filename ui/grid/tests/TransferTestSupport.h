#pragma once
#include <afxdisp.h>
#include <afxole.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridSerializeManager.h"
#include "ui/grid/GridSelectionMode.h"

namespace transfertest {

using Bytes = std::vector<BYTE>;

// Bytes laid out by hand as the grid archives lay them out: 32-bit
// little-endian numbers, tagged objects and Unicode strings. Nothing here
// goes through the archive classes, so fixtures built with it check the
// readers and writers against the layout, not against each other.
class ByteWriter {
 public:
  ByteWriter& Byte(BYTE value) {
    m_bytes.push_back(value);
    return *this;
  }
  ByteWriter& Word(WORD value) { return Byte(static_cast<BYTE>(value)).Byte(static_cast<BYTE>(value >> 8)); }
  ByteWriter& Int(int value) {
    const DWORD bits = static_cast<DWORD>(value);
    return Word(static_cast<WORD>(bits)).Word(static_cast<WORD>(bits >> 16));
  }
  // Unicode marker, a one-byte length, UTF-16 characters.
  ByteWriter& String(const std::wstring& text) {
    Byte(0xFF).Word(0xFFFE).Byte(static_cast<BYTE>(text.size()));
    for (wchar_t c : text) Word(static_cast<WORD>(c));
    return *this;
  }
  // A new object of a class not seen before in this archive: schema 1.
  ByteWriter& NewClass(const std::string& name) {
    Word(0xFFFF).Word(1).Word(static_cast<WORD>(name.size()));
    for (char c : name) Byte(static_cast<BYTE>(c));
    return *this;
  }
  // A new object of the class with that index.
  ByteWriter& KnownClass(WORD index) { return Word(static_cast<WORD>(0x8000 | index)); }
  ByteWriter& TextValue(const std::wstring& text) {
    Word(VT_BSTR).Int(static_cast<int>(text.size() * 2));
    for (wchar_t c : text) Word(static_cast<WORD>(c));
    return *this;
  }
  ByteWriter& LongValue(int value) { return Word(VT_I4).Int(value); }
  // The cell record after its value, every field at its default.
  ByteWriter& CellFields() {
    Int(0).String(L"").String(L"").String(L"").Int(0);
    Int(50).Int(400);
    return Int(TRUE).Int(TRUE).Int(0x20).Int(0).Int(0).Int(-1).Int(-1).Int(-1);
  }
  ByteWriter& Append(const Bytes& bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    return *this;
  }
  const Bytes& Get() const { return m_bytes; }

 private:
  Bytes m_bytes;
};

// The archive's outer layout around bodies: format type, origin, blocks.
struct Block {
  int top;
  int left;
  int rows;
  int columns;
  Bytes body;
};

inline Bytes Archive(int formatType, int originRow, int originColumn, const std::vector<Block>& blocks) {
  ByteWriter out;
  out.Int(formatType).Int(originRow).Int(originColumn).Int(static_cast<int>(blocks.size()));
  for (const Block& block : blocks) {
    out.Int(block.top).Int(block.left).Int(block.rows).Int(block.columns).Int(static_cast<int>(block.body.size()));
    out.Append(block.body);
  }
  return out.Get();
}

// A grid whose hidden switches the tests turn, and whose replace question
// is answered and counted here.
class TransferGrid : public CDovoGridCtrl {
 public:
  void SetWholeRowSel(BOOL wholeRows) { m_bWholeRowSel = wholeRows; }
  void CopyRows(BOOL rows) { m_pSerializeManager->SetClipboardFormatType(rows ? 0x1 : 0x2); }
  void SetSeparator(LPCTSTR separator) { m_strTextSeparator = separator; }
  // What a drag of this grid's cells sets before the drag loop runs.
  void PretendDragFrom(CDovoGridItemID source) {
    m_bDragFromGrid = TRUE;
    m_idDragSource = source;
  }
  BOOL IsDragFromGrid() const { return m_bDragFromGrid; }
  BOOL ConfirmReplaceCells(CDovoGridItem* /*item*/) override {
    ++questions;
    return answer;
  }
  DROPEFFECT OnDragEnter(COleDataObject* data, DWORD keyState, CPoint point) override {
    const DROPEFFECT effect = CDovoGridCtrl::OnDragEnter(data, keyState, point);
    ++dragEnters;
    return effect;
  }
  int questions = 0;
  BOOL answer = TRUE;
  // Read by a thread that plays the user's hand during a real drag loop.
  std::atomic<int> dragEnters{0};
};

// Every row's cell texts, rows top to bottom.
inline std::vector<std::vector<CString>> Snapshot(CDovoGridCtrl& grid) {
  std::vector<std::vector<CString>> rows;
  for (int id = 0; CDovoGridRow* row = grid.GetRow(id); ++id) {
    std::vector<CString> cells;
    for (int column = 0; column < row->GetItemCount(); ++column) cells.push_back(row->GetItem(column)->GetLabel());
    rows.push_back(cells);
  }
  return rows;
}

// A grid of rows by columns in a host window; cell (r, c) holds "r.c".
class TransferGridTest : public ::testing::Test {
 protected:
  void CreateGrid(int columns, int rows) {
    ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 460, 260), CWnd::FromHandle(m_host.handle()), 7));
    for (int column = 0; column < columns; ++column) {
      const wchar_t name[] = {static_cast<wchar_t>(L'A' + column), L'\0'};
      m_grid.InsertColumn(column, name, 70);
    }
    for (int row = 0; row < rows; ++row) {
      CDovoGridRow* added = m_grid.CreateRow(columns);
      for (int column = 0; column < columns; ++column) {
        CString text;
        text.Format(L"%d.%d", row, column);
        added->GetItem(column)->SetValue(COleVariant(text), FALSE);
      }
      m_grid.AddRow(added, FALSE);
    }
    m_grid.AdjustLayout();
  }
  void TearDown() override {
    if (m_grid.GetSafeHwnd() != nullptr) m_grid.DestroyWindow();
    AfxDeleteTempMaps();
  }
  CString Label(int row, int column) { return m_grid.GetRow(row)->GetItem(column)->GetLabel(); }
  void Select(std::initializer_list<CDovoGridRange> ranges) {
    bool first = true;
    for (const CDovoGridRange& range : ranges) {
      m_grid.SetCurSel(CDovoGridItemID(range.m_nTop, range.m_nLeft),
                       first ? (SelectionClear | SelectionClick) : (SelectionAddRange | SelectionClick), FALSE);
      m_grid.SetCurSel(CDovoGridItemID(range.m_nBottom, range.m_nRight), SelectionExtend | SelectionExtendLast, FALSE);
      first = false;
    }
  }
  CDovoGridSerializeManager& Manager() { return *m_grid.GetSerializeManager(); }
  // What the manager writes for the current selection.
  Bytes Collected() {
    EXPECT_TRUE(Manager().PrepareDataFromSelection());
    CMemFile file;
    EXPECT_TRUE(Manager().WriteToFile(file));
    Bytes bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    if (!bytes.empty()) file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    Manager().CleanUp();
    return bytes;
  }
  BOOL Read(const Bytes& bytes) {
    Bytes copy(bytes);
    CMemFile file(copy.data(), static_cast<UINT>(copy.size()));
    return Manager().ReadFromFile(file);
  }

  wintest::TestWindow m_host{SIZE{480, 280}};
  TransferGrid m_grid;
};

// Bytes offered under a clipboard format by an in-memory data object, as a
// drop or the clipboard would offer them.
class DataOffer {
 public:
  DataOffer(UINT format, const Bytes& bytes) {
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes.empty() ? 1 : bytes.size());
    if (!bytes.empty()) std::memcpy(::GlobalLock(memory), bytes.data(), bytes.size());
    ::GlobalUnlock(memory);
    m_source->CacheGlobalData(static_cast<CLIPFORMAT>(format), memory);
    m_object.Attach(static_cast<LPDATAOBJECT>(m_source->GetInterface(&IID_IDataObject)), FALSE);
  }
  ~DataOffer() {
    m_object.Release();
    m_source->InternalRelease();
  }
  DataOffer(const DataOffer&) = delete;
  DataOffer& operator=(const DataOffer&) = delete;
  COleDataObject* Get() { return &m_object; }

 private:
  COleDataSource* m_source = new COleDataSource;
  COleDataObject m_object;
};

}  // namespace transfertest
