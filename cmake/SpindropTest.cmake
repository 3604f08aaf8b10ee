# One test binary per src/ folder: spindrop_add_test_binary(<folder> LIBS ... LABELS ...)
# picks up every tests/<folder>/**/*.cpp and registers each GoogleTest case with CTest.
include(GoogleTest)
find_package(GTest REQUIRED)

function(spindrop_add_test_binary folder)
  cmake_parse_arguments(ARG "" "" "LIBS;LABELS;SOURCES" ${ARGN})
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
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} spindrop_test_support GTest::gmock GTest::gtest_main
                        spindrop_warnings)
  set(labels unit ${ARG_LABELS})
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${labels}"
                       TIMEOUT 300)
endfunction()
