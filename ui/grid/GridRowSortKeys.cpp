#include "ui/grid/GridRowSortKeys.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridPackedCells.h"
#include "ui/grid/GridValueOrder.h"

namespace {

// Texts and the types that have ordinals: the types compared by value.
// Asked once per row, so without comparing a text in the locale.
bool IsOrderedByValue(const VARIANT& value) {
  uint64_t ordinal = 0;
  return V_VT(&value) == VT_BSTR || GridValueOrder::OrdinalOf(value, ordinal);
}

std::wstring_view TextOf(const VARIANT& value) {
  const BSTR text = V_BSTR(&value);
  return text != nullptr ? std::wstring_view(text, ::SysStringLen(text)) : std::wstring_view();
}

// A packed cell's value, its text borrowed from texts.
VARIANT PackedValue(const GridPackedCells& cells, int column, GridTextBlocks& texts) {
  VARIANT value;
  ::VariantInit(&value);
  if (!cells.HasText(column)) return value;
  V_VT(&value) = VT_BSTR;
  V_BSTR(&value) = texts.Add(cells.TextLength(column));
  cells.CopyText(column, V_BSTR(&value));
  return value;
}

using OrdinalOfRow = std::pair<uint64_t, uint32_t>;

// Orders by the ordinal, sixteen bits at a time from the lowest, passing
// over the digits that every ordinal shares: a column of small numbers is
// ordered in one pass over its rows.
void SortByOrdinal(std::vector<OrdinalOfRow>& ordinals) {
  if (ordinals.size() < 2) return;
  uint64_t differing = 0;
  for (const OrdinalOfRow& entry : ordinals) differing |= entry.first ^ ordinals.front().first;
  const int kDigitBits = 16;
  const uint64_t kDigitMask = (uint64_t{1} << kDigitBits) - 1;
  std::vector<OrdinalOfRow> sorted(ordinals.size());
  std::vector<size_t> starts(static_cast<size_t>(kDigitMask) + 2);
  for (int shift = 0; shift < 64; shift += kDigitBits) {
    if (((differing >> shift) & kDigitMask) == 0) continue;
    std::fill(starts.begin(), starts.end(), 0);
    for (const OrdinalOfRow& entry : ordinals) ++starts[((entry.first >> shift) & kDigitMask) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    for (const OrdinalOfRow& entry : ordinals) sorted[starts[(entry.first >> shift) & kDigitMask]++] = entry;
    ordinals.swap(sorted);
  }
}

}  // namespace

bool GridRowSortKeys::Make(CDovoGridCtrl& grid, const std::vector<CDovoGridRow*>& rows, const std::vector<int>& columns,
                           int groupCount) {
  m_ranks.assign(columns.size(), std::vector<uint32_t>());
  m_rankCounts.assign(columns.size(), 0);
  for (size_t k = 0; k < columns.size(); ++k) {
    Key key;
    if (!MakeKey(grid, rows, columns[k], static_cast<int>(k) < groupCount, key)) return false;
    m_ranks[k] = RankRows(key, m_rankCounts[k]);
    m_ranks[k].resize(rows.size(), 0);
  }
  return true;
}

bool GridRowSortKeys::MakeKey(CDovoGridCtrl& grid, const std::vector<CDovoGridRow*>& rows, int column, bool group,
                              Key& key) {
  const CDovoGridColumnsInfo& columns = grid.GetColumnsInfo();
  const int state = columns.GetColumnSortState(column);
  if (state == 0 && !columns.IsGroupColumn(column)) {
    key.direction = 0;
    return true;
  }
  key.direction = state == -1 ? -1 : 1;
  key.values.reserve(rows.size());
  key.images.reserve(rows.size());
  bool& byLabel = key.byLabel;
  for (CDovoGridRow* row : rows) {
    if (!row->HasValueField() || column < 0 || column >= row->GetItemCount()) return false;
    const VARIANT* value = nullptr;
    int image = -1;
    if (const GridPackedCells* cells = row->GetPackedCells()) {
      key.packedValues.push_back(PackedValue(*cells, column, key.packedTexts));
      value = &key.packedValues.back();
      image = cells->Image(column);
    } else {
      const CDovoGridItem* item = row->GetItem(column);
      value = &item->GetValue();
      image = item->GetImage();
    }
    byLabel =
        byLabel || V_VT(value) != V_VT(key.values.empty() ? value : key.values.front()) || !IsOrderedByValue(*value);
    key.values.push_back(value);
    key.images.push_back(image);
  }
  if (byLabel) {
    key.labels.reserve(rows.size());
    for (CDovoGridRow* row : rows) key.labels.push_back(row->GetItemLabel(column));
  }
  RankTexts(key);
  if (!group) return true;
  key.groupNumbers.reserve(rows.size());
  bool numbered = false;
  for (CDovoGridRow* row : rows) {
    key.groupNumbers.push_back(grid.GetGroupNumber(row, column));
    numbered = numbered || key.groupNumbers.back() != -1;
  }
  if (!numbered) key.groupNumbers.clear();
  return true;
}

// Each distinct text is compared in the locale only while the texts are
// ranked; equal texts share a rank.
// Each row's text is looked up once: the rows keep the number of their
// distinct text, and the distinct texts are ranked among themselves.
void GridRowSortKeys::RankTexts(Key& key) {
  key.textRanks.assign(key.values.size(), 0);
  std::unordered_map<std::wstring_view, int> distinct;
  std::vector<const VARIANT*> texts;
  std::vector<int> textOfRow(key.values.size(), -1);
  for (size_t i = 0; i < key.values.size(); ++i) {
    const VARIANT* value = key.values[i];
    if (V_VT(value) != VT_BSTR) continue;
    const auto found = distinct.emplace(TextOf(*value), static_cast<int>(texts.size()));
    if (found.second) texts.push_back(value);
    textOfRow[i] = found.first->second;
  }
  if (texts.empty()) return;
  std::vector<int> order(texts.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::sort(order.begin(), order.end(), [&texts](int left, int right) {
    return GridValueOrder::CompareTexts(V_BSTR(texts[static_cast<size_t>(left)]),
                                        V_BSTR(texts[static_cast<size_t>(right)])) < 0;
  });
  std::vector<int> rankOfText(texts.size(), 0);
  int rank = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    const BSTR text = V_BSTR(texts[static_cast<size_t>(order[i])]);
    if (i > 0 && GridValueOrder::CompareTexts(V_BSTR(texts[static_cast<size_t>(order[i - 1])]), text) != 0) ++rank;
    rankOfText[static_cast<size_t>(order[i])] = rank;
  }
  for (size_t i = 0; i < key.values.size(); ++i) {
    if (textOfRow[i] >= 0) key.textRanks[i] = rankOfText[static_cast<size_t>(textOfRow[i])];
  }
}

// As the grid compares two cells: by value when both have one type ordered
// by value, else by label, and by image when neither has a label.
int GridRowSortKeys::CompareCells(const Key& key, size_t left, size_t right) {
  const VARIANT& leftValue = *key.values[left];
  const VARIANT& rightValue = *key.values[right];
  if (V_VT(&leftValue) == V_VT(&rightValue)) {
    if (V_VT(&leftValue) == VT_BSTR) return GridValueOrder::CompareValues(key.textRanks[left], key.textRanks[right]);
    int order = 0;
    if (GridValueOrder::CompareSameType(leftValue, rightValue, order)) return order;
  }
  const CString& leftLabel = key.labels[left];
  const CString& rightLabel = key.labels[right];
  if (leftLabel.IsEmpty() && rightLabel.IsEmpty()) {
    return GridValueOrder::CompareValues(key.images[left], key.images[right]);
  }
  return GridValueOrder::CompareOrdinal(leftLabel, rightLabel);
}

int GridRowSortKeys::CompareKey(const Key& key, size_t left, size_t right) {
  if (!key.groupNumbers.empty()) {
    const int leftGroup = key.groupNumbers[left];
    const int rightGroup = key.groupNumbers[right];
    if (leftGroup != -1 || rightGroup != -1)
      return key.direction * GridValueOrder::CompareValues(leftGroup, rightGroup);
  }
  return key.direction * CompareCells(key, left, right);
}

std::vector<uint32_t> GridRowSortKeys::RankRows(const Key& key, uint32_t& count) {
  std::vector<uint32_t> ranks;
  count = 1;
  if (key.direction == 0 || key.values.empty()) return ranks;
  if (!RanksByValue(key, ranks, count)) {
    // Group numbers or labels: the cells are compared, once per sort. Texts
    // against numbers need not order consistently, which a merge sort
    // survives.
    std::vector<uint32_t> order(key.values.size());
    std::iota(order.begin(), order.end(), uint32_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&key](uint32_t left, uint32_t right) { return CompareKey(key, left, right) < 0; });
    ranks.assign(order.size(), 0);
    uint32_t rank = 0;
    for (size_t i = 1; i < order.size(); ++i) {
      if (CompareKey(key, order[i - 1], order[i]) != 0) ++rank;
      ranks[order[i]] = rank;
    }
    count = rank + 1;
    return ranks;
  }
  if (key.direction == -1) {
    for (uint32_t& rank : ranks) rank = count - 1 - rank;
  }
  return ranks;
}

