#pragma once

class ZuradidObject;

// One entry of a _mkQueue: the object it carries (not owned) and the next entry.
class QueuedObject {
 public:
  explicit QueuedObject(ZuradidObject* object) : object_(object) {}
  virtual ~QueuedObject() = default;
  QueuedObject(const QueuedObject&) = delete;
  QueuedObject& operator=(const QueuedObject&) = delete;

  ZuradidObject* getObject() const { return object_; }
  QueuedObject* getNext() const { return next_; }
  void setNext(QueuedObject* next) { next_ = next; }

 private:
  ZuradidObject* object_;
  QueuedObject* next_ = nullptr;
};

// A FIFO of object pointers for breadth-first walks. It owns its entries, not
// the objects they carry.
class _mkQueue {
 public:
  _mkQueue() = default;
  virtual ~_mkQueue();
  _mkQueue(const _mkQueue&) = delete;
  _mkQueue& operator=(const _mkQueue&) = delete;

  // False when no entry could be allocated.
  bool push(ZuradidObject* object);
  bool hasObjects() const { return head_ != nullptr; }
  // The head's object, or null when the queue is empty.
  ZuradidObject* pop();
  void dropFirst();

 private:
  QueuedObject* head_ = nullptr;
  QueuedObject* tail_ = nullptr;
};
