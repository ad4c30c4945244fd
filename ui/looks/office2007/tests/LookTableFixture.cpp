/*
 * Runs table rows under one look after another and checks that a drawing call hands its DC back
 * unchanged. ForEachLook makes a look current and passes it to the visitor with its kind bits;
 * RowsOf turns those bits into rows, and DrawCell or DrawSheetCell draws a row in one state. The
 * current look and the scripted theme are shared state, so visits run one at a time.
 */
#include "ui/looks/office2007/tests/LookTableFixture.h"

#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/LookCommand.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

// shift is viewportOrg minus windowOrg. In the anisotropic case below, 2 - (-2) = 4 and 3 - (-1) =
// 4.
const LookTableFixture::DcMapping LookTableFixture::kViewportOrigin = {
    "viewport origin", MM_TEXT, {0, 0}, {3, 2}, {3, 2}};
const LookTableFixture::DcMapping LookTableFixture::kNoOrigin = {"no origin", MM_TEXT, {0, 0}, {0, 0}, {0, 0}};
const LookTableFixture::DcMapping LookTableFixture::kOriginCases[3] = {
    kViewportOrigin,
    {"window origin", MM_TEXT, {-5, -4}, {0, 0}, {5, 4}},
    {"anisotropic mapping with both origins", MM_ANISOTROPIC, {-2, -1}, {2, 3}, {4, 4}}};

void LookTableFixture::ForEachLook(const LookVisit& visit) {
  for (const LookCommand& command : LookCommands()) {
    CDovoVisualManager* look = SwitchLook(command);
    ASSERT_NE(look, nullptr) << command.label;
    visit(command.sheetName, *look, command.kind);
  }
  VisitScriptedWindowsTheme(visit);
  // No shipped style is of a type below 20, whose branches draw some parts
  // from colours instead of skins.
  FrameOracle oracle;
  CDovoVisualManager2007* type10 = oracle.MakeCurrent(FrameOracle::kType10);
  ASSERT_NE(type10, nullptr);
  visit("oracle-type10", *type10, LookOperation::kOffice2007);
}

void LookTableFixture::VisitScriptedWindowsTheme(const LookVisit& visit) {
  const std::vector<LookCommand>& commands = LookCommands();
  // Relies on the look menu having a command of this class.
  const LookCommand& windowsTheme = *std::find_if(commands.begin(), commands.end(), [](const LookCommand& command) {
    return command.lookClass == RUNTIME_CLASS(CDovoWinXPVisualManager);
  });
  ASSERT_NE(SwitchLook(windowsTheme), nullptr);
  ScriptedTheme& script = ScriptedTheme::Current();
  script.Reset({L"WINDOW", L"TOOLBAR",   L"BUTTON",      L"STATUS",   L"REBAR",      L"COMBOBOX",  L"PROGRESS",
                L"HEADER", L"SCROLLBAR", L"EXPLORERBAR", L"TREEVIEW", L"STARTPANEL", L"TASKBAND",  L"TASKBAR",
                L"SPIN",   L"TAB",       L"TOOLTIP",     L"TRACKBAR", L"MENU",       L"NAVIGATION"});
  script.windowsThemed = true;
  {
    // The inner block destroys this look before the script is reset with no classes.
    ScriptedThemeLook<CDovoWinXPVisualManager> themed(TRUE);
    // The added bit 128 lets RowsOf pick rows marked kScriptedWindowsTheme alone, as kAll is only
    // 127.
    visit("windowsxp-scripted-theme", themed, windowsTheme.kind | LookOperation::kScriptedWindowsTheme);
  }
  script.Reset({});
}

// One shared bit is enough: kOffice2003Family is 106, so such a row runs for kVS2005 (32) but not
// for kOfficeXP (4). The pointers lead into the table itself, which must stay unchanged while they
// are used.
std::vector<const LookOperation*> LookTableFixture::RowsOf(LookOperation::Looks kind) {
  std::vector<const LookOperation*> rows;
  for (const LookOperation& operation : LookOperations()) {
    if ((operation.looks & kind) != 0) rows.push_back(&operation);
  }
  return rows;
}

