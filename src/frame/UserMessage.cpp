#include "frame/UserMessage.h"

#include <cstdio>
#include <utility>

namespace {
// Reached through a function so that it can be set from any static initializer.
UserMessage::Sink& TheSink() {
  static UserMessage::Sink s;
  return s;
}
}  // namespace

void UserMessage::Show(const std::string& text) {
  if (TheSink()) {
    TheSink()(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

UserMessage::Sink UserMessage::SetSink(Sink s) {
  std::swap(s, TheSink());
  return s;
}
