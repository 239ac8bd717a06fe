#!/usr/bin/env bash
# A newcomer's first game under the mouse style, played in a virtual display
# (common.sh): the built game started from a fresh folder; a new game; the
# pause menu's "controls", then "mouse", which must be saved as the
# "control_style"; a click on a crate (the player walks to it and takes
# it), a click on open ground (the player runs there with the crate) and a
# click on another crate (the one carried is dropped); Ctrl+Q, which must
# end the game with status 0.  A screenshot follows each step, for a person
# to see that the player did what the click asked.
#
#   tools/newcomer/mouse.sh [display number] [out folder]
#
# Defaults: display 78, folder "newcomer-mouse".  The game is the one
# ./play.sh builds (build/vorn).  The pointer places below are those of
# level 1, which is the same level on every run, in the game's 640 x 480
# window under the follow camera.
set -uo pipefail
cd "$(dirname "$0")/../.."
NEWCOMER_DISPLAY=${1:-78}
NEWCOMER_OUT=$(mkdir -p "${2:-newcomer-mouse}" && cd "${2:-newcomer-mouse}" && pwd)
. tools/newcomer/common.sh

# The ramp-shaped crate ahead of the player at the start; open ground to
# the front left of the player carrying it; then a resting crate near the
# top left corner of the view once the player stopped there.
crate=(330 140)
ground=(160 330)
other_crate=(95 65)

# The pointer moved to x, y of the window, then the left button clicked
# there without moving.
click()
{
    newcomer_log "click at $1, $2"
    xdotool mousemove --window "$NEWCOMER_WINDOW" "$1" "$2"
    sleep 0.3
    xdotool click 1
}

newcomer_prepare build/vorn
newcomer_start
sleep 8
newcomer_shot 01-title
newcomer_key space
sleep 3
newcomer_shot 02-show-level
newcomer_key space
sleep 4
newcomer_shot 03-playing
newcomer_key space
sleep 1
newcomer_key Down Down
newcomer_shot 04-paused-controls
newcomer_key space
sleep 1
newcomer_key Down Down Down Down Down
newcomer_shot 05-controls-mouse
newcomer_key space
sleep 2
newcomer_expect_saved control_style mouse
newcomer_shot 06-mouse
click "${crate[@]}"
sleep 6
newcomer_shot 07-crate-carried
click "${ground[@]}"
sleep 6
newcomer_shot 08-ran-there
click "${other_crate[@]}"
sleep 2
newcomer_shot 09-dropped
newcomer_quit
