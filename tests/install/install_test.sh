#!/usr/bin/env bash
# The program installed: `cmake --install` into a fresh prefix lays out the
# executables, the data files, the desktop entry, the icons, the file types, the
# catalogue entry, the manual pages and the completions; the validators accept what
# is there; the installed programs run from / (and from a prefix moved elsewhere; the
# desktop program on a virtual display),
# find their data, write nothing into the prefix and let ZENKA_DATA_DIR stand in for a
# data file; the Debian package holds the same files and names its dependencies.
#
#   install_test.sh CMAKE CPACK BUILD_DIR SOURCE_DIR
set -u
CMAKE="$1"
CPACK="$2"
BUILD="$(cd "$3" && pwd)"
SRC="$(cd "$4" && pwd)"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
P="$WORK/prefix"
SHARE="$P/share/zenka-logo-designer"
ID=org.zenka.LogoDesigner
# Per-user files go to a home of the test's own.
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/config" XDG_DATA_HOME="$WORK/home/data"
export XDG_STATE_HOME="$WORK/home/state"
unset ZENKA_DATA_DIR ZENKA_CONFIG_DIR
source "$(dirname "$0")/../support/fail.sh"
source "$(dirname "$0")/../support/xvfb.sh"
# run CODE OUT_PATTERN -- COMMAND...: from /, checks the exit code and that standard
# output holds the pattern (standard output and error are kept in $WORK/out, err).
run() {
  local code="$1" pattern="$2"
  shift 3
  (cd / && env -u DISPLAY -u WAYLAND_DISPLAY timeout 120 "$@") >"$WORK/out" 2>"$WORK/err"
  local got=$?
  [ "$got" = "$code" ] || fail "$*: exit $got, expected $code ($(head -3 "$WORK/err"))"
  [ -z "$pattern" ] || grep -q -- "$pattern" "$WORK/out" || fail "$*: output lacks \"$pattern\": $(head -5 "$WORK/out")"
}
# png FILE W H: FILE is a PNG picture of W x H pixels (H "" for any).
png() {
  file -b "$1" 2>/dev/null | grep -q "^PNG image data, $2 x $3" || fail "$1 is not a PNG of $2 x $3: $(file -b "$1" 2>&1)"
}

"$CMAKE" --install "$BUILD" --prefix "$P" >"$WORK/install.log" 2>&1 || {
  cat "$WORK/install.log"
  echo "FAIL: cmake --install"
  exit 1
}

find "$P" -printf '%p %s %T@\n' | sort >"$WORK/before"

# ---- the layout ----
[ "$(ls "$P/bin" | tr '\n' ' ')" = "zenka zenka-cli " ] || fail "bin holds $(ls "$P/bin" | tr '\n' ' ')"
for f in stdfs.dat ires.dat out7.dat style.dat gset.dat credits.txt \
  ../applications/$ID.desktop ../metainfo/$ID.metainfo.xml ../mime/packages/$ID.xml \
  ../man/man1/zenka.1 ../man/man1/zenka-cli.1 \
  ../bash-completion/completions/zenka ../bash-completion/completions/zenka-cli; do
  [ -s "$SHARE/$f" ] || fail "missing share/zenka-logo-designer/$f"
done
[ "$(ls "$SHARE/templates" | wc -l)" = 11 ] || fail "templates: $(ls "$SHARE/templates" | tr '\n' ' ')"
for kind in fonts shapes; do
  src="$SRC/content/$([ $kind = fonts ] && echo fonts || echo library)/licenses"
  [ "$(ls "$SHARE/licenses/$kind" | wc -l)" = "$(ls "$src" | wc -l)" ] || fail "licenses/$kind is not $src"
done
[ -s "$SHARE/licenses/icons/LICENSE.silk" ] || fail "missing the icons' licence"
for size in 16 24 32 48 64 128 256 512; do
  png "$P/share/icons/hicolor/${size}x${size}/apps/$ID.png" "$size" "$size"