// Cells of one type ordered by value, or texts already ranked, are sorted as
// plain numbers.
bool GridRowSortKeys::RanksByValue(const Key& key, std::vector<uint32_t>& ranks, uint32_t& count) {
  if (key.byLabel || !key.groupNumbers.empty()) return false;
  std::vector<OrdinalOfRow> ordinals(key.values.size());
  for (size_t i = 0; i < key.values.size(); ++i) {
    uint64_t ordinal = static_cast<uint64_t>(key.textRanks[i]);
    if (V_VT(key.values[i]) != VT_BSTR && !GridValueOrder::OrdinalOf(*key.values[i], ordinal)) return false;
    ordinals[i] = {ordinal, static_cast<uint32_t>(i)};
  }
  SortByOrdinal(ordinals);
  ranks.assign(ordinals.size(), 0);
  uint32_t rank = 0;
  for (size_t i = 1; i < ordinals.size(); ++i) {
    if (ordinals[i].first != ordinals[i - 1].first) ++rank;
    ranks[ordinals[i].second] = rank;
  }
  count = rank + 1;
  return true;
}

// The last key first, each by a counting sort that keeps the order the
// keys after it made.
std::vector<size_t> GridRowSortKeys::Order() const {
  const size_t rows = m_ranks.empty() ? 0 : m_ranks.front().size();
  std::vector<size_t> order(rows);
  std::iota(order.begin(), order.end(), size_t{0});
  std::vector<size_t> sorted(rows);
  for (size_t k = m_ranks.size(); k-- > 0;) {
    const std::vector<uint32_t>& ranks = m_ranks[k];
    std::vector<size_t> starts(static_cast<size_t>(m_rankCounts[k]) + 1, 0);
    for (const uint32_t rank : ranks) ++starts[rank + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    for (const size_t row : order) sorted[starts[ranks[row]]++] = row;
    order.swap(sorted);
  }
  return order;
}
