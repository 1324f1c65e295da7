# Source me after the rig's env.sh and lib.sh. Helpers of the walk:
#   click NAME        a left click on the middle of the showing control NAME of the active window
#   press NAME        runs the "Press" action of the showing control NAME (a picture button),
#                     as a screen reader's command does; a click on it when it offers none
#   hear WHAT ACT...  like the rig's step, where an ACT is a key, type:TEXT, sleep:S,
#                     press:NAME or click:NAME; prints what Orca said, adds it to $STEPS
click() { local xy; xy=$(/usr/bin/python3 "$ORCA_RIG/act.py" extents "$1") && xdotool mousemove $xy click 1; }
press() { /usr/bin/python3 "$ORCA_RIG/act.py" do "$1" Press >/dev/null 2>&1 || click "$1"; }
hear() {
  local what=$1; shift
  local n0; n0=$(wc -l < "$LOG")
  echo "@@ $(date +%T.%N | cut -c1-12) STEP $what" >> "$ORCA_WORK/events.$D.txt"
  for k in "$@"; do
    case $k in
      type:*) xdotool type --delay 120 "${k#type:}";;
      sleep:*) sleep "${k#sleep:}";;
      press:*) press "${k#press:}";;
      click:*) click "${k#click:}";;
      *) xdotool key "$k";;
    esac
    sleep 0.35
  done
  sleep "${WAIT:-1.5}"
  { echo "### $what  [$*]"
    tail -n +$((n0+1)) "$LOG" | grep -a "SPEECH OUTPUT" | sed -E "s/^[0-9:.]+ - SPEECH OUTPUT: /    says: /; s/\{[^}]*\}\s*$//"; } | tee -a "$STEPS"
}
