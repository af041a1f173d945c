#!/bin/bash
# The interactive dialog on a terminal (a tmux pane), as a person uses it: Tab completes the tab's editor,
# the command and the widget's name, Ctrl-C clears a line without ending the program, quit with changes not confirmed asks
# first (no stays, yes cancels them), Ctrl-D asks the same, the up arrow repeats a line, and the history
# is there again in the next run. The store, read by zelhost settings, holds what ok committed.
#   tmux_dialog.sh ZELHOST WORK
set -u
zelhost=$1
work=$2
rm -rf "$work" && mkdir -p "$work" || exit 1
store=$work/settings.db
server=zelhost-dialog-$$
session=first
export TMUX_TMPDIR=$work # a tmux server of its own, gone with the folder
tmux() { command tmux -L "$server" "$@"; }
trap 'tmux kill-server 2>/dev/null' EXIT

pane() { tmux capture-pane -p -S -1000 -t "$session"; }
fail() {
    echo "$1; the pane held:" >&2
    pane >&2
    exit 1
}
# Waits until the pane shows the text COUNT times (1 unless given); fails after 20 seconds. The pane
# drops trailing blanks, so texts end without them.
wait_for() {
    local text=$1 count=${2:-1}
    for _ in $(seq 200); do
        [ "$(pane | grep -cF -- "$text")" -ge "$count" ] && return 0
        sleep 0.1
    done
    fail "the dialog never showed \"$text\" ($count times)"
}
keys() { tmux send-keys -t "$session" "$@"; }
# One run of zelhost in the pane of a session of its own, its history in the work folder; the pane stays
# for reading.
start() {
    tmux new-session -d -s "$session" -x 120 -y 50 \
        "XDG_STATE_HOME='$work/state' '$zelhost' --settings '$store' --admin '$work/admin.db'; echo zelhost-exit=\$?; sleep 60" ||
        exit 1
    wait_for "zelhost>"
}

start
# Tab completes the editor of the open page, the command, then the widget's name, each followed by a blank.
keys "tab ZELHXNM" Tab
wait_for "zelhost> tab ZELHXNMainEditor"
keys Enter
wait_for "zelhost>" 2
keys "cli" Tab
wait_for "zelhost> click"
keys "ControlPriv" Tab
wait_for "zelhost> click ControlPrivilegeAtOpenChkBtn"
keys Enter
wait_for "press Enter or type ack to close"
keys Enter
wait_for "[x] Check at open whether another user is editing the object"

# Ctrl-C clears the line typed so far; the dialog goes on.
keys "frobnicate"
wait_for "zelhost> frobnicate"
keys C-c
wait_for "frobnicate^C"
keys "tabs" Enter
wait_for "zelhost> tabs"
pane | grep -qF "unknown command" && fail "the line cleared by Ctrl-C was run"

# quit with the change not confirmed: no stays, then ok commits it and the up arrow repeats ok.
keys "quit" Enter
wait_for "leave and cancel them? [y/N]"
keys "n" Enter
wait_for "staying; ok confirms the changes"
keys "ok" Enter
wait_for "committed every page"
keys Up Enter
wait_for "committed every page" 2

# A change after ok, then Ctrl-D: the same question; yes cancels the change and leaves.
keys "click ControlPrivilegeAtOpenChkBtn" Enter
wait_for "press Enter or type ack to close" 2
keys Enter
keys C-d
wait_for "leave and cancel them? [y/N]" 2
keys "y" Enter
wait_for "zelhost-exit=0"

value=$("$zelhost" --settings "$store" --admin "$work/admin.db" settings get JR4HXNNOpen HXNNOpenEditabilityMode)
[ "$value" = 1 ] || fail "HXNNOpenEditabilityMode in the store: \"$value\", expected 1"
grep -qF "ControlPrivilegeAtOpenChkBtn" "$work/state/zelhost/history" ||
    fail "the history was not kept in $work/state/zelhost/history"

# The next run has the history: the up arrow brings back the last line of the first run, the second
# click (the answers to questions are no part of it).
session=second
start
keys Up
wait_for "zelhost> click ControlPrivilegeAtOpenChkBtn"
keys C-c "quit" Enter
wait_for "zelhost-exit=0"
echo "tmux dialog: ok"
