/*
 * Holds a cell's value as a VARIANT, turns it into text and back, and archives it with the cell's
 * settings. SetValue, TextToVar and ReadFromArchive hand new values to StoreValue, which frees the
 * old one and marks the label dirty; GetLabelText formats again on the next request. Settings that
 * differ from the defaults live in an Extras block made on the first write, so a plain cell has
 * none. Texts may come from a pool or from the system, and m_bValuePooled says which way to free
 * them, so it has to change together with the value.
 */
#include "ui/grid/CDovoGridItem.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <new>
#include <utility>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridBlockPool.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridPooledText.h"

IMPLEMENT_SERIAL(CDovoGridItem, CDovoBaseAccessibleObject, VERSIONABLE_SCHEMA | 1)

namespace {

// A copy of source in copy; on failure copy is left empty. What a failed
// copy left behind is not cleared: it may still point into source.
HRESULT CopyVariant(const VARIANT& source, VARIANT& copy) {
  ::VariantInit(&copy);
  const HRESULT result = ::VariantCopy(&copy, const_cast<VARIANT*>(&source));
  if (FAILED(result)) ::VariantInit(&copy);
  return result;
}

// Numbers, dates, truth values and nothing: no text, object or array to
// free. A million rows of such cells clear without calling the system.
bool HoldsNothingToFree(VARTYPE type) {
  switch (type) {
    case VT_EMPTY:
    case VT_NULL:
    case VT_I1:
    case VT_I2:
    case VT_I4:
    case VT_I8:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BOOL:
    case VT_ERROR:
    case VT_DECIMAL:
      return true;
    default:
      return false;
  }
}

// Clears value; when that fails (a locked array) the value stays as it was.
HRESULT ClearVariant(VARIANT& value) {
  if (HoldsNothingToFree(V_VT(&value))) {
    V_VT(&value) = VT_EMPTY;
    return S_OK;
  }
  // The system clears a bitwise copy, so a failure cannot leave value half changed. After success
  // value still holds the freed pointers and is only initialised, not cleared again.
  VARIANT old = value;
  const HRESULT result = ::VariantClear(&old);
  if (SUCCEEDED(result)) ::VariantInit(&value);
  return result;
}

// The digits of a whole number, as printf writes them: listing a column's
// values formats a million cells, and printf takes most of that time.
CString DecimalText(unsigned long long magnitude, bool negative) {
  // The largest 64-bit number has 20 digits and the sign takes one more place. No terminator is
  // needed, as the length goes to CString.
  wchar_t digits[21];
  wchar_t* const end = digits + 21;
  wchar_t* first = end;
  // Digits are written from the end backwards: 305 puts down 5, 0 and 3. The loop runs at least
  // once so that 0 gives "0".
  do {
    *--first = static_cast<wchar_t>(L'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) *--first = L'-';
  return CString(first, static_cast<int>(end - first));
}

// For -5 the conversion to unsigned gives 2^64 - 5, and 0 minus that wraps round to 5.
CString SignedText(long long value) {
  // The magnitude of the smallest value does not fit the signed type.
  return value < 0 ? DecimalText(0ULL - static_cast<unsigned long long>(value), true)
                   : DecimalText(static_cast<unsigned long long>(value), false);
}

// The system's own text for currency and decimal values; empty when it
// cannot convert.
CString SystemText(const VARIANT& value) {
  COleVariant text;
  if (FAILED(::VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR))) return CString();
  return CString(V_BSTR(&text));
}

// The leading integer of text as the C library reads one: blanks, a sign,
// digits up to the first other character (none reads as 0). FALSE when the
// digits pass what 64 bits hold.
BOOL ReadLeadingInteger(const CString& text, bool& negative, ULONGLONG& magnitude) {
  LPCWSTR at = text.GetString();
  while (std::iswspace(*at)) ++at;
  // A sign without digits, like an empty text, reads as 0.
  negative = *at == L'-';
  if (*at == L'-' || *at == L'+') ++at;
  magnitude = 0;
  for (; *at >= L'0' && *at <= L'9'; ++at) {
    const unsigned digit = static_cast<unsigned>(*at - L'0');
    // Tested before multiplying, as the product itself could wrap. After 1844674407370955161 a
    // digit 5 still fits, giving the largest 64-bit value; a digit 6 lowers the bound to
    // 1844674407370955160 and is refused.
    if (magnitude > (ULLONG_MAX - digit) / 10) return FALSE;
    magnitude = magnitude * 10 + digit;
  }
  return TRUE;
}

// The range of each integer type that takes text, as the largest magnitude
// below and above zero, and the type the parsed value is stored as.
struct IntegerRange {
  VARTYPE type;
  VARTYPE storedAs;
  ULONGLONG negativeLimit;
  ULONGLONG positiveLimit;
};

// Unsigned types have a negative limit of 0, so "-0" passes and "-1" does not. VT_INT is stored as
// VT_I4, so a VT_INT cell changes its type once text has been stored in it.
constexpr IntegerRange kIntegerRanges[] = {
    {VT_I2, VT_I2, 0x8000, 0x7FFF},
    {VT_I4, VT_I4, 0x80000000ULL, 0x7FFFFFFF},
    {VT_INT, VT_I4, 0x80000000ULL, 0x7FFFFFFF},
    {VT_UI1, VT_UI1, 0, 0xFF},
    {VT_UI2, VT_UI2, 0, 0xFFFF},
    {VT_UI4, VT_UI4, 0, 0xFFFFFFFFULL},
    {VT_UINT, VT_UINT, 0, 0xFFFFFFFFULL},
    {VT_I8, VT_I8, 0x8000000000000000ULL, 0x7FFFFFFFFFFFFFFFULL},
    {VT_UI8, VT_UI8, 0, ULLONG_MAX},
};

const IntegerRange* FindIntegerRange(VARTYPE type) {
  for (const IntegerRange& range : kIntegerRanges) {
    if (range.type == type) return &range;
  }
  return nullptr;
}

// Text out of the type's range is refused, never cut to fit.
BOOL ParseInteger(const CString& text, const IntegerRange& range, VARIANT& parsed) {
  bool negative = false;
  ULONGLONG magnitude = 0;
  if (!ReadLeadingInteger(text, negative, magnitude)) return FALSE;
  if (magnitude > (negative ? range.negativeLimit : range.positiveLimit)) return FALSE;
  // For VT_I2 "-32768" has the magnitude 0x8000, just allowed. The negation wraps to 2^64 - 32768,
  // and the cast keeps the low 16 bits, 0x8000, which is -32768 again. "32768" was refused above,
  // being over 0x7FFF.
  const ULONGLONG bits = negative ? 0 - magnitude : magnitude;
  V_VT(&parsed) = range.storedAs;
  switch (range.storedAs) {
    case VT_I2:
      V_I2(&parsed) = static_cast<SHORT>(bits);
      break;
    case VT_I4:
      V_I4(&parsed) = static_cast<LONG>(bits);
      break;
    case VT_UI1:
      V_UI1(&parsed) = static_cast<BYTE>(bits);
      break;
    case VT_UI2:
      V_UI2(&parsed) = static_cast<USHORT>(bits);
      break;
    case VT_UI4:
      V_UI4(&parsed) = static_cast<ULONG>(bits);
      break;
    case VT_UINT:
      V_UINT(&parsed) = static_cast<UINT>(bits);
      break;
    case VT_I8:
      V_I8(&parsed) = static_cast<LONGLONG>(bits);
      break;
    default:
      V_UI8(&parsed) = bits;
      break;
  }
  return TRUE;
}

// Empty text is 0; other text must start with a number that the type holds.
BOOL ParseReal(const CString& text, double limit, double& value) {
  value = 0;
  if (text.IsEmpty()) return TRUE;
  // Only the start has to be a number: "12abc" gives 12, while "abc" is refused.
  if (std::swscanf(text.GetString(), L"%lf", &value) != 1) return FALSE;
  // The limit keeps a later narrowing to float in range: 1e39 is refused for VT_R4 and accepted
  // for VT_R8. Infinity and NaN, which the scan can read, are refused for both.
  return std::isfinite(value) && std::fabs(value) <= limit;
}

// The fields of an item's archive record, in their order there.
struct ItemRecord {
  COleVariant value;
  DWORD data = 0;
  CString editMask;
  CString editTemplate;
  CString validChars;
  CStringList options;
  int dropDownSize[2] = {};
  BOOL enabled = TRUE;
  BOOL allowEdit = TRUE;
  DWORD flags = 0;
  int spinMin = 0;
  int spinMax = 0;
  COLORREF background = 0;
  COLORREF text = 0;
  int image = -1;
};

// Reads the fields in the order WriteToArchive puts them. A field added to or moved in one has to
// change in the other, or each field after it is read from the wrong place.
void ReadRecord(CArchive& ar, ItemRecord& record) {
  ar >> record.value >> record.data >> record.editMask >> record.editTemplate >> record.validChars;
  int optionCount = 0;
  ar >> optionCount;
  for (int i = 0; i < optionCount; ++i) {
    CString option;
    ar >> option;
    record.options.AddTail(option);
  }
  // Two raw integers, minimum width and then height, as WriteToArchive writes them. EnsureRead
  // throws when the archive ends too early.
  ar.EnsureRead(record.dropDownSize, sizeof(record.dropDownSize));
  ar >> record.enabled >> record.allowEdit >> record.flags >> record.spinMin >> record.spinMax >> record.background >>
      record.text >> record.image;
}

}  // namespace

// A size without a pool comes from the global heap. A derived cell arrives with its own, possibly
// larger, size and is looked up by that.
void* CDovoGridItem::operator new(size_t size) {
  GridBlockPool* pool = GridBlockPool::ForSize(size);
  return pool != nullptr ? pool->Allocate() : ::operator new(size);
}

// The destructor is virtual, so size is that of the real object and leads to the same pool
// operator new used. ForSize has to answer alike for equal sizes, or a block would go back to the
// wrong place.
void CDovoGridItem::operator delete(void* block, size_t size) {
  if (GridBlockPool* pool = GridBlockPool::ForSize(size)) {
    pool->Release(block);
  } else {
    ::operator delete(block);
  }
}

CDovoGridItem::CDovoGridItem()
    : m_bLabelDirty(false),
      m_bLabelIsValue(false),
      m_bSelected(false),
      m_bEnabled(true),
      m_bAllowEdit(true),
      m_bButtonIsDown(false),
      m_bValueIsTruncated(false),
      m_bValuePooled(false),
      m_bValueReadOnly(false),
      m_bInPlaceEdit(false) {
  Init();
}

CDovoGridItem::CDovoGridItem(const VARIANT& value, DWORD_PTR data, LPCTSTR editMask, LPCTSTR editTemplate,
                             LPCTSTR validChars)
    : CDovoGridItem() {
  SetData(data);
  const CString mask(editMask);
  const CString editorTemplate(editTemplate);
  const CString valid(validChars);
  // Three empty texts equal the defaults, so they do not cause an Extras block.
  if (!mask.IsEmpty() || !editorTemplate.IsEmpty() || !valid.IsEmpty()) {
    Extras& extras = WriteExtras();
    extras.editMask = mask;
    extras.editTemplate = editorTemplate;
    extras.validChars = valid;
  }
  CopyVariant(value, m_varValue);
  // Init leaves the value, the data and the edit texts alone, so they may be set before it. It
  // does reset m_bLabelDirty and m_bAllowEdit, so the lines that change those have to follow it; a
  // label marked dirty earlier would stay empty.
  Init();
  SetFlags();
  m_bLabelDirty = true;
  if (V_VT(&m_varValue) == VT_BOOL) m_bAllowEdit = false;
}

const CDovoGridItem::Extras& CDovoGridItem::ReadExtras() const {
  // Never destroyed: cells of grids that outlive the statics still read it.
  static const Extras& kDefaults = *new Extras;
  // A cell without a block reads one shared object, so the result must not be cast and changed:
  // the change would show in each such cell.
  return m_pExtras != nullptr ? *m_pExtras : kDefaults;
}

// The first write gives the cell a block of its own, in which the other settings start at their
// defaults. References from ReadExtras taken before that still point at the shared defaults.
CDovoGridItem::Extras& CDovoGridItem::WriteExtras() {
  if (m_pExtras == nullptr) m_pExtras = std::make_unique<Extras>();
  return *m_pExtras;
}

void CDovoGridItem::Init() {
  m_pGridRow = nullptr;
  m_iColumn = -1;
  m_bEnabled = true;
  m_bAllowEdit = true;
  m_bSelected = false;
  m_Rect.SetRectEmpty();
  // Without a block the defaults already apply, so none is made here.
  if (m_pExtras != nullptr) {
    m_pExtras->dropDownMinWidth = 50;
    m_pExtras->dropDownHeight = 400;
    m_pExtras->spinMin = 0;
    m_pExtras->spinMax = 0;
    m_pExtras->background = static_cast<COLORREF>(-1);
    m_pExtras->text = static_cast<COLORREF>(-1);
  }
  m_iImage = -1;
  m_bLabelDirty = false;
  m_bValueReadOnly = false;
  m_bInPlaceEdit = false;
  m_bButtonIsDown = false;
}

void CDovoGridItem::SetSpinRange(int minimum, int maximum) {
  // An unset range on a cell without a block is already the default. With a block it has to be
  // written, or the former range would stay.
  if (minimum == 0 && maximum == 0 && m_pExtras == nullptr) return;
  Extras& extras = WriteExtras();
  extras.spinMin = minimum;
  extras.spinMax = maximum;
}

void CDovoGridItem::SetBackgroundColor(COLORREF colour) {
  // The value -1 means no colour of its own. It is written only into an existing block, where it
  // removes an earlier colour; a plain cell gets no block for it.
  if (colour != static_cast<COLORREF>(-1) || m_pExtras != nullptr) WriteExtras().background = colour;
}

void CDovoGridItem::SetTextColor(COLORREF colour) {
  if (colour != static_cast<COLORREF>(-1) || m_pExtras != nullptr) WriteExtras().text = colour;
}

void CDovoGridItem::SetDataBarPercent(int level) {
  if (level != -1 || m_pExtras != nullptr) WriteExtras().dataBarPercent = level;
}

void CDovoGridItem::SetColorScalePercent(int level) {
  if (level != -1 || m_pExtras != nullptr) WriteExtras().colorScalePercent = level;
}

void CDovoGridItem::SetIconSetPercent(int level) {
  if (level != -1 || m_pExtras != nullptr) WriteExtras().iconSetPercent = level;
}

void CDovoGridItem::SetFlags() {
  // Replaces the whole flag word, so flags set earlier are lost.
  m_dwFlags = V_VT(&m_varValue) == VT_BOOL ? ItemAlignVCenter | ItemList : ItemAlignVCenter;
}

BOOL CDovoGridItem::OnItemCreated(int /*row*/, int /*column*/) { return TRUE; }

void CDovoGridItem::SetOwnerRow(CDovoGridRow* row) {
  m_pGridRow = row;
  // A row of several lines makes the cell multi-line, wrapped and aligned to the top. Moving it to
  // a row of one line later does not undo this.
  if (row != nullptr && row->GetLines() > 1) {
    m_dwFlags |= ItemMultiLine | ItemWordWrap | ItemAlignTop;
    m_dwFlags &= ~static_cast<DWORD>(ItemAlignVCenter);
  }
}

CDovoGridCtrl* CDovoGridItem::GetOwnerList() const {
  return m_pGridRow != nullptr ? m_pGridRow->GetOwnerList() : nullptr;
}

const CRect& CDovoGridItem::GetRect() const {
  // The row gets its chance to bring the rectangle up to date first. Code that reads m_Rect
  // directly skips this step.
  if (m_pGridRow != nullptr) m_pGridRow->FollowRowShift();
  return m_Rect;
}

const CRect& CDovoGridItem::GetButtonRect() const {
  if (m_pGridRow != nullptr) m_pGridRow->FollowRowShift();
  return ReadExtras().buttonRect;
}

BOOL CDovoGridItem::SetValue(const VARIANT& value, BOOL redraw) {
  // A filled cell keeps its type: a text for a VT_I4 cell is refused, even "12". After EmptyValue
  // the cell takes a value of any type.
  if (V_VT(&m_varValue) != VT_EMPTY && V_VT(&m_varValue) != V_VT(&value)) return FALSE;
  const BOOL wasEditing = m_bInPlaceEdit;
  if (wasEditing) OnEndEdit();
  // A list's texts are set here, a million at a time: they go into the
  // pools, as the cells do.
  VARIANT copy;
  ::VariantInit(&copy);
  // The copy is complete before StoreValue frees the old value, so a failed copy leaves the old
  // value in place. When the pool returns null, the system's copy is used instead.
  const BSTR pooledText = V_VT(&value) == VT_BSTR ? GridPooledText::Copy(V_BSTR(&value)) : nullptr;
  if (pooledText != nullptr) {
    V_VT(&copy) = VT_BSTR;
    V_BSTR(&copy) = pooledText;
  } else if (FAILED(CopyVariant(value, copy))) {
    return FALSE;
  }
  // StoreValue takes over the copy and frees it itself on failure, so nothing is left to clean up
  // here.
  if (!StoreValue(copy, pooledText != nullptr)) return FALSE;
  if (redraw) Redraw();
  if (wasEditing) EditAgain();
  return TRUE;
}

// The editor of a cell whose value was replaced opens again on the new text.
void CDovoGridItem::EditAgain() {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return;
  const DWORD kBeginValueReplaced = 0x4000;
  grid->SetBeginEditReason(kBeginValueReplaced);
  CPoint topLeft = GetRect().TopLeft();
  // The selection is applied only when the editor really opened.
  if (m_pGridRow == nullptr || !grid->EditItem(m_pGridRow, &topLeft)) return;
  grid->ApplyEditSelection(grid->GetEditSelectionMode(this, kBeginValueReplaced));
}

BOOL CDovoGridItem::EmptyValue(BOOL redraw) {
  if (m_bInPlaceEdit) OnEndEdit();
  if (FAILED(ClearValue())) return FALSE;
  m_bLabelDirty = true;
  if (redraw) Redraw();
  return TRUE;
}

// Takes ownership of value whether it succeeds or not, so the caller must not clear it afterwards.
// pooled has to tell truly where a text came from, because the two kinds are freed in different
// ways.
BOOL CDovoGridItem::StoreValue(VARIANT& value, bool pooled) {
  if (FAILED(ClearValue())) {
    if (pooled) {
      GridPooledText::Release(V_BSTR(&value));
    } else {
      ClearVariant(value);
    }
    return FALSE;
  }
  // Assigned as a plain VARIANT: the bits move over and no text is copied. The assignment of
  // COleVariant would make a copy and leave value's own text without an owner.
  static_cast<VARIANT&>(m_varValue) = value;
  m_bValuePooled = pooled;
  m_bLabelDirty = true;
  return TRUE;
}

HRESULT CDovoGridItem::ClearValue() {
  if (!m_bValuePooled) return ClearVariant(m_varValue);
  // A pooled text must not reach VariantClear, which would give the system memory it did not
  // allocate. Setting VT_EMPTY right after keeps later clears away from the released text too.
  GridPooledText::Release(V_BSTR(&m_varValue));
  V_VT(&m_varValue) = VT_EMPTY;
  m_bValuePooled = false;
  return S_OK;
}

CString CDovoGridItem::GetLabel() {
  const std::wstring_view text = GetLabelText();
  return CString(text.data(), static_cast<int>(text.size()));
}

// Returns a view into the value or the stored label, not a copy. It is good only until the value
// or the label changes; GetLabel copies the text for callers that keep it.
std::wstring_view CDovoGridItem::GetLabelText() {
  if (m_bLabelDirty) {
    CString text = FormatItem();
    m_bLabelDirty = false;
    const BSTR own = V_VT(&m_varValue) == VT_BSTR ? V_BSTR(&m_varValue) : nullptr;
    // A text cell whose label equals its value needs no second string, and an empty label needs
    // none either. Only other labels, such as those of numbers, get a CString.
    m_bLabelIsValue = own != nullptr && text == own;
    if (m_bLabelIsValue || text.IsEmpty()) {
      m_pLabel.reset();
    } else if (m_pLabel != nullptr) {
      *m_pLabel = std::move(text);
    } else {
      // The string is built inside a pool block, so its deleter has to undo both steps. A pool for
      // this size must exist, as there is no fallback to the heap here.
      void* block = GridBlockPool::ForSize(sizeof(CString))->Allocate();
      m_pLabel.reset(new (block) CString(std::move(text)));
    }
  }
  // A text value is its own label up to its first null, as it is drawn.
  if (m_bLabelIsValue) return std::wstring_view(V_BSTR(&m_varValue));
  if (m_pLabel == nullptr) return std::wstring_view();
  return std::wstring_view(m_pLabel->GetString(), static_cast<size_t>(m_pLabel->GetLength()));
}

void CDovoGridItem::PooledLabelDelete::operator()(CString* label) const {
  // A plain delete would hand the pool's block to the heap, so the string is destroyed in place
  // and its block goes back to the pool it came from.
  label->~CString();
  GridBlockPool::ForSize(sizeof(CString))->Release(label);
}

CString CDovoGridItem::BooleanText(BOOL value) const {
  const CDovoGridCtrl* grid = GetOwnerList();
  // A cell outside a grid has no texts set for it and uses the English words.
  if (grid == nullptr) return value ? L"True" : L"False";
  return value ? grid->m_strTrue : grid->m_strFalse;
}

CString CDovoGridItem::FormatItem() {
  const VARIANT& value = m_varValue;
  CString text;
  switch (V_VT(&value)) {
    case VT_I2:
      text = SignedText(V_I2(&value));
      break;
    case VT_I4:
      text = SignedText(V_I4(&value));
      break;
    case VT_INT:
      text = SignedText(V_INT(&value));
      break;
    case VT_UI1:
      text = DecimalText(V_UI1(&value), false);
      break;
    case VT_UI2:
      text = DecimalText(V_UI2(&value), false);
      break;
    case VT_UI4:
      text = DecimalText(V_UI4(&value), false);
      break;
    case VT_UINT:
      text = DecimalText(V_UINT(&value), false);
      break;
    case VT_R4:
      // Only the label is rounded: 3.14159 shows as 3.14 while the value keeps its digits. Storing
      // the shown text through TextToVar would store 3.14.
      text.Format(L"%.2f", static_cast<double>(V_R4(&value)));
      break;
    case VT_R8:
      text.Format(L"%.2lf", V_R8(&value));
      break;
    case VT_CY:
    case VT_DECIMAL:
      text = SystemText(value);
      break;
    case VT_DATE:
      text = COleDateTime(V_DATE(&value)).Format(0, LANG_USER_DEFAULT);
      break;
    case VT_BSTR:
      text = V_BSTR(&value);
      break;
    case VT_BOOL:
      text = BooleanText(V_BOOL(&value) != VARIANT_FALSE);
      break;
    case VT_I8:
      text = SignedText(V_I8(&value));
      break;
    case VT_UI8:
      text = DecimalText(V_UI8(&value), false);
      break;
    // Types without a case of their own, such as VT_EMPTY and VT_NULL, show as empty text.
    default:
      break;
  }
  return text;
}

// Parses the text as the type the cell already holds. A text that does not parse returns FALSE
// before StoreValue is reached, so the old value stays. Types without a rule here, among them
// VT_EMPTY and VT_DATE, are refused.
BOOL CDovoGridItem::TextToVar(const CString& text) {
  const VARTYPE type = V_VT(&m_varValue);
  VARIANT parsed;
  ::VariantInit(&parsed);
  if (const IntegerRange* range = FindIntegerRange(type)) {
    if (!ParseInteger(text, *range, parsed)) return FALSE;
    return StoreValue(parsed);
  }
  switch (type) {
    case VT_R4: {
      double value = 0;
      if (!ParseReal(text, FLT_MAX, value)) return FALSE;
      V_VT(&parsed) = VT_R4;
      V_R4(&parsed) = static_cast<float>(value);
      break;
    }
    case VT_R8:
      V_VT(&parsed) = VT_R8;
      if (!ParseReal(text, DBL_MAX, V_R8(&parsed))) return FALSE;
      break;
    case VT_CY:
    case VT_DECIMAL: {
      COleVariant source(text);
      if (FAILED(::VariantChangeType(&parsed, &source, 0, type))) return FALSE;
      break;
    }
    case VT_BSTR:
      V_VT(&parsed) = VT_BSTR;
      V_BSTR(&parsed) = text.AllocSysString();
      break;
    case VT_BOOL:
      V_VT(&parsed) = VT_BOOL;
      // Only the exact text for true, case included, gives true; any other text is stored as false
      // and not refused.
      V_BOOL(&parsed) = text == BooleanText(TRUE) ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    default:
      return FALSE;
  }
  return StoreValue(parsed);
}

BOOL CDovoGridItem::ChangeType(const VARIANT* source) {
  const VARIANT& from = source != nullptr ? *source : static_cast<const VARIANT&>(m_varValue);
  VARIANT converted;
  ::VariantInit(&converted);
  // The target type is the source's own, so the cell ends up with the source's type without the
  // type check of SetValue. A null source converts the cell's own value.
  if (FAILED(::VariantChangeType(&converted, const_cast<VARIANT*>(&from), 0, V_VT(&from)))) return FALSE;
  return StoreValue(converted);
}

void CDovoGridItem::OnValueChanged() {
  if (m_pGridRow != nullptr) m_pGridRow->OnItemChanged(this, m_pGridRow->GetRowId(), m_iColumn);
  // Marked after the row was told, so the next request formats again even if the row's handling
  // already asked for the label.
  m_bLabelDirty = true;
}

BOOL CDovoGridItem::Reset(BOOL redraw) {
  // Not redrawn yet: the settings below still change, and one redraw at the end shows them all.
  if (!EmptyValue(FALSE)) return FALSE;
  ResetEditSettings();
  m_bEnabled = true;
  m_bAllowEdit = true;
  // Clears the alignment as well, unlike SetFlags, which sets the centre bit.
  m_dwFlags = 0;
  m_iImage = -1;
  OnValueChanged();
  if (redraw) Redraw();
  return TRUE;
}

void CDovoGridItem::ResetEditSettings() {
  // A cell without a block already has the defaults. An existing block is kept and its fields set
  // back one by one; the data bar, colour scale and icon set levels are not among them.
  if (m_pExtras == nullptr) return;
  const Extras defaults;
  Extras& extras = *m_pExtras;
  extras.data = defaults.data;
  extras.editMask.Empty();
  extras.editTemplate.Empty();
  extras.validChars.Empty();
  extras.options.RemoveAll();
  extras.dropDownMinWidth = defaults.dropDownMinWidth;
  extras.dropDownHeight = defaults.dropDownHeight;
  extras.spinMin = defaults.spinMin;
  extras.spinMax = defaults.spinMax;
  extras.background = defaults.background;
  extras.text = defaults.text;
}

BOOL CDovoGridItem::CanUpdateData() const {
  const CDovoGridCtrl* grid = GetOwnerList();
  // Without a grid nobody can refuse the edit, so the change is allowed.
  return grid != nullptr ? grid->IsAcceptEdit() : TRUE;
}

int CDovoGridItem::GetAlign() const {
  const CDovoGridCtrl* grid = GetOwnerList();
  // The column is -1 until it is set, and it may also lie past the grid's columns; both give 0.
  if (grid == nullptr || m_iColumn < 0 || m_iColumn >= grid->GetColumnCount()) return 0;
  return grid->GetColumnAlign(m_iColumn);
}

CDovoGridItem* CDovoGridItem::HitTest(CPoint point, int* area) {
  CRect hit = GetRect();
  // PtInRect leaves out the right edge. Widened by one, a cell from 10 to 50 is also hit at x =
  // 50.
  ++hit.right;
  if (!hit.PtInRect(point) || IsUnderFrozenColumns(point)) return nullptr;
  if (area != nullptr) *area = 2;
  return this;
}

bool CDovoGridItem::IsUnderFrozenColumns(CPoint point) const {
  const CDovoGridCtrl* grid = GetOwnerList();
  // Without horizontal scrolling no cell can have moved under the frozen columns.
  if (grid == nullptr || grid->m_nHorzScrollOffset <= 0) return false;
  const CDovoGridColumnsInfo& columns = grid->GetColumnsInfo();
  if (!columns.HasFrozenColumns() || columns.IsColumnFrozen(m_iColumn)) return false;
  // A scrolled cell shown under the frozen columns is hidden by them.
  return point.x < grid->GetListRect().left + columns.GetFrozenWidth();
}

void CDovoGridItem::SetImage(int image, BOOL redraw) {
  m_iImage = image;
  if (redraw) Redraw();
}

BOOL CDovoGridItem::HasButton() const { return (m_dwFlags & (ItemList | ItemButton)) != 0; }

void CDovoGridItem::Redraw() {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || grid->GetSafeHwnd() == nullptr) return;
  grid->InvalidateRect(GetRect());
  // UpdateWindow paints at once. While the grid holds updates, the area only stays invalid and is
  // painted later.
  if (!grid->m_bHoldUpdateWindow) grid->UpdateWindow();
}

