/*
 * Keeps every setting in one process-wide store that is read from the INI file on first access and
 * written back whole after each write. Find, the getters, the writers and Batch all call Load,
 * which reads the file only once until Reload clears the loaded flag. Save turns every section
 * into text; while a Batch is alive it only marks the store dirty, and the outermost Batch writes
 * the file. Values are escaped when saved and unescaped when loaded, so line breaks and tabs fit
 * on one line.
 */
#include "frame/Settings.h"

#include <strings.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "frame/FileUtil.h"

namespace {

// Because keys compare with strcasecmp, "Web" and "web" name one entry, and the spelling inserted
// first is the one written back.
struct NoCase {
  bool operator()(const std::string& a, const std::string& b) const {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }
};

using Section = std::map<std::string, std::string, NoCase>;

// batch is the nesting depth of live Batch objects; dirty records a write made during a batch that
// has not reached the file yet.
struct Store {
  bool loaded = false;
  int batch = 0;
  bool dirty = false;
  std::map<std::string, Section, NoCase> sections;
};

Store& TheStore() {
  static Store s;
  return s;
}

// Reverses Escape: a backslash before n, r or t gives the control character, and a backslash
// before any other character gives that character, so two backslashes give one. A lone backslash
// at the end is kept.
std::string Unescape(const std::string& v) {
  std::string r;
  for (size_t i = 0; i < v.size(); i++) {
    if (v[i] == '\\' && i + 1 < v.size()) {
      char c = v[++i];
      r += c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
    } else {
      r += v[i];
    }
  }
  return r;
}

std::string Escape(const std::string& v) {
  std::string r;
  for (char c : v) {
    if (c == '\\') r += "\\\\";
    else if (c == '\n') r += "\\n";
    else if (c == '\r') r += "\\r";
    else if (c == '\t') r += "\\t";
    else r += c;
  }
  return r;
}

// loaded is set before reading, so a missing or unreadable file gives an empty store without being
// retried on every access.
void Load(Store& s) {
  if (s.loaded) return;
  s.loaded = true;
  s.sections.clear();
  std::vector<uint8_t> data;
  if (!FileUtil::ReadWhole(Settings::FilePath(), data)) return;
  std::istringstream in(std::string(data.begin(), data.end()));
  std::string line;
  Section* cur = nullptr;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Lines before the first header are skipped, as are headers without ']' and lines without '='.
    // The key is everything before the first '=', with no trimming: "a=b=c" gives key "a" and
    // value "b=c", and a repeated key keeps its last value.
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      auto end = line.find(']');
      if (end == std::string::npos) continue;
      cur = &s.sections[line.substr(1, end - 1)];
      continue;
    }
    auto eq = line.find('=');
    if (!cur || eq == std::string::npos) continue;
    (*cur)[line.substr(0, eq)] = Unescape(line.substr(eq + 1));
  }
}

bool Save(Store& s) {
  // Returns true even though nothing is written yet.
  if (s.batch > 0) {
    s.dirty = true;
    return true;
  }
  s.dirty = false;
  std::string out;
  for (const auto& [name, sec] : s.sections) {
    out += "[" + name + "]\n";
    for (const auto& [k, v] : sec) out += k + "=" + Escape(v) + "\n";
    out += "\n";
  }
  if (!FileUtil::MakeDirs(Settings::Folder())) return false;
  return FileUtil::WriteAtomic(Settings::FilePath(), out.data(), out.size());
}

const std::string* Find(const std::string& section, const std::string& key) {
  Store& s = TheStore();
  Load(s);
  auto it = s.sections.find(section);
  if (it == s.sections.end()) return nullptr;
  auto kt = it->second.find(key);
  if (kt == it->second.end()) return nullptr;
  return &kt->second;
}

}  // namespace

std::string Settings::Folder() {
  if (const char* d = std::getenv("ZENKA_CONFIG_DIR"); d && *d) return d;
  return FileUtil::UserFolder("XDG_CONFIG_HOME", ".config");
}

std::string Settings::FilePath() { return Folder() + "/settings.ini"; }

void Settings::Reload() { TheStore().loaded = false; }

// strtol reads leading digits only, so "12px" gives 12. Text with no digits gives def.
int Settings::GetInt(const std::string& section, const std::string& key, int def) {
  const std::string* v = Find(section, key);
  if (!v) return def;
  char* end = nullptr;
  long n = std::strtol(v->c_str(), &end, 10);
  if (end == v->c_str()) return def;
  return static_cast<int>(n);
}

std::string Settings::GetString(const std::string& section, const std::string& key,
                                const std::string& def) {
  const std::string* v = Find(section, key);
  return v ? *v : def;
}

bool Settings::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  Store& s = TheStore();
  // Load must come before the change because Save writes only what is in memory. Without it, a
  // first write would replace the file with this one value.
  Load(s);
  s.sections[section][key] = value;
  return Save(s);
}

bool Settings::WriteInt(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

Settings::Batch::Batch() {
  Store& s = TheStore();
  Load(s);
  s.batch++;
}

// Only the outermost Batch writes, and only after a change; the result of Save is dropped.
Settings::Batch::~Batch() {
  Store& s = TheStore();
  if (--s.batch == 0 && s.dirty) Save(s);
}
