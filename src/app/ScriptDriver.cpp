/*
 * Parses a line-based script into Steps and plays them through a ScriptHost against the main
 * window, the window system and the scene. Load reads the file, and ParseText checks each line's
 * verb, argument count, key names, command ids and numbers, so a bad script is refused before any
 * step runs. Queue then hands the host one closure per step, plus a final one that ends the
 * program. Each closure records current_ so Fail can name the line, and skips its step once a
 * failure is recorded. Run dispatches on the verb, and held_ and pointer_ carry mouse state
 * between steps so press, move, move-by and release make up one drag.
 */
#include "app/ScriptDriver.h"

#include <unistd.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/MainWnd.h"
#include "frame/FileUtil.h"
#include "platform/api/WindowSystem.h"
#include "app/LayoutReport.h"
#include "platform/api/DesktopFiles.h"
#include "platform/api/PageFile.h"
#include "platform/api/ScriptHost.h"
#include "scene/LxScene.h"
#include "ui/commands/Commands.h"

using namespace plat;

namespace {

// Key names for ParseKey, with aliases such as "esc" and "del"; single letters and digits are
// handled before this table is searched.
const struct {
  const char* name;
  int code;
} kKeys[] = {
    {"enter", key::kEnter},     {"return", key::kEnter},   {"escape", key::kEscape},  {"esc", key::kEscape},
    {"tab", key::kTab},         {"space", key::kSpace},    {"backspace", key::kBackspace},
    {"delete", key::kDelete},   {"del", key::kDelete},     {"insert", key::kInsert},  {"home", key::kHome},
    {"end", key::kEnd},         {"pageup", key::kPageUp},  {"pagedown", key::kPageDown},
    {"left", key::kLeft},       {"right", key::kRight},    {"up", key::kUp},          {"down", key::kDown},
    {"f1", key::kF1},           {"f2", key::kF2},          {"f3", key::kF3},          {"f4", key::kF4},
    {"f5", key::kF5},           {"f6", key::kF6},          {"f7", key::kF7},          {"f8", key::kF8},
    {"f9", key::kF9},           {"f10", key::kF10},        {"f11", key::kF11},        {"f12", key::kF12},
};

// ASCII-only lowercasing, so "Ctrl+Z" and "ctrl+z" parse alike; other bytes pass unchanged.
std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// How many arguments each verb takes (-1: the rest of the line, at least one character).
int Arity(const std::string& verb) {
  // Besides -1 there are three other codes. -2 is "answer", whose forms ParseText checks one by
  // one. -4 means at least X, Y and a text kept whole. -3 marks an unknown verb, which ParseText
  // refuses.
  if (verb == "click" || verb == "dclick" || verb == "rclick" || verb == "move" || verb == "press") return 2;
  if (verb == "release" || verb == "hold") return 0;
  if (verb == "drag") return 4;
  if (verb == "wheel") return 3;
  if (verb == "key" || verb == "wait" || verb == "shot" || verb == "save-project" || verb == "command" ||
      verb == "dump-layout" || verb == "screenshot" || verb == "expect-objects")
    return 1;
  if (verb == "move-by") return 2;
  if (verb == "type" || verb == "expect-title" || verb == "expect-clipboard" || verb == "select" || verb == "button" ||
      verb == "grab")
    return -1;
  if (verb == "answer") return -2;
  if (verb == "click-in" || verb == "drop") return -4;
  return -3;
}

// The page of "answer printer W H DPI": whole numbers from 1 to 100000.
bool PrinterNumbers(const std::vector<std::string>& args) {
  // Checks args[1..3] only; the caller has already ensured 4 or 5 words. A word such as "300dpi",
  // an empty word, 0 or a negative value fails.
  for (size_t i = 1; i < 4; i++) {
    char* end = nullptr;
    const long v = std::strtol(args[i].c_str(), &end, 10);
    if (args[i].empty() || *end != 0 || v < 1 || v > 100000) return false;
  }
  return true;
}

}  // namespace

