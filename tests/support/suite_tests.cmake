# Run by ctest, not by cmake: registers the tests of one test program of the sanitizer build with
# one ctest entry per suite ("Suite.*"), which runs the whole suite in one process. A process of
# the sanitizer build costs far more to start and to end (the leak check walks the whole heap at
# exit) than one of the normal build, and most suites share the running game anyway
# (support/game_fixture.h). Suites named in SUITE_PER_TEST keep one process per test
# ("Suite.Name"), as in the normal build. tests/CMakeLists.txt sets the SUITE_* variables.
#   SUITE_PROGRAM      the test program
#   SUITE_WORKING_DIR  where its tests run (the build directory)
#   SUITE_PER_TEST     suites that need a process for each test
#   SUITE_ENVIRONMENT  the tests' environment (a list of NAME=VALUE)
#   SUITE_TEST_SECONDS the time limit of one test; a suite gets it once per test
get_filename_component(suite_program_name "${SUITE_PROGRAM}" NAME)
if(NOT EXISTS "${SUITE_PROGRAM}")
  # The same placeholder as a program of gtest_discover_tests that was not built.
  add_test(${suite_program_name}_NOT_BUILT ${suite_program_name}_NOT_BUILT)
  return()
endif()

execute_process(COMMAND "${SUITE_PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${SUITE_WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE suite_listing
  ERROR_VARIABLE suite_listing_error
  RESULT_VARIABLE suite_listing_result)
if(NOT suite_listing_result EQUAL 0)
  message(FATAL_ERROR "${suite_program_name} --gtest_list_tests failed (${suite_listing_result}):\n"
    "${suite_listing}${suite_listing_error}")
endif()

# The listing: "Suite." on a line of its own (a type or parameter may follow after "#"), then each
# of its tests indented by two spaces.
string(REPLACE "\n" ";" suite_lines "${suite_listing}")
set(suite_names "")
set(suite_current "")
foreach(suite_line IN LISTS suite_lines)
  if(suite_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite_current "${CMAKE_MATCH_1}")
    list(APPEND suite_names "${suite_current}")
    set(suite_tests_${suite_current} "")
  elseif(suite_line MATCHES "^  ([^ ]+)" AND NOT suite_current STREQUAL "")
    list(APPEND suite_tests_${suite_current} "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT suite_names)
  message(FATAL_ERROR "${suite_program_name} --gtest_list_tests listed no test:\n${suite_listing}")
endif()

foreach(suite IN LISTS suite_names)
  list(LENGTH suite_tests_${suite} suite_count)
  list(FIND SUITE_PER_TEST "${suite}" suite_per_test)
  if(suite_per_test GREATER -1)
    foreach(suite_test IN LISTS suite_tests_${suite})
      set(suite_entry "${suite}.${suite_test}")
      add_test("${suite_entry}" "${SUITE_PROGRAM}" "--gtest_filter=${suite_entry}")
      set_tests_properties("${suite_entry}" PROPERTIES
        WORKING_DIRECTORY "${SUITE_WORKING_DIR}"
        ENVIRONMENT "${SUITE_ENVIRONMENT}"
        TIMEOUT ${SUITE_TEST_SECONDS})
    endforeach()
  else()
    set(suite_entry "${suite}.*")
    math(EXPR suite_seconds "${SUITE_TEST_SECONDS} * ${suite_count}")
    add_test("${suite_entry}" "${SUITE_PROGRAM}" "--gtest_filter=${suite_entry}")
    # The suites with most tests start first (ctest starts the highest cost first), so that a
    # long one does not run alone at the end.
    set_tests_properties("${suite_entry}" PROPERTIES
      WORKING_DIRECTORY "${SUITE_WORKING_DIR}"
      ENVIRONMENT "${SUITE_ENVIRONMENT}"
      TIMEOUT ${suite_seconds}
      COST ${suite_count})
  endif()
endforeach()
