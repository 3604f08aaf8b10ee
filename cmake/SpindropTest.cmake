# One test binary per src/ folder: spindrop_add_test_binary(<folder> LIBS ... LABELS ...)
# picks up every tests/<folder>/**/*.cpp and registers each GoogleTest case with CTest.
# SUITE_LABELS <Prefix>:<label> ... adds <label> to the cases of suites named <Prefix>*.
# SERIAL runs each case with nothing else beside it.
include(GoogleTest)
find_package(GTest REQUIRED)

function(spindrop_add_test_binary folder)
  cmake_parse_arguments(ARG "SERIAL" "" "LIBS;LABELS;SOURCES;SUITE_LABELS" ${ARGN})
  if(ARG_SOURCES)
    set(files ${ARG_SOURCES})
  else()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp)
  endif()
  if(NOT files)
    return()
  endif()
  set(target ${folder}_tests)
  add_executable(${target} ${files})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} spindrop_test_support GTest::gmock
                        spindrop_warnings)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_LIST ${target}_cases
                       PROPERTIES TIMEOUT 300 RUN_SERIAL ${ARG_SERIAL})
  # Labels are set by a script CTest runs after defining the discovered cases: a list
  # value does not survive the discovery's PROPERTIES.
  set(script "foreach(name IN LISTS ${target}_cases)\n  set(labels unit ${ARG_LABELS})\n")
  foreach(pair IN LISTS ARG_SUITE_LABELS)
    string(REPLACE ":" ";" parts "${pair}")
    list(GET parts 0 prefix)
    list(GET parts 1 label)
    set(extra "")
    if(SPINDROP_SANITIZE AND label STREQUAL "render")
      # The GL driver leaks on context teardown from code unloaded before the leak check,
      # so its leaks cannot be suppressed by name: off-screen GL cases skip only that check.
      set(extra "    set_tests_properties(\"\${name}\" PROPERTIES ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)\n")
    endif()
    string(APPEND script "  if(name MATCHES \"^${prefix}\")\n    list(APPEND labels ${label})\n${extra}  endif()\n")
  endforeach()
  string(APPEND script "  set_tests_properties(\"\${name}\" PROPERTIES LABELS \"\${labels}\")\nendforeach()\n")
  set(labels_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_labels.cmake)
  file(WRITE ${labels_file} "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${labels_file})
endfunction()
