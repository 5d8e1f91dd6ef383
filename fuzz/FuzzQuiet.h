// What every fuzz target installs before its first input: failed checks answer Retry
// (the program goes on, as after the report) and messages go nowhere.
#pragma once

#include <string>

#include "frame/CallTrace.h"
#include "frame/UserMessage.h"

namespace fuzz {

inline bool Quiet() {
  FatalReport::SetPresenter([](const std::string&) { return ReportAnswer::Retry; });
  UserMessage::SetSink([](const std::string&) {});
  return true;
}

}  // namespace fuzz
