# Resource loading, dialog templates and fonts.
list(APPEND QB_PLATFORM_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogTemplate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Fonts.cpp
)
