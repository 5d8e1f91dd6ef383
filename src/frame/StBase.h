// Process-wide facts: the executable's folder, the screen description and the
// user-interface scale factor. The document and the picture store are the
// application state's (scene/AppState.h).
#pragma once

#include <string>

class StBase {
 public:
  static std::string exe_path;     // folder of the executable, without a trailing '/'
  static int screen_w;             // primary screen in pixels (1024 x 768 until known)
  static int screen_h;
  static float ui_scale;           // 1.0, or logical DPI / 100 above 100 DPI
  static std::string screen_desc;  // "w%dh%ds%dd%dos%d"

  // Records the screen: size in pixels, horizontal logical DPI and physical size in
  // millimetres. Sets the scale factor and the description and stores the
  // description as "str" of section "sinf".
  static void SetScreen(int width, int height, int dpi, int width_mm, int height_mm);
  // The folder of /proc/self/exe.
  static std::string FindExePath();
};