done

# ---- the validators ----
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$P/share/applications/$ID.desktop" >"$WORK/v" 2>&1 || fail "desktop-file-validate: $(cat "$WORK/v")"
else
  echo "note: desktop-file-validate missing (package desktop-file-utils)"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$P/share/metainfo/$ID.metainfo.xml" >"$WORK/v" 2>&1 ||
    fail "appstreamcli validate: $(cat "$WORK/v")"
else
  echo "note: appstreamcli missing (package appstream)"
fi
if command -v update-mime-database >/dev/null; then
  # The file types compile (in a copy: nothing is written into the prefix).
  cp -r "$P/share/mime" "$WORK/mime"
  update-mime-database "$WORK/mime" >"$WORK/v" 2>&1 || fail "update-mime-database: $(cat "$WORK/v")"
  for t in x-zenka-project x-zenka-design; do
    [ -s "$WORK/mime/application/$t.xml" ] || fail "update-mime-database made no application/$t"
  done
  grep -q "^application/x-zenka-design:\*\.zkd$" "$WORK/mime/globs" 2>/dev/null || fail "no glob for .zkd"
  # Known by name, and by content without it.
  if command -v gio >/dev/null; then
    for f in design.zenka:x-zenka-project design.zkd:x-zenka-design; do
      cp "$SRC/tests/fixtures/design/${f%%:*}" "$WORK/${f%%:*}"
      cp "$SRC/tests/fixtures/design/${f%%:*}" "$WORK/unnamed-${f##*:}"
      for name in "${f%%:*}" "unnamed-${f##*:}"; do
        type="$(XDG_DATA_HOME="$WORK/none" XDG_DATA_DIRS="$WORK:/usr/share" gio info -a standard::content-type \
          "$WORK/$name" 2>/dev/null | sed -n 's/^ *standard::content-type: //p')"
        [ "$type" = "application/${f##*:}" ] || fail "$name is taken for $type"
      done
    done
  fi
fi
grep -q "^MimeType=application/x-zenka-project;application/x-zenka-design;$" "$P/share/applications/$ID.desktop" ||
  fail "the desktop entry does not open both file types"
for page in zenka zenka-cli; do
  warnings="$(groff -man -ww -z "$P/share/man/man1/$page.1" 2>&1)"
  [ -z "$warnings" ] || fail "$page.1: $warnings"
done

# ---- the installed programs, run from / ----
run 0 "^zenka 0.1.0$" -- "$P/bin/zenka" --version
run 0 "^zenka-cli 0.1.0$" -- "$P/bin/zenka-cli" --version
run 0 "^Usage: zenka " -- "$P/bin/zenka" --help
grep -q "^Exit status:" "$WORK/out" || fail "zenka --help tells no exit status"
run 2 "" -- "$P/bin/zenka" --bogus
grep -q "^Usage: zenka" "$WORK/err" || fail "zenka --bogus: no usage on standard error"
run 0 "^Usage: zenka-cli COMMAND" -- "$P/bin/zenka-cli" --help
run 2 "" -- "$P/bin/zenka-cli" --bogus
[ ! -s "$WORK/out" ] && grep -q "^Usage: zenka-cli" "$WORK/err" || fail "zenka-cli --bogus: usage not on standard error alone"
# Every command of the help has its own help, an entry in the manual page and its
# completion; every option of zenka's help is in its manual page.
manual() { groff -man -Tascii -rLL=100n "$P/share/man/man1/$1.1" 2>/dev/null | col -b; }
manual zenka-cli >"$WORK/zenka-cli.txt"
manual zenka >"$WORK/zenka.txt"
"$P/bin/zenka-cli" --help | sed -n '/^Commands:/,/^$/p' | awk 'NF > 1 { print $1 }' >"$WORK/commands"
[ "$(wc -l <"$WORK/commands")" -ge 10 ] || fail "zenka-cli --help lists $(wc -l <"$WORK/commands") commands"
while read -r c; do
  run 0 "^Usage: zenka-cli $c" -- "$P/bin/zenka-cli" "$c" --help
  grep -q "^       $c\b" "$WORK/zenka-cli.txt" || fail "zenka-cli.1 lacks $c"
  grep -q "local commands=\".*\b$c\b" "$P/share/bash-completion/completions/zenka-cli" || fail "the completion lacks $c"