ScriptDriver::ScriptDriver(ScriptHost& host, WindowSystem& ws) : host_(host), ws_(ws) {}

bool ScriptDriver::ParseKey(const std::string& text, int& code, unsigned& mods) {
  // Reset first, so a false return leaves kNone and no modifiers.
  mods = 0;
  code = key::kNone;
  std::string t = Lower(text);
  size_t plus;
  // Peels one "mod+" prefix per pass while a character follows the '+'. For example,
  // "ctrl+shift+z" gives Ctrl|Shift and leaves "z". A trailing '+' as in "ctrl+" stops the loop
  // with "ctrl+" whole, which then matches nothing.
  while ((plus = t.find('+')) != std::string::npos && plus + 1 < t.size()) {
    const std::string m = t.substr(0, plus);
    if (m == "ctrl" || m == "control") mods |= mod::kCtrl;
    else if (m == "alt") mods |= mod::kAlt;
    else if (m == "shift") mods |= mod::kShift;
    else return false;
    t = t.substr(plus + 1);
  }
  // Letters arrive lowercased, so "A" gives the same code as "a"; an upper-case key needs "shift+"
  // written out.
  if (t.size() == 1 && ((t[0] >= 'a' && t[0] <= 'z') || (t[0] >= '0' && t[0] <= '9'))) {
    code = key::Letter(t[0]);
    return true;
  }
  for (const auto& k : kKeys)
    if (t == k.name) {
      code = k.code;
      return true;
    }
  return false;
}

bool ScriptDriver::Load(const std::string& path, std::string& error) {
  // Set before reading, so the size, open and parse messages, and later Fail messages, all name
  // the file.
  path_ = path;
  struct stat st {};
  // The size is checked before reading; if stat itself fails, the read is still tried and
  // ReadWhole's failure reports it. With kMaxBytes at 1 << 20 the message reads "1024 KB".
  if (stat(path.c_str(), &st) == 0 && st.st_size > kMaxBytes) {
    error = path + ": a script of more than " + std::to_string(kMaxBytes / 1024) + " KB is not read";
    return false;
  }
  std::vector<uint8_t> bytes;
  if (!FileUtil::ReadWhole(path, bytes)) {
    error = "File could not be opened: " + path;
    return false;
  }
  return Parse(std::string(bytes.begin(), bytes.end()), error);
}

bool ScriptDriver::Parse(const std::string& text, std::string& error) {
  return ParseText(text, path_, steps_, error);
}

