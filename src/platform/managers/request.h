// How one screen asks something of another. The row itself travels in its table's buffer.
#pragma once

#include <cstdint>
#include <functional>

namespace nomina {

enum Request : std::uint8_t {
  NoRequest = 0,
  InsertRecord = 1,
  ChangeRecord = 2,
  DeleteRecord = 3,
  SelectRecord = 4,
  ViewRecord = 6,
};

enum Response : std::uint8_t {
  NoResponse = 0,
  RequestCompleted = 1,
  RequestCancelled = 2,
};

inline thread_local Request GlobalRequest = NoRequest;
inline thread_local Response GlobalResponse = NoResponse;

// A screen: it takes `GlobalRequest` and leaves `GlobalResponse`.
using Procedure = std::function<void()>;

inline Response Call(const Procedure& screen, Request request = NoRequest) {
  GlobalRequest = request;
  screen();
  return GlobalResponse;
}

}  // namespace nomina
