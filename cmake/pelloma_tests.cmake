# How tests are registered, so that they run side by side (ctest -j):
#
#   pelloma_e2e_test(NAME COMMAND cmd arg...
#                    [LABELS label...] [TIMEOUT seconds] [PROCESSORS n]
#                    [RESOURCE_LOCK resource...] [ENVIRONMENT VAR=value...]
#                    [SKIP_RETURN_CODE code])
#
# An end-to-end test: a script that starts its own Xvfb (or weston, or
# browser), WINEPREFIX and runtime directory, so it shares nothing with the
# others and runs in parallel with them. It gets the label e2e besides
# LABELS, a TIMEOUT of 300 s unless given, and one processor unless it keeps
# more busy (PROCESSORS: valgrind, Wine's start-up). RESOURCE_LOCK names what
# a test really shares with others (a file outside its own scratch space, a
# system-wide install); tests holding the same name never run together.
# Never use RUN_SERIAL: it stalls the whole run. Scripts read screenshots only
# with the program stopped and wait for events, never for time (see
# tests/e2e/stopped_program.py), so load cannot fail them.
#
# Unit tests are GoogleTest executables registered with gtest_discover_tests;
# each case becomes a test of its own and they all run in parallel.
function(pelloma_e2e_test name)
  cmake_parse_arguments(PARSE_ARGV 1 E2E "" "TIMEOUT;PROCESSORS;SKIP_RETURN_CODE"
                        "COMMAND;LABELS;RESOURCE_LOCK;ENVIRONMENT")
  if(NOT E2E_COMMAND)
    message(FATAL_ERROR "pelloma_e2e_test(${name}): COMMAND is missing")
  endif()
  if(NOT E2E_TIMEOUT)
    set(E2E_TIMEOUT 300)
  endif()
  if(NOT E2E_PROCESSORS)
    set(E2E_PROCESSORS 1)
  endif()
  add_test(NAME ${name} COMMAND ${E2E_COMMAND})
  set_tests_properties(${name} PROPERTIES LABELS "e2e;${E2E_LABELS}" TIMEOUT ${E2E_TIMEOUT}
                       PROCESSORS ${E2E_PROCESSORS})
  if(E2E_RESOURCE_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${E2E_RESOURCE_LOCK}")
  endif()
  if(E2E_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${E2E_ENVIRONMENT}")
  endif()
  if(DEFINED E2E_SKIP_RETURN_CODE)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE ${E2E_SKIP_RETURN_CODE})
  endif()
endfunction()