bool ScriptDriver::ParseText(const std::string& text, const std::string& name, std::vector<Step>& steps,
                             std::string& error) {
  // On a bad line the function returns with the steps of the earlier lines still in steps. n
  // counts every line, blank and "#" lines included, so messages match the file.
  steps.clear();
  std::istringstream in(text);
  std::string raw;
  int n = 0;
  auto bad = [&](const std::string& why) {
    error = (name.empty() ? std::string("script") : name) + ":" + std::to_string(n) + ": " + why;
    return false;
  };
  while (std::getline(in, raw)) {
    n++;
    // Drops a CR, so files with CRLF endings parse like LF ones.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const size_t first = raw.find_first_not_of(" \t");
    if (first == std::string::npos || raw[first] == '#') continue;
    Step s;
    s.line = n;
    const std::string line = raw.substr(first);
    // Only a space ends the verb. rest is everything after that one space, extra spaces included,
    // while args splits on any whitespace.
    const size_t sp = line.find(' ');
    s.verb = line.substr(0, sp);
    s.rest = sp == std::string::npos ? std::string() : line.substr(sp + 1);
    std::istringstream words(s.rest);
    for (std::string w; words >> w;) s.args.push_back(w);
    const int arity = Arity(s.verb);
    if (arity == -3) return bad("unknown step \"" + s.verb + "\"");
    if (arity == -1 && s.rest.empty()) return bad(s.verb + " needs text");
    // For answer, open and save need a path, and the path is later cut from rest so it may contain
    // spaces. The printer form takes cancel, or W H DPI with an optional OUT.
    if (arity == -2) {
      const bool printer = !s.args.empty() && s.args[0] == "printer";
      const bool ok = (s.args.size() == 1 && s.args[0] == "cancel") ||
                      (s.args.size() >= 2 && (s.args[0] == "open" || s.args[0] == "save")) ||
                      (printer && s.args.size() == 2 && s.args[1] == "cancel") ||
                      (printer && (s.args.size() == 4 || s.args.size() == 5) && PrinterNumbers(s.args));
      if (!ok && printer) return bad("answer printer W H DPI [OUT] or answer printer cancel");
      if (!ok) return bad("answer open PATH, answer save PATH or answer cancel");
    }
    // click-in and drop need X, Y and at least one word of title or path.
    if (arity == -4 && s.args.size() < 3) return bad(s.verb + (s.verb == "drop" ? " takes X Y PATH" : " takes X Y TITLE"));
    if (arity >= 0 && static_cast<int>(s.args.size()) != arity)
      return bad(s.verb + " takes " + std::to_string(arity) + " argument" + (arity == 1 ? "" : "s"));
    // Checked here so Run can ignore ParseKey's result.
    if (s.verb == "key") {
      int code;
      unsigned mods;
      if (!ParseKey(s.args[0], code, mods)) return bad("unknown key \"" + s.args[0] + "\"");
    }
    // Only existence is checked here; whether the command is enabled is judged when the step runs,
    // in RunCommand.
    if (s.verb == "command" && !ui::Commands::FindId(s.args[0]))
      return bad("unknown command \"" + s.args[0] + "\" (zenka --list-commands lists them)");
    // Every numeric word must be a whole number within ±100000, so Run can read them with plain
    // atoi. For -4 verbs only X and Y are checked, because the rest is free text.
    if (s.verb == "click" || s.verb == "dclick" || s.verb == "rclick" || s.verb == "move" || s.verb == "drag" ||
        s.verb == "wheel" || s.verb == "wait" || s.verb == "click-in" || s.verb == "press" || s.verb == "move-by" ||
        s.verb == "drop" || s.verb == "expect-objects")
      for (const std::string& a : arity == -4 ? std::vector<std::string>(s.args.begin(), s.args.begin() + 2)
                                              : s.args) {
        char* end = nullptr;
        const long v = std::strtol(a.c_str(), &end, 10);
        if (a.empty() || *end != 0 || v < -100000 || v > 100000) return bad("\"" + a + "\" is not a number");
      }
    steps.push_back(std::move(s));
  }
  return true;
}

// Relies on ParseText having checked the word; always reports success.
bool ScriptDriver::Int(const Step& s, size_t i, int& v) {
  v = std::atoi(s.args[i].c_str());
  return true;
}

// Only the first message is kept and printed, but each call asks the window system to quit with 1.
void ScriptDriver::Fail(const std::string& what) {
  if (error_.empty()) {
    error_ = (path_.empty() ? std::string("script") : path_) + ":" + std::to_string(current_) + ": " + what;
    std::fprintf(stderr, "zenka: %s\n", error_.c_str());
  }
  ws_.Quit(1);
}

// Each closure copies its step but holds main and scene by reference, so both must live until the
// loop ends.
void ScriptDriver::Queue(MainWnd& main, LxScene& scene) {
  for (const Step& s : steps_)
    host_.Then([this, s, &main, &scene] {
      if (Failed()) return;
      current_ = s.line;
      Run(s, main, scene);
    });
  host_.Then([this] {
    // A dialog still open after the last step fails the script; the exit code is 1 after any
    // failure, else 0.
    if (!Failed() && ws_.ModalDepth() > 0) Fail("the script ended while a dialog was still open");
    ws_.Quit(Failed() ? 1 : 0);
  });
}

