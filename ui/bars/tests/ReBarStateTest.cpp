/*
 * Checks that the bands of a rebar survive a trip through the registry. The tests build rebars on
 * a real frame, call SaveRebarStates, then change the live bands, the lock flag or the stored
 * values, call LoadRebarStates and compare. A band is recognised by the control ID of its child
 * window, so the order of the bands reads as a list of IDs. The stored key holds three values that
 * have to agree with the live bands: the band records, the child IDs and the lock flag.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "testing/win32/ui/SandboxedApplication.h"
#include "testing/win32/win32/RegistryValues.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/CDovoReBarState.h"
#include "ui/foundation/CDovoGlobalData.h"

namespace {

using Bytes = std::vector<BYTE>;

// The IDs fit in one byte, so a stored ID is that byte followed by three zeros, which keeps the
// expected registry bytes short.
constexpr UINT kA = 0xA1;
constexpr UINT kB = 0xB2;
constexpr UINT kC = 0xC3;
constexpr UINT kFirstRebar = 0x301;
constexpr UINT kSecondRebar = 0x302;

// A frame with rebars whose bands hold plain child windows; the state goes
// below the sandboxed application's key.
class ReBarStateTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW, CRect(40, 40, 640, 340)));
    // The trailing backslash is needed: Key() appends the name of the rebar's key directly to this
    // path.
    m_path = m_application.ApplicationPath() + L"Rebars\\";
  }
  void TearDown() override {
    // The frame deletes itself with its window.
    m_frame->DestroyWindow();
    // MFC frees its temporary window wrappers in idle processing, which a test without a message
    // loop does not reach.
    AfxDeleteTempMaps();
  }

  // A failed ASSERT in this helper or in InsertBand leaves only that function, so the test itself
  // goes on after the failure is reported.
  void CreateRebar(CDovoReBar& rebar, UINT id, std::initializer_list<UINT> children) {
    ASSERT_TRUE(rebar.Create(m_frame, RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | CBRS_TOP, id));
    for (UINT child : children) InsertBand(rebar, -1, child, 40, 0);
  }
  // A band at `index` (-1 the end) around a new static window with the ID.
  static void InsertBand(CDovoReBar& rebar, int index, UINT childId, UINT minWidth, UINT style) {
    HWND child = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, rebar.GetSafeHwnd(),
                                   reinterpret_cast<HMENU>(static_cast<UINT_PTR>(childId)), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    // The control takes only the fields named in the mask, so each field set below needs its flag
    // here.
    REBARBANDINFOW band = Band(RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_STYLE | RBBIM_SIZE);
    band.hwndChild = child;
    band.cxMinChild = minWidth;
    band.cyMinChild = 20;
    band.cx = 120;
    band.fStyle = style;
    // An index of -1 makes the control append the band.
    ASSERT_TRUE(rebar.SendMessage(RB_INSERTBANDW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&band)));
  }
  // The control tells the version of the structure by cbSize. The size comes from the global data,
  // as does RecordSize(), so the bands the tests send and the records they read agree on the
  // layout.
  static REBARBANDINFOW Band(UINT mask) {
    REBARBANDINFOW band{};
    band.cbSize = dovoGlobalData.GetRebarBandInfoSize();
    band.fMask = mask;
    return band;
  }
  // Only the child, the minimum sizes and the style are asked for. Other fields, such as cx, stay
  // zero in the result and say nothing about the band.
  static REBARBANDINFOW ReadBand(CDovoReBar& rebar, int index) {
    REBARBANDINFOW band = Band(RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_STYLE);
    EXPECT_TRUE(rebar.SendMessage(RB_GETBANDINFOW, index, reinterpret_cast<LPARAM>(&band)));
    return band;
  }
  static std::vector<UINT> ChildIds(CDovoReBar& rebar) {
    std::vector<UINT> ids;
    const int count = static_cast<int>(rebar.SendMessage(RB_GETBANDCOUNT));
    // Band indexes follow the current order on the rebar, so the list changes when a band is
    // moved.
    for (int index = 0; index < count; ++index) {
      ids.push_back(static_cast<UINT>(::GetDlgCtrlID(ReadBand(rebar, index).hwndChild)));
    }
    return ids;
  }
  static int IndexOf(CDovoReBar& rebar, UINT childId) {
    const std::vector<UINT> ids = ChildIds(rebar);
    for (size_t index = 0; index < ids.size(); ++index) {
      if (ids[index] == childId) return static_cast<int>(index);
    }
    // No band holds a child with this ID.
    return -1;
  }
  // Moves the bands into the order the IDs give.
  static void Arrange(CDovoReBar& rebar, std::initializer_list<UINT> order) {
    int position = 0;
    for (UINT id : order) {
      // The index is looked up again for every move because earlier moves shift the bands. From B,
      // A, C to A, B, C: A is found at 1 and moves to 0, then B is already at 1 and C at 2.
      rebar.SendMessage(RB_MOVEBAND, IndexOf(rebar, id), position++);
    }
    // Comparing whole lists also catches a band that the given order leaves out.
    ASSERT_EQ(ChildIds(rebar), std::vector<UINT>(order));
  }
  // The rebar's ID is written in decimal: 0x301 gives a key named ZAVRebar-769.
  std::wstring Key(UINT rebarId) const {
    return std::wstring(static_cast<LPCTSTR>(m_path)) + L"ZAVRebar-" + std::to_wstring(rebarId);
  }
  static UINT RecordSize() { return dovoGlobalData.GetRebarBandInfoSize(); }

  SandboxedApplication m_application;
  CFrameWnd* m_frame = nullptr;
  CString m_path;
};

TEST_F(ReBarStateTest, BandsComeBackInTheSavedOrder) {
  CDovoReBar rebar;
  // The saved order differs from the one arranged below, so a load that did nothing would fail the
  // check.
  CreateRebar(rebar, kFirstRebar, {kB, kA, kC});
  SaveRebarStates(m_path, m_frame);
  Arrange(rebar, {kA, kB, kC});

  LoadRebarStates(m_path, m_frame);

  EXPECT_EQ(ChildIds(rebar), (std::vector<UINT>{kB, kA, kC}));
}

TEST_F(ReBarStateTest, WhatIsStoredIsOneRecordAndOneIdPerBand) {
  CDovoReBar rebar;
  CreateRebar(rebar, kFirstRebar, {kA});
  InsertBand(rebar, -1, kB, 20, RBBS_FIXEDSIZE);
  // Taken before the save, because the load at the end changes what the control reports for this
  // band.
  const UINT reported = ReadBand(rebar, 1).cxMinChild;
  rebar.m_bLocked = TRUE;

  SaveRebarStates(m_path, m_frame);

  const wintest::RegistryValue records = wintest::readUserValue(Key(kFirstRebar), L"RBI");
  ASSERT_EQ(records.result, ERROR_SUCCESS);
  EXPECT_EQ(records.type, static_cast<DWORD>(REG_BINARY));
  // The value is the bare records in band order, without a header, so the second band starts at
  // RecordSize().
  ASSERT_EQ(records.bytes.size(), 2 * RecordSize());
  REBARBANDINFOW fixed{};
  memcpy(&fixed, records.bytes.data() + RecordSize(), RecordSize());
  EXPECT_EQ(fixed.cbSize, RecordSize());
  EXPECT_EQ(fixed.fMask, 0xB61u);
  // A window handle means nothing in a later session, so the record holds none and the band is
  // found again by its stored ID.
  EXPECT_EQ(fixed.hwndChild, nullptr);
  EXPECT_EQ(fixed.cxMinChild, reported + 4) << "the room the rebar takes from a fixed-size band";
  const wintest::RegistryValue ids = wintest::readUserValue(Key(kFirstRebar), L"IDs");
  // Four bytes for each ID, low byte first, in the same order as the records: 0xA1 becomes A1 00
  // 00 00.
  EXPECT_EQ(ids.bytes, (Bytes{kA, 0, 0, 0, kB, 0, 0, 0}));
  const wintest::RegistryValue locked = wintest::readUserValue(Key(kFirstRebar), L"Locked");
  EXPECT_EQ(locked.type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(locked.bytes, (Bytes{1, 0, 0, 0}));

  // Cleared so that a TRUE after the load can only come from the stored value.
  rebar.m_bLocked = FALSE;
  LoadRebarStates(m_path, m_frame);
  EXPECT_EQ(ReadBand(rebar, 1).cxMinChild, reported + 4);
  EXPECT_TRUE(rebar.m_bLocked);
}

TEST_F(ReBarStateTest, ABandWhoseChildIsGoneIsPassedOverAndTheRestGoOn) {
  CDovoReBar rebar;
  CreateRebar(rebar, kFirstRebar, {kA, kB, kC});
  REBARBANDINFOW narrow = Band(RBBIM_CHILDSIZE);
  narrow.cxMinChild = 30;
  narrow.cyMinChild = 20;
  // With only the child size in the mask, C's band at index 2 keeps its window and style and is
  // saved with a minimum of 30.
  rebar.SendMessage(RB_SETBANDINFOW, 2, reinterpret_cast<LPARAM>(&narrow));
  SaveRebarStates(m_path, m_frame);
  // B's band now holds another window, and C's minimum changed.
  rebar.SendMessage(RB_DELETEBAND, 1);
  // 0xD4 is in no saved record, while the saved ID of B now matches no band. The count is still
  // three, so the load is not refused for its size.
  InsertBand(rebar, 1, 0xD4, 40, 0);
  narrow.cxMinChild = 12;
  rebar.SendMessage(RB_SETBANDINFOW, 2, reinterpret_cast<LPARAM>(&narrow));

  LoadRebarStates(m_path, m_frame);

  EXPECT_EQ(ChildIds(rebar), (std::vector<UINT>{kA, 0xD4, kC}));
  // C comes after the missing band, so its minimum going from 12 back to 30 shows that the load
  // did not stop at B.
  EXPECT_EQ(ReadBand(rebar, 2).cxMinChild, 30u);
}

TEST_F(ReBarStateTest, ARebarWithoutSavedStateLeavesTheOthersTheirs) {
  // Each rebar takes a turn without its key, so neither the first nor the second one may end the
  // load for the other.
  for (UINT unsaved : {kFirstRebar, kSecondRebar}) {
    SCOPED_TRACE(unsaved);
    CDovoReBar first;
    CDovoReBar second;
    CreateRebar(first, kFirstRebar, {kB, kA});
    CreateRebar(second, kSecondRebar, {kC, kA});
    SaveRebarStates(m_path, m_frame);
    ::RegDeleteTreeW(HKEY_CURRENT_USER, Key(unsaved).c_str());
    Arrange(first, {kA, kB});
    Arrange(second, {kA, kC});

    LoadRebarStates(m_path, m_frame);

    // With the first key deleted, the first rebar keeps the arranged A, B while the second returns
    // to its saved C, A. In the second pass the roles are swapped.
    EXPECT_EQ(ChildIds(first), unsaved == kFirstRebar ? (std::vector<UINT>{kA, kB}) : (std::vector<UINT>{kB, kA}));
    EXPECT_EQ(ChildIds(second), unsaved == kSecondRebar ? (std::vector<UINT>{kA, kC}) : (std::vector<UINT>{kC, kA}));
    // The next pass creates windows with the same IDs, and the rebar objects end with this one.
    first.DestroyWindow();
    second.DestroyWindow();
  }
}

// Records are read only at the running system's band size: anything else
// could be read past its end or misread field by field.
TEST_F(ReBarStateTest, RecordsOfAnotherSizeAreNotApplied) {
  CDovoReBar rebar;
  CreateRebar(rebar, kFirstRebar, {kB, kA});
  SaveRebarStates(m_path, m_frame);
  const Bytes saved = wintest::readUserValue(Key(kFirstRebar), L"RBI").bytes;
  // Two foreign record sizes, one byte too few, one record too many, one too few, and an empty
  // value.
  const size_t sizes[] = {2 * 80, 2 * 100, 2 * RecordSize() - 1, 3 * RecordSize(), RecordSize(), 0};
  for (size_t size : sizes) {
    // On a system whose band size is 80 or 100 bytes, one of the first two entries is the valid
    // size and would rightly be applied.
    if (size == saved.size()) continue;
    SCOPED_TRACE(size);
    Bytes resized = saved;
    // Shortening cuts the end and lengthening pads with zeros. The leading bytes stay as saved, so
    // the length alone has to cause the refusal.
    resized.resize(size);
    ASSERT_TRUE(wintest::writeUserValue(Key(kFirstRebar), L"RBI", REG_BINARY, resized));
    Arrange(rebar, {kA, kB});

    LoadRebarStates(m_path, m_frame);

    EXPECT_EQ(ChildIds(rebar), (std::vector<UINT>{kA, kB}));
  }
}

TEST_F(ReBarStateTest, IdsThatDoNotMatchTheBandsLeaveTheRebarAsItIs) {
  CDovoReBar rebar;
  CreateRebar(rebar, kFirstRebar, {kB, kA});
  SaveRebarStates(m_path, m_frame);
  // The rebar has two bands, so eight bytes of IDs would fit. These cases give twelve, seven and
  // none.
  const struct {
    const char* name;
    Bytes ids;
  } cases[] = {
      {"a band more", {kA, 0, 0, 0, kB, 0, 0, 0, kC, 0, 0, 0}},
      {"a partial id", {kA, 0, 0, 0, kB, 0, 0}},
      {"none", {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    ASSERT_TRUE(wintest::writeUserValue(Key(kFirstRebar), L"IDs", REG_BINARY, test.ids));
    // A stored lock of 1 shows that a mismatch in the IDs holds back the whole state, not just the
    // order.
    ASSERT_TRUE(wintest::writeUserValue(Key(kFirstRebar), L"Locked", REG_DWORD, {1, 0, 0, 0}));
    Arrange(rebar, {kA, kB});

    LoadRebarStates(m_path, m_frame);

    EXPECT_EQ(ChildIds(rebar), (std::vector<UINT>{kA, kB}));
    EXPECT_FALSE(rebar.m_bLocked);
  }
}

// A record edited in the registry may not hand the rebar another band's
// window or a text pointer.
TEST_F(ReBarStateTest, AStoredRecordNeverSetsAChildOrAText) {
  CDovoReBar rebar;
  CreateRebar(rebar, kFirstRebar, {kA, kB});
  SaveRebarStates(m_path, m_frame);
  Bytes records = wintest::readUserValue(Key(kFirstRebar), L"RBI").bytes;
  ASSERT_EQ(records.size(), 2 * RecordSize());
  REBARBANDINFOW tampered{};
  memcpy(&tampered, records.data(), RecordSize());
  // With these flags the control would take the child and the text from the record: A's band would
  // get B's window, and the text would be read from address 0x10.
  tampered.fMask |= RBBIM_CHILD | RBBIM_TEXT;
  tampered.hwndChild = ReadBand(rebar, 1).hwndChild;
  tampered.lpText = reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(0x10));
  memcpy(records.data(), &tampered, RecordSize());
  ASSERT_TRUE(wintest::writeUserValue(Key(kFirstRebar), L"RBI", REG_BINARY, records));

  LoadRebarStates(m_path, m_frame);

  // The first band still reports A, so the window handle in the record was not used.
  EXPECT_EQ(ChildIds(rebar), (std::vector<UINT>{kA, kB}));
}

}  // namespace
