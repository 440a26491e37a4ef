#!/usr/bin/env bash
# End to end with the keyboard alone: the play road (title, level 1, pause, back to the title)
# taken with xdotool key events only, not one mouse event.
PONDWICK_E2E_KEYS_ONLY=1 exec bash "$(dirname "$0")/play.sh" "$@"
