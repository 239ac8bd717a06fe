# Shared steps of the newcomer scripts, sourced by them: a fresh folder
# holding only the built game, its archive and the default key map; the game
# started there on a virtual display of its own; a log of the script's steps;
# screenshots of the game's window; the game ended as a player ends it.
# Each key hold is measured as the game's window receives it, from the
# display server's own times of the key's first press and last release, and
# logged; a hold more than two frames (1/15 s) off its asked length is
# called out in the log, since a timed walk then ends off its route.  Where
# the user may (as root), the display and the game run at a raised priority,
# so that a busy machine does not hold up their frames.
#
# A script sets NEWCOMER_OUT (where the log, the game's output and the
# pictures go) and NEWCOMER_DISPLAY (a display number no one else uses),
# then calls, in this order:
#   newcomer_prepare GAME     the fresh folder from the built GAME (its
#                             data.glue and keymap.cfg lie beside it)
#   newcomer_start            the display, then the game, its window found
#   newcomer_log / newcomer_shot / newcomer_key / newcomer_hold /
#   newcomer_expect_saved ...
#   newcomer_quit             Ctrl+Q, and the exit status checked
# The display and the game are stopped on any exit of the script.

NEWCOMER_FOLDER=""
NEWCOMER_GAME_PID=""
NEWCOMER_XVFB_PID=""
NEWCOMER_WINDOW=""
NEWCOMER_KEYS_PID=""
NEWCOMER_HOLDS_OFF=0
NEWCOMER_T0=$(date +%s.%N)

newcomer_log()
{
    local t
    t=$(awk -v a="$NEWCOMER_T0" -v b="$(date +%s.%N)" 'BEGIN { printf "%7.2f", b - a }')
    echo "[$t s] $*" | tee -a "$NEWCOMER_OUT/steps.log"
}

newcomer_fail()
{
    [ "$NEWCOMER_HOLDS_OFF" -gt 0 ] &&
        newcomer_log "$NEWCOMER_HOLDS_OFF key holds were off their asked lengths (HOLD above)"
    newcomer_log "FAILED: $*"
    exit 1
}

newcomer_prepare()
{
    local game=$1 from
    from=$(dirname "$game")
    [ -x "$game" ] || newcomer_fail "no built game at $game (run ./play.sh once, or name the game)"
    for file in data.glue keymap.cfg; do
        [ -f "$from/$file" ] || newcomer_fail "no $file beside $game"
    done
    mkdir -p "$NEWCOMER_OUT"
    : > "$NEWCOMER_OUT/steps.log"
    NEWCOMER_FOLDER=$(mktemp -d /tmp/vorn-newcomer.XXXXXX)
    # The game finds its data beside its own executable, so it is copied, not linked.
    cp "$game" "$from/data.glue" "$from/keymap.cfg" "$NEWCOMER_FOLDER/"
    newcomer_log "fresh folder $NEWCOMER_FOLDER: $(ls "$NEWCOMER_FOLDER" | tr '\n' ' ')"
}

newcomer_cleanup()
{
    [ -n "$NEWCOMER_GAME_PID" ] && kill "$NEWCOMER_GAME_PID" 2>/dev/null
    [ -n "$NEWCOMER_KEYS_PID" ] && kill "$NEWCOMER_KEYS_PID" 2>/dev/null
    [ -n "$NEWCOMER_XVFB_PID" ] && kill "$NEWCOMER_XVFB_PID" 2>/dev/null
    [ -n "$NEWCOMER_FOLDER" ] && rm -rf "$NEWCOMER_FOLDER"
}

