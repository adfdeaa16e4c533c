# One static library per code folder: bw_<folder>, built from every source
# file in the folder and its concern subfolders. Sources are globbed so that
# adding a file needs no edit of the folder's CMakeLists.txt.
function(bw_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(bw_${folder} STATIC ${sources})
  target_include_directories(bw_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(bw_${folder} PUBLIC ${ARG_DEPENDS})
  target_compile_options(bw_${folder} PRIVATE -Wall -Wextra)
  target_compile_definitions(bw_${folder} PUBLIC QT_NO_KEYWORDS)
  set_property(GLOBAL APPEND PROPERTY BW_LIBRARIES bw_${folder})
endfunction()

# One test program per code folder: bw_tests_<folder>, from tests/<folder>
# and its subfolders, linked with the shared test main (which creates the
# QApplication). Every GoogleTest case is its own CTest test, labelled with
# the folder, so a failing run names the failing case. Cases are listed when
# the tests run, not at build time, so a build never starts a test program.
# LIBRARIES names what the tests test when it is not bw_<folder>. The test
# main picks the offscreen platform itself, so the environment carries only
# BRUSHWELL_TEST_DATA (a list here would be split into properties).
#
# Files named *IntegrationTest.cpp test against the real data the data step
# builds into build/share/Brushwell: they go into bw_integration_<folder>,
# labelled "integration", built with BW_BUILT_SHARED_DATA naming that folder
# (BRUSHWELL_SHARED_DATA in the environment overrides it).
function(bw_add_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
  if(NOT ARG_LIBRARIES)
    set(ARG_LIBRARIES bw_${folder})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(integration_sources ${sources})
  list(FILTER sources EXCLUDE REGEX "IntegrationTest\\.cpp$")
  list(FILTER integration_sources INCLUDE REGEX "IntegrationTest\\.cpp$")
  if(integration_sources)
    add_executable(bw_integration_${folder} ${integration_sources})
    target_link_libraries(bw_integration_${folder} PRIVATE ${ARG_LIBRARIES} bw_test_support
                          GTest::gtest GTest::gmock)
    target_compile_definitions(bw_integration_${folder} PRIVATE
                               BW_BUILT_SHARED_DATA="${CMAKE_BINARY_DIR}/share/Brushwell")
    gtest_discover_tests(bw_integration_${folder}
      TEST_PREFIX "integration.${folder}."
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES
        LABELS integration)
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(bw_tests_${folder} ${sources})
  target_link_libraries(bw_tests_${folder} PRIVATE ${ARG_LIBRARIES} bw_test_support
                        GTest::gtest GTest::gmock)
  gtest_discover_tests(bw_tests_${folder}
    TEST_PREFIX "${folder}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      LABELS ${folder}
      ENVIRONMENT "BRUSHWELL_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data")
endfunction()
