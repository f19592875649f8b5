# shellcheck shell=bash
# Sourced by the test scripts. begin_test NAME makes the scratch folder
# $work; at exit the processes the script started (their ids added to
# started_pids) are ended, the last started first, and the folder is removed.
# fail says what failed, under the test's name, with the program's log when
# it left one in $work/app.log, and ends the script.
started_pids=()

begin_test() {
  test_name=$1
  work=$(mktemp -d)
  trap end_test EXIT
}

end_test() {
  local status=$? i pid
  set +e
  for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
    pid=${started_pids[i]}
    # A stopped process ends on SIGTERM only once it runs again.
    kill "$pid" 2>/dev/null && kill -CONT "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
  exit "$status"
}

# keep_picture FILE NAME copies a picture worth looking at after a failure
# to a new file of the system's temporary folder, named after NAME and
# unique to this run, and sets $kept to its path.
keep_picture() {
  kept=$(mktemp "${TMPDIR:-/tmp}/$2.XXXXXX.png") && cp "$1" "$kept" 2>/dev/null ||
    kept="(not kept)"
}

fail() {
  echo "$test_name: $*" >&2
  [ -s "$work/app.log" ] && sed 's/^/vorlane: /' "$work/app.log" >&2
  exit 1
}