done <"$WORK/commands"
"$P/bin/zenka" --help | grep -o -- "--[a-z-]*" | sort -u >"$WORK/options"
while read -r o; do
  grep -q -- "^       .*$o\b" "$WORK/zenka.txt" || fail "zenka.1 lacks $o"
done <"$WORK/options"
[ "$(wc -l <"$WORK/options")" -ge 6 ] || fail "zenka --help names $(wc -l <"$WORK/options") options"

# A design exported with the installed fonts; the template library and the fonts read
# from the prefix.
mkdir -p "$WORK/out.d"
run 0 "" -- "$P/bin/zenka-cli" export "$SRC/tests/fixtures/design/design.zenka" "$WORK/out.d/design.png" --scale 2
png "$WORK/out.d/design.png" "[0-9]*" "[0-9]*"
run 0 "opaque\|transparency" -- "$P/bin/zenka-cli" image-info "$WORK/out.d/design.png"
run 0 "" -- "$P/bin/zenka-cli" sheet templates bst "$WORK/out.d/bst.png"
png "$WORK/out.d/bst.png" "[0-9]*" "[0-9]*"
run 0 $'^bst\t' -- "$P/bin/zenka-cli" library templates
cp "$WORK/out" "$WORK/templates"
awk -F'\t' '$3 == 0' "$WORK/templates" | grep -q . && fail "empty template categories: $(cat "$WORK/templates")"
run 0 "packed$" -- "$P/bin/zenka-cli" library fonts
[ "$(grep -c "packed$" "$WORK/out")" -ge 40 ] || fail "$(grep -c "packed$" "$WORK/out") packed fonts"
run 0 "" -- "$P/bin/zenka-cli" library shapes
[ "$(wc -l <"$WORK/out")" = 16 ] || fail "$(wc -l <"$WORK/out") shape categories"

# ZENKA_DATA_DIR's copy of a data file wins: the letter-based templates as "bst".
mkdir -p "$WORK/mine/templates"
cp "$SHARE/templates/let.dat" "$WORK/mine/templates/bst.dat"
run 0 "" -- env ZENKA_DATA_DIR="$WORK/mine" "$P/bin/zenka-cli" library templates
let_count="$(awk -F'\t' '$1 == "let" { print $3 }' "$WORK/templates")"
[ "$(awk -F'\t' '$1 == "bst" { print $3 }' "$WORK/out")" = "$let_count" ] ||
  fail "ZENKA_DATA_DIR did not stand in for templates/bst.dat: $(head -2 "$WORK/out")"

# The installed program starts on a display (a virtual one, when Xvfb is there): from /,
# the template library it opens with is closed and the screen shot.
if command -v Xvfb >/dev/null 2>&1; then
  start_xvfb 1280x800 "$WORK" || fail "Xvfb did not start: $(head -3 "$WORK/xvfb.log")"
  printf 'key escape\nscreenshot %s\n' "$WORK/shown.png" >"$WORK/start.zs"
  # GTK's own allocations kept to the end are not the program's leaks.
  (cd / && DISPLAY="$XVFB_DISPLAY" ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}detect_leaks=0" \
    timeout 120 "$P/bin/zenka" --script "$WORK/start.zs") \
    >"$WORK/out" 2>"$WORK/err" || fail "the installed zenka did not start on a display: $(head -3 "$WORK/err")"
  png "$WORK/shown.png" 1280 800
  kill "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
fi

