# Saving the game when a signal, the desktop session's end or exit() ends the program.
list(APPEND QB_UI_SOURCES ${CMAKE_CURRENT_LIST_DIR}/SessionGuard.cpp)
