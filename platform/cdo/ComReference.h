#pragma once

// Owns one reference to a COM interface and releases it when it goes.
template <class Interface>
class ComReference {
 public:
  ComReference() = default;
  explicit ComReference(Interface* held) : m_held(held) {}
  ~ComReference() {
    if (m_held != nullptr) m_held->Release();
  }
  ComReference(const ComReference&) = delete;
  ComReference& operator=(const ComReference&) = delete;

  Interface* get() const { return m_held; }
  Interface* operator->() const { return m_held; }
  // Where a call that creates the interface writes it; only while empty.
  Interface** out() { return &m_held; }

 private:
  Interface* m_held = nullptr;
};
