# Sourced by the scripts: `stage NAME command...` runs one stage with its output kept in
# $ZV_STAGE_LOGS/NAME.log and prints one line for it; when the stage fails, its output is shown in full
# (apart from ctest's lines for passing tests) and the script stops.
stage() {
  local name=$1
  shift
  local log="${ZV_STAGE_LOGS:?}/${name// /-}.log"
  mkdir -p "$ZV_STAGE_LOGS"
  local start=$SECONDS
  printf '%s ... ' "$name"
  if "$@" >"$log" 2>&1; then
    local summary
    summary=$(grep -m1 -E '^[0-9]+% tests passed' "$log" || true)
    echo "ok ($((SECONDS - start)) s)"
    # ctest's closing line, alone on its line as test runners print it.
    if [ -n "$summary" ]; then echo "$summary"; fi
  else
    local status=$?
    echo "FAILED ($((SECONDS - start)) s); its output, also in $log:"
    grep -vE '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed' "$log" >&2 || true
    exit "$status"
  fi
}
