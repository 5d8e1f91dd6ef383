// The state of a script that the GTK backend plays (GtkScript.cpp).
#pragma once

#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/backends/gtk/GtkBackend.h"

namespace plat {

struct GtkBackend::Script {
  std::deque<std::function<void()>> steps;
  std::deque<std::optional<std::string>> files;
  std::deque<std::optional<PrintPage>> printers;
  std::optional<PrintPage> printer;  // the page of the printer chosen last
  std::string print_output;
  FailureHandler fail;
  bool started = false;

  void Fail(const std::string& what) {
    if (fail) fail(what);
    else std::fprintf(stderr, "zenka: %s\n", what.c_str());
  }
};

}  // namespace plat
