#!/bin/bash
# The interactive dialog on a terminal (a tmux pane), with line editing and history: go to the open page,
# tick the editability control, acknowledge the restart warning, press OK, repeat OK through the history (the up arrow) and
# quit; then the store, read by zelhost settings, holds the ticked value.
#   tmux_dialog.sh ZELHOST WORK
set -u
zelhost=$1
work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
store=$work/settings.db
session=zelhost-dialog-$$
export TMUX_TMPDIR=$work # a tmux server of its own, gone with the folder
tmux() { command tmux -L "$session" "$@"; }
trap 'tmux kill-server 2>/dev/null' EXIT

pane() { tmux capture-pane -p -S -200 -t "$session"; }
# Waits until the pane shows the text COUNT times (1 unless given); fails after 20 seconds. The pane
# drops trailing blanks, so texts end without them.
wait_for() {
    local text=$1 count=${2:-1}
    for _ in $(seq 200); do
        [ "$(pane | grep -cF -- "$text")" -ge "$count" ] && return 0
        sleep 0.1
    done
    echo "the dialog never showed \"$text\" ($count times); the pane held:" >&2
    pane >&2
    exit 1
}

tmux new-session -d -s "$session" -x 200 -y 50 "'$zelhost' --settings '$store'; echo zelhost-exit=\$?; sleep 30" ||
    exit 1
wait_for "zelhost>"
tmux send-keys -t "$session" "tab ZELHXNMainEditor" Enter
wait_for "zelhost>" 2
tmux send-keys -t "$session" "click ControlPrivilegeAtOpenChkBtn" Enter
wait_for "press Enter to close"
tmux send-keys -t "$session" Enter
wait_for "zelhost>" 3
tmux send-keys -t "$session" "ok" Enter
wait_for "committed every page"
tmux send-keys -t "$session" Up Enter
wait_for "committed every page" 2
tmux send-keys -t "$session" "quit" Enter
wait_for "zelhost-exit=0"

value=$("$zelhost" --settings "$store" settings get JR4HXNNOpen HXNNOpenEditabilityMode)
if [ "$value" != 1 ]; then
    echo "HXNNOpenEditabilityMode in the store: \"$value\", expected 1" >&2
    exit 1
fi
echo "tmux dialog: ok"