BOOL CDovoGridItem::ReadFromArchive(CArchive& ar, BOOL testOnly) {
  ItemRecord record;
  // The whole record goes into a local first. A test run thus moves the archive on without
  // touching the cell, and an archive exception halfway leaves the cell as it was.
  ReadRecord(ar, record);
  if (testOnly) return TRUE;
  // Detach gives up the value without copying it, so StoreValue becomes its only owner.
  VARIANT value = record.value.Detach();
  if (!StoreValue(value)) return FALSE;
  // Clears old settings out of an existing block first, because a record of defaults skips the
  // writes below.
  ResetEditSettings();
  const Extras defaults;
  // A record that holds only defaults makes no Extras block, so loading a large list of plain
  // cells leaves them without one.
  const bool allDefaults =
      record.data == defaults.data && record.editMask.IsEmpty() && record.editTemplate.IsEmpty() &&
      record.validChars.IsEmpty() && record.options.IsEmpty() && record.dropDownSize[0] == defaults.dropDownMinWidth &&
      record.dropDownSize[1] == defaults.dropDownHeight && record.spinMin == defaults.spinMin &&
      record.spinMax == defaults.spinMax && record.background == defaults.background && record.text == defaults.text;
  if (!allDefaults) {
    Extras& extras = WriteExtras();
    extras.data = record.data;
    extras.editMask = record.editMask;
    extras.editTemplate = record.editTemplate;
    extras.validChars = record.validChars;
    extras.options.AddTail(&record.options);
    extras.dropDownMinWidth = record.dropDownSize[0];
    extras.dropDownHeight = record.dropDownSize[1];
    extras.spinMin = record.spinMin;
    extras.spinMax = record.spinMax;
    extras.background = record.background;
    extras.text = record.text;
  }
  m_bEnabled = record.enabled != FALSE;
  m_bAllowEdit = record.allowEdit != FALSE;
  m_dwFlags = record.flags;
  m_iImage = record.image;
  return TRUE;
}

void CDovoGridItem::WriteToArchive(CArchive& ar) {
  // A cell without a block writes the shared defaults, so the record has the same fields for each
  // cell.
  const Extras& extras = ReadExtras();
  ar << m_varValue << static_cast<DWORD>(extras.data) << extras.editMask << extras.editTemplate << extras.validChars;
  ar << static_cast<int>(extras.options.GetCount());
  for (POSITION pos = extras.options.GetHeadPosition(); pos != nullptr;) ar << extras.options.GetNext(pos);
  const int dropDownSize[2] = {extras.dropDownMinWidth, extras.dropDownHeight};
  ar.Write(dropDownSize, sizeof(dropDownSize));
  // Widened to BOOL because ReadRecord reads BOOL; a bool would take fewer bytes and shift the
  // fields after it.
  const BOOL enabled = m_bEnabled;
  const BOOL allowEdit = m_bAllowEdit;
  ar << enabled << allowEdit << m_dwFlags << extras.spinMin << extras.spinMax << extras.background << extras.text
     << m_iImage;
}

void CDovoGridItem::Serialize(CArchive& ar) {
  if (ar.IsLoading()) {
    ReadFromArchive(ar, FALSE);
  } else {
    WriteToArchive(ar);
  }
}
