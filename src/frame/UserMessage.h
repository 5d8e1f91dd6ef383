// Message boxes with an OK button, as the heart of the program raises them ("File
// couldn't be opened: " + path and the like). The user interface installs a sink that
// shows its dialog; the command-line tool prints; tests collect the texts.
#pragma once

#include <functional>
#include <string>

class UserMessage {
 public:
  using Sink = std::function<void(const std::string& text)>;
  static void Show(const std::string& text);
  // Returns the previous sink. Without one, messages go to standard error.
  static Sink SetSink(Sink s);
};
