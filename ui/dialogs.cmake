# The start screen, the program settings, the progress report and the About box.
list(APPEND QB_UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/GameDlgDialogs.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemplateControls.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AboutDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartIntro.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StartScreenDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressReport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ProgressDlg.cpp
)