void ScriptDriver::Run(const Step& s, MainWnd& main, LxScene& scene) {
  int a = 0, b = 0, c = 0, d = 0;
  const std::string& v = s.verb;
  // Each of these verbs leaves pointer_ at X, Y, wheel included, which is where release and
  // move-by start.
  if (v == "click" || v == "dclick" || v == "rclick" || v == "move" || v == "wheel" || v == "press") {
    Int(s, 0, a);
    Int(s, 1, b);
    const IPoint p{a, b};
    if (v == "click") {
      host_.Click(p);
    } else if (v == "dclick") {
      // A double click is played as a full click followed by a double-click event and a button-up
      // at the same point.
      host_.Click(p);
      host_.MouseMove(p);
      host_.Mouse(MouseKind::kLeftDouble, p);
      host_.MouseUp(p);
    } else if (v == "rclick") {
      host_.RightClick(p);
    } else if (v == "move") {
      // While a "press" holds the button, moves drag.
      host_.MouseMove(p, held_ ? mod::kLeftButton : 0);
    } else if (v == "press") {
      Press(p);
    } else {
      Int(s, 2, c);
      // Each notch is 120 units, so "wheel 10 10 -2" sends -240.
      host_.Wheel(p, c * 120);
    }
    pointer_ = p;
  } else if (v == "move-by") {
    Int(s, 0, a);
    Int(s, 1, b);
    // In steps of at most 8 pixels, as a hand would move.
    const IPoint from = pointer_;
    // For example, "move-by 20 -5" gives n = 20 / 8 = 2, moving to (+10, -2) and then (+20, -5).
    // The last step always lands exactly on the target, and a zero move still sends one event.
    const int n = std::max(1, std::max(std::abs(a), std::abs(b)) / 8);
    for (int i = 1; i <= n; i++) {
      pointer_ = IPoint{from.x + a * i / n, from.y + b * i / n};
      host_.MouseMove(pointer_, held_ ? mod::kLeftButton : 0);
    }
  } else if (v == "hold") {
    // Until the process is killed: what a crash leaves behind can be looked at.
    for (;;) pause();
  } else if (v == "release") {
    // Released wherever the last mouse step left the pointer.
    host_.MouseUp(pointer_);
    held_ = false;
  } else if (v == "grab") {
    Grab(s.rest, main, scene);
  } else if (v == "drag") {
    Int(s, 0, a);
    Int(s, 1, b);
    Int(s, 2, c);
    Int(s, 3, d);
    host_.MouseMove(IPoint{a, b});
    host_.MouseDown(IPoint{a, b});
    // The path in steps of at most 8 pixels, as a hand would move.
    const int n = std::max(1, std::max(std::abs(c - a), std::abs(d - b)) / 8);
    for (int i = 1; i <= n; i++)
      host_.MouseMove(IPoint{a + (c - a) * i / n, b + (d - b) * i / n}, mod::kLeftButton);
    host_.MouseUp(IPoint{c, d});
  } else if (v == "key") {
    int code;
    unsigned mods;
    ParseKey(s.args[0], code, mods);
    host_.Key(code, mods);
  } else if (v == "type") {
    host_.Type(s.rest);
  } else if (v == "wait") {
    Int(s, 0, a);
    host_.Advance(a);
  } else if (v == "answer" && s.args[0] == "printer") {
    if (s.args[1] == "cancel") {
      host_.AnswerPrinter(std::nullopt);
    } else {
      host_.AnswerPrinter(PrintPage{std::atoi(s.args[1].c_str()), std::atoi(s.args[2].c_str()),
                                  static_cast<double>(std::atoi(s.args[3].c_str())), "Script printer"});
      host_.SetPrintOutput(s.args.size() == 5 ? s.args[4] : std::string());
    }
  } else if (v == "answer") {
    if (s.args[0] == "cancel") host_.AnswerFileChooser(std::nullopt);
    else host_.AnswerFileChooser(s.rest.substr(s.rest.find(' ') + 1));
  } else if (v == "shot") {
    // Checking and capturing steps call Settle before they read the program's state.
    host_.Settle();
    if (!PageFile::WritePng(s.args[0], ws_.Surface())) Fail("File could not be saved: " + s.args[0]);
  } else if (v == "screenshot") {
    if (!host_.Screenshot(s.args[0])) Fail("File could not be saved: " + s.args[0]);
  } else if (v == "click-in") {
    Int(s, 0, a);
    Int(s, 1, b);
    // The title is the text after the second space, so "click-in 10 20 Save As" looks for "Save
    // As".
    const std::string title = s.rest.substr(s.rest.find(' ', s.rest.find(' ') + 1) + 1);
    host_.Settle();
    Window* w = nullptr;
    // The last match in ZOrder wins, which is the topmost, since PressButton reads the order from
    // its end as top.
    for (Window* t : ws_.ZOrder())
      if (t->IsVisible() && t->Text() == title) w = t;
    if (!w) Fail("no window \"" + title + "\" is shown");
    else host_.Click(IPoint{w->Rect().left + a, w->Rect().top + b});
  } else if (v == "drop") {
    Int(s, 0, a);
    Int(s, 1, b);
    const std::string path = s.rest.substr(s.rest.find(' ', s.rest.find(' ') + 1) + 1);
    // As the desktop delivers a drop: the pointer comes over the window, then the files.
    host_.MouseMove(IPoint{a, b});
    if (!DesktopFiles::Drop(IPoint{a, b}, {path})) Fail("nothing took the drop of " + path);
    host_.Settle();
  } else if (v == "expect-objects") {
    Int(s, 0, a);
    host_.Settle();
    // Only top-level objects count, since scene.objs is compared directly.
    if (static_cast<int>(scene.objs.size()) != a)
      Fail("the design holds " + std::to_string(scene.objs.size()) + " objects, not " + std::to_string(a));
  } else if (v == "dump-layout") {
    host_.Settle();
    const std::string json = LayoutReport::Measure(main, ws_).Json();
    if (!FileUtil::WriteAtomic(s.args[0], json.data(), json.size())) Fail("File could not be saved: " + s.args[0]);
  } else if (v == "expect-title") {
    host_.Settle();
    if (main.Text() != s.rest) Fail("the title is \"" + main.Text() + "\", not \"" + s.rest + "\"");
  } else if (v == "expect-clipboard") {
    host_.Settle();
    std::string text;
    if (!ws_.Clip().GetText(text)) Fail("the clipboard holds no text, not \"" + s.rest + "\"");
    else if (text != s.rest) Fail("the clipboard holds \"" + text + "\", not \"" + s.rest + "\"");
  } else if (v == "save-project") {
    if (!scene.Save(s.args[0])) Fail("File could not be saved: " + s.args[0]);
  } else if (v == "command") {
    RunCommand(s.args[0], main);
  } else if (v == "select") {
    Select(s.rest, main, scene);
  } else if (v == "button") {
    PressButton(s.rest);
  }
}

