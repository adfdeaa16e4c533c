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
# LIBRARIES names what the tests test when it is not bw_<folder>.
function(bw_add_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
  if(NOT ARG_LIBRARIES)
    set(ARG_LIBRARIES bw_${folder})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  set(integration ${sources})
  list(FILTER sources EXCLUDE REGEX "(/${folder}/integration/|IntegrationTest\\.cpp$)")
  list(FILTER integration INCLUDE REGEX "(/${folder}/integration/.*Test\\.cpp$|IntegrationTest\\.cpp$)")
  bw_add_integration_tests(${folder} "${ARG_LIBRARIES}" ${integration})
  if(NOT sources)
    return()
  endif()
  bw_add_test_program(bw_tests_${folder} "${ARG_LIBRARIES}" "${folder}." ${folder} ${sources})
endfunction()

# A GoogleTest program of the given sources, linked with the libraries and
# the shared test main; every case its own CTest test, named with prefix and
# carrying label. The test main picks the offscreen platform itself, so the
# environment carries only BRUSHWELL_TEST_DATA (a list there would be split
# into properties).
function(bw_add_test_program target libraries prefix label)
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE ${libraries} bw_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    TEST_PREFIX "${prefix}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      LABELS ${label}
      ENVIRONMENT "BRUSHWELL_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data")
endfunction()

# The integration tests of a code folder: the *Test.cpp files of
# tests/<folder>/integration and every *IntegrationTest.cpp make
# bw_integration_<folder>, labelled "integration". They start real processes
# or read the real data that the data step builds, so a quick run can leave
# them out with -LE integration. Each integration/*Child.cpp is a program of
# its own, named after the file, that those tests start.
# BW_TEST_BINARY_DIR tells the tests where the child programs are;
# BW_BUILT_SHARED_DATA names build/share/Brushwell (BRUSHWELL_SHARED_DATA in
# the environment overrides it).
function(bw_add_integration_tests folder libraries)
  set(tests ${ARGN})
  if(NOT tests)
    return()
  endif()
  bw_add_test_program(bw_integration_${folder} "${libraries}" "integration.${folder}." integration ${tests})
  target_compile_definitions(bw_integration_${folder} PRIVATE
                             BW_TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}"
                             BW_BUILT_SHARED_DATA="${CMAKE_BINARY_DIR}/share/Brushwell")
  file(GLOB children CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/integration/*Child.cpp)
  foreach(child ${children})
    get_filename_component(name ${child} NAME_WE)
    add_executable(${name} ${child})
    target_link_libraries(${name} PRIVATE ${libraries})
    add_dependencies(bw_integration_${folder} ${name})
  endforeach()
endfunction()

# The tests of a data builder, from tests/tools/<tool>: bw_tests_tool_<tool>,
# linked with bw_<tool>_builder and labelled "tools". BW_SOURCE_DIR lets
# them check the authored data under data/. Its *IntegrationTest.cpp files,
# which read the real sources the data step fetches, make
# bw_integration_tool_<tool>, labelled "integration", with
# BW_BUILT_SHARED_DATA as for the code folders.
function(bw_add_tool_tests tool)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tools/${tool}/*.cpp)
  set(integration ${sources})
  list(FILTER sources EXCLUDE REGEX "IntegrationTest\\.cpp$")
  list(FILTER integration INCLUDE REGEX "IntegrationTest\\.cpp$")
  if(sources)
    bw_add_test_program(bw_tests_tool_${tool} bw_${tool}_builder "tools.${tool}." tools ${sources})
    target_compile_definitions(bw_tests_tool_${tool} PRIVATE BW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  endif()
  if(integration)
    bw_add_test_program(bw_integration_tool_${tool} bw_${tool}_builder "integration.tools.${tool}." integration
                        ${integration})
    target_compile_definitions(bw_integration_tool_${tool} PRIVATE BW_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                               BW_BUILT_SHARED_DATA="${CMAKE_BINARY_DIR}/share/Brushwell")
  endif()
endfunction()