newcomer_start()
{
    [ -e "/tmp/.X$NEWCOMER_DISPLAY-lock" ] && newcomer_fail "display :$NEWCOMER_DISPLAY is in use"
    trap newcomer_cleanup EXIT
    # The display and the game go before other work on the machine where the
    # user may raise them (as root): a frame's step is capped at 1/30 s, so
    # a frame held up longer by a busy machine loses game time and a walk
    # falls short even though its key was held as long as asked.
    local raise=()
    nice -n -10 true 2>/dev/null && raise=(nice -n -10)
    "${raise[@]}" Xvfb ":$NEWCOMER_DISPLAY" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    NEWCOMER_XVFB_PID=$!
    export DISPLAY=":$NEWCOMER_DISPLAY"
    local i
    for i in $(seq 100); do
        [ -e "/tmp/.X11-unix/X$NEWCOMER_DISPLAY" ] && break
        sleep 0.1
    done
    export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
    (cd "$NEWCOMER_FOLDER" && exec "${raise[@]}" ./vorn) > "$NEWCOMER_OUT/game-stdout.txt" 2>&1 &
    NEWCOMER_GAME_PID=$!
    # The toolkit does not name the process on its window; the display is
    # ours alone, so the window is found by its title.
    NEWCOMER_WINDOW=$(timeout 30 xdotool search --sync --onlyvisible --name '^Vorn' | tail -n 1)
    [ -n "$NEWCOMER_WINDOW" ] || newcomer_fail "the game's window did not open"
    xdotool windowfocus --sync "$NEWCOMER_WINDOW"
    # The key events the game's window receives, with the server's times
    # (ms), for measuring the holds; line-buffered so that each event is in
    # the file as it comes.
    stdbuf -oL xev -id "$NEWCOMER_WINDOW" -event keyboard > "$NEWCOMER_OUT/key-events.txt" 2>&1 &
    NEWCOMER_KEYS_PID=$!
    newcomer_log "game started (pid $NEWCOMER_GAME_PID, window $NEWCOMER_WINDOW on :$NEWCOMER_DISPLAY${raise[*]:+, raised: ${raise[*]}})"
}

# Seconds until the game's output holds a line matching the pattern (grep -E).
newcomer_wait_output()
{
    local pattern=$1 seconds=$2 i
    for i in $(seq $((seconds * 10))); do
        grep -qE "$pattern" "$NEWCOMER_OUT/game-stdout.txt" && return 0
        sleep 0.1
    done
    return 1
}

# The game's window as a PNG in the output folder.
newcomer_shot()
{
    local name=$1
    xwd -silent -id "$NEWCOMER_WINDOW" | convert xwd:- "png:$NEWCOMER_OUT/$name.png"
    newcomer_log "screenshot $name.png"
}

# Whether the game's window shows the letterbox: black bars over its top
# and bottom (the title, the demo, the replay, game over).
newcomer_letterboxed()
{
    local brightest
    brightest=$(xwd -silent -id "$NEWCOMER_WINDOW" | convert xwd:- -crop 100x10+150+0 +repage \
        -colorspace Gray -format "%[fx:maxima]" info:)
    awk -v b="$brightest" 'BEGIN { exit !(b < 0.05) }'
}

# Whether the game's window shows a scene between the letterbox's bars, not
# a black screen: the middle of the window is far from black.
newcomer_drawn()
{
    local mean
    mean=$(xwd -silent -id "$NEWCOMER_WINDOW" | convert xwd:- -gravity center -crop 80%x50%+0+0 +repage \
        -colorspace Gray -format "%[fx:mean]" info:)
    awk -v m="$mean" 'BEGIN { exit !(m > 0.15) }'
}

# Whether the game's window shows play: the meadow's green across the bottom.
newcomer_playing()
{
    local rgb
    rgb=$(xwd -silent -id "$NEWCOMER_WINDOW" | convert xwd:- -gravity south -crop 60%x10%+0+0 +repage \
        -resize 1x1! -format "%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]" info:)
    set -- $rgb
    [ "$2" -gt $(($1 + 30)) ] && [ "$2" -gt $(($3 + 30)) ]
}

# Keys typed (xdotool key names), one after the other.
newcomer_key()
{
    newcomer_log "type $*"
    xdotool key --delay 120 "$@"
}

