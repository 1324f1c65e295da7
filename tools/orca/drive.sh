# Source me after the rig's env.sh and lib.sh. Helpers of the walk, each on the active window:
#   click NAME         a left click on the middle of the showing control NAME
#   press NAME         runs the "Press" action of the showing control NAME (a picture button),
#                      as a screen reader's command does; a click on it when it offers none
#   hear WHAT ACT...   like the rig's step: runs the ACTs, waits for Orca to have said all it
#                      says of them, prints what it said and adds it to $STEPS. An ACT is a key
#                      (xdotool's name), or
#                        type:TEXT          types TEXT
#                        sleep:S            waits S seconds
#                        press:NAME         presses the picture button NAME (see press)
#                        click:NAME         a left click on NAME
#                        focus:NAME         brings the keyboard to the control NAME, where Tab
#                                           would bring it
#                        answer:NAME=TEXT   gives the list or field NAME the answer TEXT: an
#                                           item of a list is picked with the arrow keys, from
#                                           the first; any other text is typed
#                        tick:NAME          ticks the check box NAME (Space)
#                        take:NAME          runs the action "take" of the drag source NAME,
#                        drop:NAME          and "drop" of the target NAME, as Orca's flat
#                                           review click on them does
here_drive=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
control() { /usr/bin/python3 "$here_drive/control.py" "$@"; }
click() { local xy; xy=$(/usr/bin/python3 "$ORCA_RIG/act.py" extents "$1") && xdotool mousemove $xy click 1; }
press() { /usr/bin/python3 "$ORCA_RIG/act.py" do "$1" Press >/dev/null 2>&1 || click "$1"; }
action() { control do "$1" "$2" || echo "!! $1 offers no $2" | tee -a "$STEPS"; }
answer() {
  local name=${1%%=*} text=${1#*=} kind index
  control focus "$name" || { echo "!! no list $name" | tee -a "$STEPS"; return; }
  sleep 0.4
  kind=$(control kind "$name")
  if [ "$kind" != other ] && index=$(control index "$name" "$text" 2>/dev/null); then
    for _ in $(seq 0 "$index"); do xdotool key Down; sleep 0.3; quiet; done  # hearing each item
  elif [ "$kind" = pick ]; then
    echo "!! $name has no item $text" | tee -a "$STEPS"
  else
    xdotool key ctrl+a; xdotool type --delay 120 "$text"
  fi
}
# Orca has said all it will of what was done once its log has been still for a moment.
quiet() {
  local last=-1 now i
  for i in $(seq $((${WAIT:-12} * 4))); do
    now=$(stat -c %s "$LOG")
    [ "$now" = "$last" ] && return
    last=$now; sleep 0.6
  done
}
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
      focus:*) control focus "${k#focus:}";;
      answer:*) answer "${k#answer:}";;
      tick:*) control focus "${k#tick:}" && sleep 0.4 && xdotool key space;;
      take:*) action "${k#take:}" take;;
      drop:*) action "${k#drop:}" drop;;
      *) xdotool key "$k";;
    esac
    sleep 0.35
  done
  sleep 1
  quiet
  { echo "### $what  [$*]"
    tail -n +$((n0+1)) "$LOG" | grep -a "SPEECH OUTPUT" | sed -E "s/^[0-9:.]+ - SPEECH OUTPUT: /    says: /; s/\{[^}]*\}\s*$//"; } | tee -a "$STEPS"
}
