// Autosave: the modified document written every few minutes, so that a crash or a
// power cut loses little work.
//
// Each running program writes its own pair of files in the autosave folder
// ($XDG_STATE_HOME/zenka-logo-designer/autosave, else ~/.local/state/...):
// autosave-<pid>.zenka (the project file) and autosave-<pid>.path (the project path
// it belongs to, one line, empty for an unsaved project), both replaced atomically.
// A clean exit or a save removes them. At start-up, the pair of a program that is no
// longer running is offered for recovery when it is newer than its project (or the
// project was never saved); a pair that does not read is moved aside as
// "damaged-<time>-..." and reported, never opened blindly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

class LxScene;

class Autosave {
 public:
  static constexpr int kDefaultMinutes = 2;

  // folder: where the files live ("" the default folder); pid: the owner's.
  explicit Autosave(std::string folder = "", int pid = 0);

  static std::string DefaultFolder();
  // Setting "Autosave"/"minutes" (0 turns autosave off).
  static int IntervalMinutes();

  const std::string& Folder() const { return folder_; }
  std::string FilePath() const;
  std::string PathFile() const;

  // Writes the document and its project path. False when a file could not be written
  // (nothing is reported: the next round tries again).
  bool Write(LxScene& scene, const std::string& project_path);
  // Removes this program's files.
  void Remove();
  bool Exists() const;

  // What a start-up may recover.
  struct Found {
    std::string file;      // the autosaved project
    std::string path_file; // its companion
    std::string project;   // the project it belongs to ("" unsaved)
  };
  // The newest pair left by a program that is not running, newer than its project.
  std::optional<Found> FindRecoverable() const;
  // Removes a found pair (the user discarded it).
  static void Discard(const Found& f);
  // Moves a pair aside as damaged; returns the new name of the project file.
  std::string MoveAside(const Found& f) const;

 private:
  std::string folder_;
  int pid_;
};
