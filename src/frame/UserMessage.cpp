#include "frame/UserMessage.h"

#include <cstdio>
#include <utility>

namespace {
UserMessage::Sink g_sink;
}

void UserMessage::Show(const std::string& text) {
  if (g_sink) {
    g_sink(text);
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
}

UserMessage::Sink UserMessage::SetSink(Sink s) {
  std::swap(s, g_sink);
  return s;
}
