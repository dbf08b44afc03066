# Screen, windows and drawing operations.
list(APPEND QB_PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BitmapButton.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogLook.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Drawing.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InputPause.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Screen.cpp
)
