# For the shell tests (sourced): fail WHAT tells a failed check and counts it in
# FAILS; the test goes on and ends with status 1 when FAILS is not 0.
FAILS=0
fail() {
  echo "FAIL: $*"
  FAILS=$((FAILS + 1))
}