void ScriptDriver::RunCommand(const std::string& id, MainWnd& main) {
  // A null result fails below as disabled, just like a command that is present but disabled.
  const ui::Command* c = ui::Commands::FindId(id);
  host_.Settle();
  // As its menu item: none can be chosen while a dialog runs modally.
  if (ws_.ModalDepth() > 0) {
    // The message names the topmost window's title, or an empty one when there are no windows.
    const std::string title = ws_.ZOrder().empty() ? std::string() : ws_.ZOrder().back()->Text();
    Fail("the command \"" + id + "\" cannot run while the dialog \"" + title + "\" is open");
    return;
  }
  // As its menu item: a disabled command cannot be chosen.
  if (!c || !ui::Commands::Enabled(c->cmd, main.CmdState())) {
    Fail("the command \"" + id + "\" is disabled now");
    return;
  }
  // Posted like a menu choice, then settled so its effects are in place before the next step.
  main.Post(msg::kUCommand, ui::CmdId(c->cmd));
  host_.Settle();
}

void ScriptDriver::Press(IPoint p) {
  // The pointer arrives before the button goes down, as with a real press.
  host_.MouseMove(p);
  host_.MouseDown(p);
  held_ = true;
  pointer_ = p;
}

void ScriptDriver::Grab(const std::string& name, MainWnd& main, LxScene& scene) {
  host_.Settle();
  const LxObj* found = nullptr;
  for (const auto& o : scene.objs)
    if (o->objname == name) found = o.get();
  if (!found) {
    Fail("no object of the design is named \"" + name + "\"");
    return;
  }
  // The middle of its drawn box, from the canvas to the main window's pixels.
  const IRect r = found->GetRect(false);
  const IRect v = main.view.Rect();
  const IPoint o = main.view.Origin();
  Press(IPoint{v.left + o.x + (r.left + r.right) / 2, v.top + o.y + (r.top + r.bottom) / 2});
}

