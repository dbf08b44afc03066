#!/bin/sh
# Runs a test program (CTest uses it to list the cases too, before any test environment
# is set): GUI code goes offscreen unless the test asks for another platform.
: "${QT_QPA_PLATFORM:=offscreen}"
: "${SDL_AUDIODRIVER:=dummy}"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d /tmp/qb-runtime-XXXXXX)
fi
export QT_QPA_PLATFORM SDL_AUDIODRIVER XDG_RUNTIME_DIR
exec "$@"
