# The game window side: application object, game window, buttons, painting, lined text and the round dialogs.
list(APPEND QB_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/CommandButtons.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameApp.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LinedText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MainPainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardChoiceDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RewardWonDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipDlg.cpp
)
