// StyleRecord: what every style record derives from its field list (StyleField.h):
// the archive block, equality and the style keys. A record R derives from
// StyleRecord<R> and declares
//
//   static constexpr int32_t kVersion;            // the version its block starts with
//   template <class F> static void Fields(F&& f);  // f(StyleField, &R::member), archive order
//
// Results, here and in the whole styles room: a bool result is true on success; an int
// result that reports an outcome is a status code, 0 on success, otherwise the code of
// the step that failed.
#pragma once

#include <optional>
#include <string>

#include "frame/Archive.h"
#include "styles/StyleField.h"
#include "styles/StyleParam.h"

template <class R>
class StyleRecord {
 public:
  // The version, then every field in list order.
  void Write(ArchiveOut& ar) const {
    ar.WriteInt(R::kVersion);
    R::Fields([&](const StyleField& f, auto m) { f.Write(ar, Self().*m); });
  }

  // False for a block of a newer version (nothing read past the version then).
  [[nodiscard]] bool Read(ArchiveIn& ar) {
    int32_t version = 0;
    return ReadBlock(ar, version);
  }

  // Brings every field read from a file into the range the style editor offers; false
  // when a value cannot be drawn (a number that is not finite).
  [[nodiscard]] bool Settle() {
    bool ok = true;
    R::Fields([&](const StyleField& f, auto m) { ok = f.Settle(Self().*m) && ok; });
    return ok;
  }

  // Every field that its CompareWhen makes count compares equal (colours by ColorNear).
  bool IsEqual(const R& o) const {
    bool equal = true;
    R::Fields([&](const StyleField& f, auto m) {
      if (equal && Compares(f.when)) equal = f.Equal(Self().*m, o.*m);
    });
    return equal;
  }

  // The key value of a field (its name without regard to letter case) into v. Answers
  // the enable flag for a known field (1 for a record without one), 0 for an unknown.
  int GetParam(const std::string& field, ParamValue& v) {
    bool known = false;
    R::Fields([&](const StyleField& f, auto m) {
      if (known || !style_param::Is(field, f.KeyName())) return;
      known = true;
      v = f.Key(Self().*m);
    });
    if (!known) return 0;
    if constexpr (requires { Self().enable; }) return Self().enable;
    return 1;
  }

  // The entry of the field list whose key is field (its name without regard to letter
  // case), or none.
  static std::optional<StyleField> FindField(const std::string& field) {
    std::optional<StyleField> found;
    R::Fields([&](const StyleField& f, auto) {
      if (!found && style_param::Is(field, f.KeyName())) found = f;
    });
    return found;
  }

  // Sets a field from its key value; false for an unknown field.
  bool SetParam(const std::string& field, ParamValue v) {
    bool known = false;
    R::Fields([&](const StyleField& f, auto m) {
      if (known || !style_param::Is(field, f.KeyName())) return;
      known = true;
      f.SetKey(Self().*m, v);
    });
    return known;
  }

  // Whether equality compares the fields of that condition, for this record's values.
  bool Compares(CompareWhen when) const {
    const R& r = Self();
    if (when == CompareWhen::kAlways) return true;
    if constexpr (requires { r.enable; })
      if (!r.enable) return false;
    if (when == CompareWhen::kEnabled) return true;
    if constexpr (requires { r.opacity; })
      if (r.opacity == 0) return false;
    if (when == CompareWhen::kShown) return true;
    if constexpr (requires { r.fill; }) return (r.fill == 0) == (when == CompareWhen::kSolid);
    return true;
  }

 protected:
  // Read, giving the version the block starts with.
  [[nodiscard]] bool ReadBlock(ArchiveIn& ar, int32_t& version) {
    version = ar.ReadInt();
    if (version > R::kVersion) return false;
    R::Fields([&](const StyleField& f, auto m) { f.Read(ar, Self().*m); });
    return true;
  }

 private:
  R& Self() { return static_cast<R&>(*this); }
  const R& Self() const { return static_cast<const R&>(*this); }
};
