# shellcheck shell=bash
# Sourced by the scripts that drive the real program: reads the facts of the
# window's stored settings that vorlane-window-facts prints, one "name value"
# line each, into shell variables of those names.
read_window_facts() {
  local program=$1 name value
  while read -r name value; do
    if ! [[ $name =~ ^[a-z_]+$ && $value =~ ^-?[0-9]+$ ]]; then
      echo "$program printed an unexpected line: $name $value" >&2
      return 1
    fi
    printf -v "$name" '%s' "$value"
  done < <("$program")
}
