#pragma once
#include <vector>

class CDovoBaseControlBar;

// The visible bars of a dock bar row reduced to where they start and end
// along the row. The row works out new places here first, so that every
// rule reads the places the earlier rules gave, and then moves each bar
// whose place changed once.
class DockRowPlan {
 public:
  struct Bar {
    CDovoBaseControlBar* bar;
    int start;
    int end;
    int minimumLength;
    // Its home: where it stands at full length.
    int storedStart;
    int storedEnd;
    int Length() const { return end - start; }
    int StoredLength() const { return storedEnd - storedStart; }
  };

  DockRowPlan(int bandStart, int bandEnd) : m_bandStart(bandStart), m_bandEnd(bandEnd) {}

  std::vector<Bar>& bars() { return m_bars; }
  const std::vector<Bar>& bars() const { return m_bars; }
  int bandStart() const { return m_bandStart; }
  int bandEnd() const { return m_bandEnd; }
  void SetBand(int start, int end) {
    m_bandStart = start;
    m_bandEnd = end;
  }
  // -1 for a bar that is not in the plan.
  int IndexOf(const CDovoBaseControlBar* bar) const;
  // The band's length less that of the bars.
  int FreeLength() const;

  void Offset(int index, int delta);
  // Grows the bar's end up to its stored length or shrinks it down to its
  // minimum; answers the change taken.
  int Stretch(int index, int delta);
  // Moves the bars after (or before) `index` just clear of their neighbour.
  void PushBars(int index, bool forward);
  // Moves the bars from `index` on in the direction by `amount`, less the
  // gaps there were between them; stops once the amount is used up.
  void ShiftBars(int index, int amount, bool forward);
  // Shrinks the bars from the tail by `excess` (negative), each moving back
  // by what it could not take itself; the last bars shrink first.
  void ShrinkFromTail(int excess);
  // Keeps the bars clear of each other and inside the band, pushing from
  // `pushFrom` (-1: from the head, forward only).
  void KeepInsideBand(int pushFrom);

 private:
  std::vector<Bar> m_bars;
  int m_bandStart;
  int m_bandEnd;
};