namespace {

// Gives the DC a state no operation would pick by chance, so that one it
// forgets to put back shows.
class OwnDcState {
 public:
  OwnDcState(CDC& dc, SIZE size, const LookTableFixture::DcMapping& mapping) : m_dc(dc) {
    const SIZE shift = mapping.shift;
    m_pen.CreatePen(PS_DOT, 1, RGB(0, 200, 0));
    m_brush.CreateSolidBrush(RGB(0, 0, 200));
    m_font.CreatePointFont(90, L"Arial");
    // Clip regions are in device units, so the shift is added by hand: a 100 by 36 cell under
    // kViewportOrigin is clipped to (4, 3)-(102, 37).
    m_clip.CreateRectRgn(1 + shift.cx, 1 + shift.cy, size.cx - 1 + shift.cx, size.cy - 1 + shift.cy);
    // MFC may return temporary wrappers here, so its temporary maps must not be emptied before the
    // destructor selects them back.
    m_previous[0] = dc.SelectObject(&m_pen);
    m_previous[1] = dc.SelectObject(&m_brush);
    m_previous[2] = dc.SelectObject(&m_font);
    dc.SetTextColor(RGB(0, 5, 9));
    dc.SetBkColor(RGB(0, 7, 11));
    dc.SetBkMode(OPAQUE);
    dc.SetPolyFillMode(WINDING);
    dc.SelectClipRgn(&m_clip);
    dc.SetMapMode(mapping.mapMode);
    // Extents count only once this mode is set; one to one keeps the mapping a pure shift.
    if (mapping.mapMode == MM_ANISOTROPIC) {
      dc.SetWindowExt(1, 1);
      dc.SetViewportExt(1, 1);
    }
    dc.SetWindowOrg(mapping.windowOrg);
    dc.SetViewportOrg(mapping.viewportOrg);
    // Brush origins are in device units: patterns move with the drawing.
    dc.SetBrushOrg(1 + shift.cx, 1 + shift.cy);
  }
  // Runs before the members are destroyed, so the pen, brush and font are out of the DC when they
  // are deleted.
  ~OwnDcState() {
    m_dc.SelectClipRgn(nullptr);
    for (CGdiObject* previous : m_previous) m_dc.SelectObject(previous);
  }
  OwnDcState(const OwnDcState&) = delete;
  OwnDcState& operator=(const OwnDcState&) = delete;

 private:
  CDC& m_dc;
  CPen m_pen;
  CBrush m_brush;
  CFont m_font;
  CRgn m_clip;
  CGdiObject* m_previous[3] = {};
};

}  // namespace

// The paper is filled first, while no clip or origin of OwnDcState applies. The snapshot comes
// after that state is set, and the comparison is made before own's destructor changes the DC
// again.
std::string LookTableFixture::DrawCell(const LookOperation& operation, CDovoVisualManager& look, const PartState& state,
                                       wintest::MemoryCanvas& canvas, const DcMapping& mapping) {
  CDC& dc = *CDC::FromHandle(canvas.dc());
  dc.FillSolidRect(0, 0, canvas.size().cx, canvas.size().cy, kPaper);
  const OwnDcState own(dc, kCellSize, mapping);
  const DcSnapshot before(canvas.dc());
  LookCall call(look, dc, CRect(2, 2, kCellSize.cx - 8, kCellSize.cy - 6), state);
  operation.draw(call);
  return DcSnapshot(canvas.dc()).DifferencesFrom(before);
}

void LookTableFixture::DrawSheetCell(const LookOperation& operation, CDovoVisualManager& look, const PartState& state,
                                     CDC& dc) {
  // RestoreDC with this level also drops any deeper saves the operation leaves behind.
  const int saved = dc.SaveDC();
  dc.SetBkMode(TRANSPARENT);
  // Sets the background colour only; filling the cell with paper is left to the caller.
  dc.SetBkColor(kPaper);
  dc.SetTextColor(::GetSysColor(COLOR_WINDOWTEXT));
  dc.SelectObject(&dovoGlobalData.m_fontMain);
  LookCall call(look, dc, CRect(2, 2, kCellSize.cx - 8, kCellSize.cy - 6), state);
  operation.draw(call);
  dc.RestoreDC(saved);
}