# The key events received since the given line of the event file, one a
# line: "press TIME KEY" or "release TIME KEY", TIME in ms of the server.
newcomer_key_events()
{
    tail -n +"$(($1 + 1))" "$NEWCOMER_OUT/key-events.txt" | awk '
        /^KeyPress event/ { type = "press" }
        /^KeyRelease event/ { type = "release" }
        type != "" && match($0, /time [0-9]+/) { time = substr($0, RSTART + 5, RLENGTH - 5) }
        type != "" && match($0, /keysym 0x[0-9a-f]+, [^)]+\)/) {
            key = substr($0, RSTART, RLENGTH - 1)
            sub(/.*, /, "", key)
            print type, time, key
            type = ""
        }'
}

# Seconds from the key's first press to its last release among the events
# received since the given line, once the last is a release and no more
# come; nothing when the window saw no whole hold of the key.  A held key
# repeats as releases and presses of one time, which fall inside.
newcomer_held_seconds()
{
    local from=$1 key=$2 i events last=""
    for i in $(seq 50); do
        events=$(newcomer_key_events "$from" | awk -v k="$key" '$3 == k')
        [ -n "$events" ] && [ "$events" = "$last" ] && [ "$(tail -n 1 <<< "$events" | cut -d ' ' -f 1)" = release ] &&
            break
        last=$events
        sleep 0.05
    done
    awk '$1 == "press" && first == "" { first = $2 } $1 == "release" { end = $2 }
         END { if (first != "" && end != "") printf "%.3f", (end - first) / 1000 }' <<< "$events"
}

# A key held down for some seconds, then released, in one xdotool process:
# a second process for the release starts late on a busy machine and
# stretches the hold.  Its real length is logged, and called out when it is
# more than two frames of the game (1/15 s) off.
newcomer_hold()
{
    local key=$1 seconds=$2 from held
    newcomer_log "hold $key for $seconds s"
    from=$(wc -l < "$NEWCOMER_OUT/key-events.txt")
    xdotool keydown "$key" sleep "$seconds" keyup "$key"
    held=$(newcomer_held_seconds "$from" "$key")
    if [ -z "$held" ]; then
        NEWCOMER_HOLDS_OFF=$((NEWCOMER_HOLDS_OFF + 1))
        newcomer_log "HOLD NOT SEEN: the game's window got no press and release of $key"
    elif awk -v h="$held" -v s="$seconds" 'BEGIN { d = h - s; exit !(d > 1 / 15 || d < -1 / 15) }'; then
        NEWCOMER_HOLDS_OFF=$((NEWCOMER_HOLDS_OFF + 1))
        newcomer_log "HOLD OFF: $key held $held s, not $seconds s; the walk may end off its route"
    else
        newcomer_log "$key held $held s"
    fi
}

# A value of the saved game state "gs.cfg" in the game's folder.
newcomer_saved()
{
    awk -v k="$1" '$1 == k { print $2 }' "$NEWCOMER_FOLDER/gs.cfg" 2>/dev/null
}

# The saved game state holds the value for the key, or the script fails.
newcomer_expect_saved()
{
    local got
    got=$(newcomer_saved "$1")
    [ "$got" = "$2" ] || newcomer_fail "gs.cfg has \"$1 $got\", not \"$1 $2\""
    newcomer_log "gs.cfg: $1 $2"
}

# Ctrl+Q ends the game; it must end by itself, with status 0.
newcomer_quit()
{
    newcomer_log "type ctrl+q"
    xdotool key ctrl+q
    local i status
    for i in $(seq 100); do
        kill -0 "$NEWCOMER_GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$NEWCOMER_GAME_PID" 2>/dev/null && newcomer_fail "the game did not end on ctrl+q"
    wait "$NEWCOMER_GAME_PID"
    status=$?
    NEWCOMER_GAME_PID=""
    [ "$status" -eq 0 ] || newcomer_fail "the game ended with status $status"
    newcomer_log "game ended with status 0; key holds off their asked lengths: $NEWCOMER_HOLDS_OFF"
}
