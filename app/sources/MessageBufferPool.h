#pragma once
#include <windows.h>

#include <vector>

// The buffers a list load cuts messages into, kept once their messages are
// listed for the messages cut after them. A buffer of message size taken
// from the heap anew for every message costs more than the message's whole
// listing under Wine, whose heap looks through its free blocks of that size
// one by one.
class MessageBufferPool {
 public:
  // An empty buffer, with the room of one given back when there is one.
  std::vector<BYTE> Take();
  // Keeps the buffer's room for a later message; a large message's room
  // goes back to the heap, so that one message does not hold it for the
  // rest of the load.
  void GiveBack(std::vector<BYTE>& buffer);

 private:
  std::vector<std::vector<BYTE>> m_buffers;
};
