# qb_add_gtest: one GoogleTest executable, its cases registered with CTest one by one.
# Every case runs in a private scratch folder with its own config home, so no test
# touches the developer's settings or another test's files, and GUI code runs offscreen, in
# English whatever the developer's language (a case that wants another sets LC_ALL in ENV).
set(QB_TEST_SCRATCH ${CMAKE_BINARY_DIR}/test-scratch)
file(MAKE_DIRECTORY ${QB_TEST_SCRATCH} ${QB_TEST_SCRATCH}/runtime)
file(CHMOD ${QB_TEST_SCRATCH}/runtime PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# qb_add_gtest(name SOURCES ... LIBS ... [ENV "A=1;B=2"] [QT | DESKTOP] [TIMEOUT s])
# QT: the program gets a main() that creates a QApplication first.
# DESKTOP: the same on a private X display with a window manager, when they can be had
# (ENV "QB_TEST_NO_WINDOW_MANAGER=1": the display alone).
function(qb_add_gtest name)
  cmake_parse_arguments(T "QT;DESKTOP" "TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  if(T_QT OR T_DESKTOP)
    if(T_DESKTOP)
      set(main ${CMAKE_SOURCE_DIR}/tests/support/DesktopTestMain.cpp)
    else()
      set(main ${CMAKE_SOURCE_DIR}/tests/support/QtTestMain.cpp)
    endif()
    add_executable(${name} ${T_SOURCES} ${main})
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Widgets GTest::gtest GTest::gmock)
  else()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  set(dir ${QB_TEST_SCRATCH}/${name})
  file(MAKE_DIRECTORY ${dir})
  # The environment goes in through the runner: CMake splits a list given to the
  # ENVIRONMENT property of discovered tests, and listing the cases runs the program
  # outside the test environment. Later assignments win, so ENV can override these.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_SOURCE_DIR}/tests/support/run-test.sh;/usr/bin/env;QT_QPA_PLATFORM=offscreen;XDG_RUNTIME_DIR=${QB_TEST_SCRATCH}/runtime;XDG_CONFIG_HOME=${dir}/config;HOME=${dir};SDL_AUDIODRIVER=dummy;LC_ALL=C.UTF-8;LANGUAGE=;QB_TEST_SCRATCH=${dir};QB_BIN_DIR=${CMAKE_RUNTIME_OUTPUT_DIRECTORY};QB_SOURCE_DIR=${CMAKE_SOURCE_DIR};${T_ENV}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${dir}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()
