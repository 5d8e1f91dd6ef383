# For the shell tests (sourced): start_xvfb SIZE FOLDER starts a virtual X display of
# SIZE (WxH) that picks a free number itself, writing its files into FOLDER; on success
# XVFB_DISPLAY holds ":N" and XVFB_PID its process, else it returns 1 (the log is in
# FOLDER/xvfb.log). Waits at most ten seconds.
start_xvfb() {
  local size="$1" folder="$2"
  rm -f "$folder/display"
  exec 3>"$folder/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >"$folder/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec 3>&-
  for _ in $(seq 1 100); do
    [ -s "$folder/display" ] && break
    sleep 0.1
  done
  [ -s "$folder/display" ] || return 1
  XVFB_DISPLAY=":$(head -1 "$folder/display")"
}

# start_openbox FOLDER starts the window manager on DISPLAY; on success WM_PID holds its
# process, else it returns 1 (the log is in FOLDER/wm.log). Waits at most ten seconds.
start_openbox() {
  local folder="$1"
  rm -f "$folder/wm-ready"
  openbox --startup "touch $folder/wm-ready" >"$folder/wm.log" 2>&1 &
  WM_PID=$!
  for _ in $(seq 1 100); do
    [ -e "$folder/wm-ready" ] && return 0
    sleep 0.1
  done
  return 1
}