# The programs wrote nothing into the prefix, and the moved prefix works as well.
find "$P" -printf '%p %s %T@\n' | sort >"$WORK/after"
cmp -s "$WORK/before" "$WORK/after" || fail "written into the prefix: $(diff "$WORK/before" "$WORK/after" | head -5)"
mv "$P" "$WORK/moved"
run 0 "" -- "$WORK/moved/bin/zenka-cli" library templates
cmp -s "$WORK/out" "$WORK/templates" || fail "the moved prefix lists other templates: $(head -3 "$WORK/out")"
mv "$WORK/moved" "$P"

# The completions complete commands, their arguments and options.
complete_line() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); $FN; echo "${COMPREPLY[*]}"' \
    _ "$P/share/bash-completion/completions/$1" "${@:2}"
}
[ "$(FN=_zenka_cli complete_line zenka-cli zenka-cli ex)" = export ] || fail "zenka-cli ex<Tab>"
[ "$(FN=_zenka_cli complete_line zenka-cli zenka-cli library te)" = templates ] || fail "zenka-cli library te<Tab>"
[[ "$(FN=_zenka_cli complete_line zenka-cli zenka-cli export a.zenka --s)" == "--scale" ]] || fail "export --s<Tab>"
[[ "$(FN=_zenka complete_line zenka zenka --hea)" == "--headless" ]] || fail "zenka --hea<Tab>"

# ---- the Debian package ----
if command -v dpkg-shlibdeps >/dev/null && command -v dpkg-deb >/dev/null; then
  (cd "$BUILD" && "$CPACK" -G DEB -B "$WORK/deb" >"$WORK/cpack.log" 2>&1) || fail "cpack: $(tail -5 "$WORK/cpack.log")"
  deb="$(ls "$WORK"/deb/zenka-logo-designer_0.1.0_*.deb 2>/dev/null | head -1)"
  if [ -z "$deb" ]; then
    fail "no package in $(ls "$WORK/deb")"
  else
    dpkg-deb -I "$deb" >"$WORK/info"
    for field in "Package: zenka-logo-designer" "Version: 0.1.0" "Section: graphics" "Maintainer: .*<.*@.*>" \
      "Depends: .*libgtk-3-0" "Depends: .*libc6" "Description: "; do
      grep -q "^ *$field" "$WORK/info" || fail "the package's control lacks $field: $(cat "$WORK/info")"
    done
    dpkg-deb -c "$deb" | awk '{ print $6 }' >"$WORK/contents"
    (cd "$P" && find . -type f | sed 's|^\./|./usr/|') | sort >"$WORK/installed"
    grep '^\./usr/.*[^/]$' "$WORK/contents" | sort >"$WORK/packaged"
    cmp -s "$WORK/installed" "$WORK/packaged" ||
      fail "the package's files differ from the install: $(diff "$WORK/installed" "$WORK/packaged" | head -5)"
    # Installed by dpkg into an empty root of the test's own (as root; else only
    # unpacked there), the package's program finds its data. The root's database has
    # none of the libraries, so their dependencies are let pass there.
    root="$WORK/root"
    if [ "$(id -u)" = 0 ]; then
      mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
      touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
      dpkg --root="$root" --force-depends -i "$deb" >"$WORK/dpkg.log" 2>&1 || fail "dpkg -i: $(tail -3 "$WORK/dpkg.log")"
      dpkg --root="$root" -s zenka-logo-designer 2>/dev/null | grep -q "^Status: install ok installed" ||
        fail "dpkg did not install the package: $(tail -3 "$WORK/dpkg.log")"
    else
      dpkg-deb -x "$deb" "$root"
    fi
    run 0 "" -- "$root/usr/bin/zenka-cli" export "$SRC/tests/fixtures/design/design.zkd" "$WORK/out.d/deb.png"
    png "$WORK/out.d/deb.png" "[0-9]*" "[0-9]*"
  fi
else
  echo "note: dpkg-dev missing: the Debian package was not built"
fi

[ "$FAILS" -eq 0 ] || exit 1
echo "install test passed"