void ScriptDriver::Select(const std::string& names, MainWnd& main, LxScene& scene) {
  host_.Settle();
  std::vector<const LxObj*> chosen;
  const bool all = names == "all", none = names == "none";
  if (!all && !none) {
    std::istringstream in(names);
    // Names are split at commas and not trimmed, so in "a, b" the second name is " b". An empty
    // part fails as an unknown name.
    for (std::string name; std::getline(in, name, ',');) {
      const LxObj* found = nullptr;
      if (name.size() > 1 && name[0] == '#') {
        // By place: #1 is the bottom-most top-level object.
        const long n = std::strtol(name.c_str() + 1, nullptr, 10);
        if (n >= 1 && static_cast<size_t>(n) <= scene.objs.size()) found = scene.objs[static_cast<size_t>(n) - 1].get();
      } else {
        for (const auto& o : scene.objs)
          if (o->objname == name) found = o.get();
      }
      if (!found) {
        Fail("no object of the design is named \"" + name + "\"");
        return;
      }
      chosen.push_back(found);
    }
  }
  // "none" reaches SelectObjects with an empty list; the selection changes inside
  // main.editor.Select.
  main.editor.Select([&](LxScene& d) {
    if (all) d.SelectAll(1);
    else d.SelectObjects(chosen);
  });
  host_.Settle();
}

namespace {

// The visible, enabled child of w (at any depth) whose text is label.
Window* FindButton(Window* w, const std::string& label) {
  // Depth-first search in child order. A hidden or disabled window is skipped together with
  // everything inside it.
  for (Window* c : w->Children()) {
    if (!c->IsVisible() || !c->IsEnabled()) continue;
    if (c->Text() == label) return c;
    if (Window* in = FindButton(c, label)) return in;
  }
  return nullptr;
}

}  // namespace

void ScriptDriver::PressButton(const std::string& label) {
  host_.Settle();
  // The topmost dialog, or the topmost tool window that has the button: the
  // top-level windows above the main window, popups left out.
  const std::vector<Window*>& z = ws_.ZOrder();
  std::string seen;
  // Walks from the top. A dialog without the button ends the search there. Tool windows without it
  // are passed over, their titles gathered for the message, for example: no button "OK" in
  // "Layers", "Colors".
  for (auto it = z.rbegin(); it != z.rend(); ++it) {
    Window* top = *it;
    if (top == ws_.MainWindow() || top->Kind() == WindowKind::kPopup || !top->IsVisible()) continue;
    if (Window* b = FindButton(top, label)) {
      host_.Click(ScriptHost::Center(b));
      return;
    }
    if (top->Kind() == WindowKind::kDialog) {
      Fail("the window \"" + top->Text() + "\" has no button \"" + label + "\"");
      return;
    }
    seen += (seen.empty() ? "\"" : ", \"") + top->Text() + "\"";
  }
  if (seen.empty()) Fail("no dialog or tool window is open for the button \"" + label + "\"");
  else Fail("no button \"" + label + "\" in " + seen);
}
