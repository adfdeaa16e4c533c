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

# One test program from the given sources, linked with the shared test main
# (which creates the QApplication). Every GoogleTest case is its own CTest
# test, named with the prefix and carrying the labels, so a failing run names
# the failing case. Cases are listed when the tests run, not at build time,
# so a build never starts a test program.
function(bw_test_program target prefix labels libraries)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE ${libraries} bw_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    TEST_PREFIX "${prefix}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      LABELS "${labels}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;BRUSHWELL_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data")
endfunction()

# The tests of one code folder, from tests/<folder> and its subfolders:
# bw_tests_<folder>, labelled with the folder. Files named
# *IntegrationTest.cpp run against the real data the data step builds; they
# go into bw_integration_<folder>, labelled "integration", where
# BW_BUILT_DATA names the shared data folder the data step fills
# (build/share/Brushwell).
function(bw_add_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(integration ${sources})
  list(FILTER integration INCLUDE REGEX "IntegrationTest\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "IntegrationTest\\.cpp$")
  if(sources)
    bw_test_program(bw_tests_${folder} ${folder} ${folder} bw_${folder} ${sources})
  endif()
  if(integration)
    bw_test_program(bw_integration_${folder} integration.${folder} integration bw_${folder} ${integration})
    target_compile_definitions(bw_integration_${folder} PRIVATE BW_BUILT_DATA="${CMAKE_BINARY_DIR}/share/Brushwell")
  endif()
endfunction()

# The tests of a data builder, from tests/tools/<tool>: bw_tests_tool_<tool>,
# linked with bw_<tool>_builder and labelled "tools". BW_SOURCE_DIR lets
# them check the authored data under data/.
function(bw_add_tool_tests tool)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/${tool}/*.cpp)
  if(sources)
    bw_test_program(bw_tests_tool_${tool} tools.${tool} tools bw_${tool}_builder ${sources})
    target_compile_definitions(bw_tests_tool_${tool} PRIVATE BW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endif()
endfunction()
