#!/usr/bin/env bash
# Plays the built game as a newcomer would, from the keyboard in real time:
# the banner, the title, "level  1", level 1 won by steering its stupid home
# with two crates, the replay, "level  2", then the pause menu's controls,
# "direction keys", and play on.  Each screen is saved as a picture.
#
#   tools/newcomer/play-level1.sh [GAME] [OUT]
#
# GAME: the built game (default build/vorn, as ./play.sh builds it).
# OUT: where the pictures, the step log, the game's output and the saved
# "gs.cfg" go (default newcomer-level1/).  The display is :75 unless
# NEWCOMER_DISPLAY names another.  Exits non-zero when a step fails.
#
# The walks are timed key holds, so the game must run at 30 frames a second
# or more: a frame's step is capped at "max_delta_t" (1/30 s), and below
# that the game's time runs slower than the clock and every walk falls
# short.  Run it on a machine that is not busy building, or as root, which
# starts the game and its display at a raised priority (common.sh).  Each
# hold's real length is in the step log, with "HOLD OFF" where it is more
# than two frames off what the route asks.
#
# The route, worked out from level 1 as its number generates it: the player
# starts at (0, 0) facing +z; the stupid wakes at (1.5, 1.5) two seconds in
# and walks +z, turning a quarter (+z, +x, -z, -x in turn) each time it is
# blocked, and comes round the level's west side northwards along x = -20
# some thirty seconds in; the ground-level shed stands at (-10, 5), its door
# towards +z.  The direction keys walk one way each (w +z, s -z, a +x,
# d -x), and the route stops against walls and crates wherever it can:
# - the ramp ahead of the start, from (0, 5) to (-20, 11): walking north
#   along the west side the stupid turns +x there, along z = 9.5;
# - the ramp from (-10, 15) to (-9, 9): walking east along z = 9.5 the
#   stupid turns -z there, through the shed's door to its home.
# Only four walks are timed to the unit (z 11, z 15, z 9.5, x -8.5); the rest
# end against the ramps and the play area's edge.
# Then the level is restarted from the pause menu (the crates stay, the
# stupid starts afresh and the moves are forgotten), so the stupid walks the
# route from its start and the replay, with no drop to show, shows the
# level from above.
set -u
cd "$(dirname "$0")/../.."
GAME=${1:-build/vorn}
NEWCOMER_OUT=${2:-newcomer-level1}
NEWCOMER_DISPLAY=${NEWCOMER_DISPLAY:-75}
source tools/newcomer/common.sh

newcomer_prepare "$GAME"
newcomer_start

# The banner is on the screen for the two frames of the load: it is checked
# in the game's output.
newcomer_wait_output "^Loading\.\.\.$" 30 || newcomer_fail "no banner"
for line in "VORN version 1.1" "Steer the stupids home before the time runs out."; do
    grep -qxF "$line" "$NEWCOMER_OUT/game-stdout.txt" || newcomer_fail "no banner line \"$line\""
done
newcomer_log "banner: VORN version 1.1 / Steer the stupids home before the time runs out. / Loading..."
sleep 3
newcomer_letterboxed || newcomer_fail "the title is not letterboxed"
newcomer_shot 01-title

newcomer_key space
sleep 1
newcomer_shot 02-level-1-announced

newcomer_key space
# The player lands on the meadow first.
sleep 2
newcomer_shot 03-level-1

# The direction keys, from the pause menu: controls, direction keys.
newcomer_key space
sleep 0.5
newcomer_key s s e
sleep 0.3
newcomer_key s s e
sleep 0.5

newcomer_log "the first ramp: from (0, 5) to (-20, 11)"
newcomer_hold w 1.5        # against the ramp ahead: z 3.5
sleep 0.35
newcomer_key e
sleep 0.35
newcomer_shot 04-ramp-taken
newcomer_hold w 1.55       # z 11
sleep 0.35
newcomer_hold d 5          # to the west side: x -20
sleep 0.35
newcomer_key e             # a crate lands on the unit the player stands in
sleep 0.8
newcomer_shot 05-first-ramp-dropped
sleep 2.2                  # a key pressed while falling is not seen
newcomer_hold w 0.5        # off it, north
sleep 2

newcomer_log "the second ramp: from (-10, 15) to (-9, 9)"
newcomer_hold w 0.25       # z 15
sleep 0.35
newcomer_hold a 3          # east, against the ramp's high side: x -11.5
sleep 0.35
newcomer_key e
sleep 0.35
newcomer_hold s 1.2        # z 9.5
sleep 0.35
newcomer_hold a 0.6        # x -8.5
sleep 0.35
newcomer_key e
sleep 0.5
newcomer_shot 06-second-ramp-dropped
newcomer_letterboxed && newcomer_fail "the level ended before the restart"

newcomer_log "restart: the stupid walks the route from its start"
newcomer_key space
sleep 0.5
newcomer_key s e           # restart level
sleep 0.3
newcomer_shot 07-restart-confirmation
newcomer_key s e           # yes restart
sleep 3
newcomer_shot 08-level-1-again
newcomer_key space
start=$(date +%s)
sleep 3
newcomer_shot 09-stupid-walking

newcomer_log "waiting for the stupid to get home"
# The level completed, the replay is letterboxed: black bars at the top.
for i in $(seq 300); do
    newcomer_letterboxed && break
    [ "$i" -eq 300 ] && { newcomer_shot 10-not-home; newcomer_fail "the stupid did not get home"; }
    sleep 0.2
done
newcomer_shot 10-replay
sleep 2
newcomer_drawn || newcomer_fail "the replay shows no level between its bars"
newcomer_shot 10b-replay-from-above
newcomer_log "level completed after $(( $(date +%s) - start )) s of play"
# With no drop the replay shows the level from above for five seconds; only
# then is the next level saved.
grep -q "real_level 1\.000000" "$NEWCOMER_OUT/game-stdout.txt" && newcomer_fail "no replay: the next level was saved at once"
newcomer_wait_output "real_level 1\.000000" 20 || newcomer_fail "the next level was not saved"
newcomer_expect_saved real_level 1.000000
# The fade to the announcement takes two seconds.
sleep 3
newcomer_shot 11-level-2-announced

newcomer_key space
sleep 2
newcomer_shot 12-level-2
newcomer_key space
sleep 0.5
newcomer_shot 13-paused
newcomer_key s s e
sleep 0.5
# The controls menu keeps its selection: "direction keys", chosen in level 1.
newcomer_shot 14-controls
newcomer_key e
sleep 0.3
newcomer_hold a 1
sleep 0.5
newcomer_shot 15-playing-on
newcomer_playing || newcomer_fail "not back in play"
newcomer_expect_saved control_style dirkeys
newcomer_expect_saved camera_style fixed
cp "$NEWCOMER_FOLDER/gs.cfg" "$NEWCOMER_OUT/gs.cfg"
newcomer_quit
newcomer_log "level 1 won by keys; level 2 reached and played on"
