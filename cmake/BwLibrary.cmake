# The libraries of a code folder, built from every source file in the folder
# and its concern subfolders. Sources are globbed so that adding a file needs
# no edit of the folder's CMakeLists.txt.
#
# An engine folder (listed in BW_ENGINE_FOLDERS) builds two: bw_<folder>,
# the engine, links Qt Core and Gui only; its window subfolders, the direct
# subfolders named dialogs/, ui/ or widgets/, build into bw_<folder>_ui,
# which links bw_<folder>, Qt Widgets and the _ui libraries of the folders
# below. The folders above the engine (targets, editor, shell) are window
# code throughout: bw_<folder> links Qt Widgets and every _ui library.
function(bw_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  get_property(ui_below GLOBAL PROPERTY BW_UI_LIBRARIES)
  if(NOT folder IN_LIST BW_ENGINE_FOLDERS)
    bw_define_library(bw_${folder} "${sources}" ${ARG_DEPENDS} ${ui_below} Qt6::Widgets)
    return()
  endif()
  set(engine_sources "")
  set(window_sources "")
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    if(relative MATCHES "^(dialogs|ui|widgets)/")
      list(APPEND window_sources ${source})
    else()
      list(APPEND engine_sources ${source})
    endif()
  endforeach()
  bw_define_library(bw_${folder} "${engine_sources}" ${ARG_DEPENDS})
  # No engine source may include a form's generated header.
  set_target_properties(bw_${folder} PROPERTIES AUTOUIC OFF)
  set_property(GLOBAL APPEND PROPERTY BW_ENGINE_LIBRARIES bw_${folder})
  if(window_sources)
    bw_define_library(bw_${folder}_ui "${window_sources}" bw_${folder} ${ui_below} Qt6::Widgets)
    set_property(GLOBAL APPEND PROPERTY BW_UI_LIBRARIES bw_${folder}_ui)
  endif()
endfunction()

# One static library of the given sources, includes written from the
# project root, linked with the libraries that follow.
function(bw_define_library target sources)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARGN})
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)
  set_property(GLOBAL APPEND PROPERTY BW_LIBRARIES ${target})
endfunction()

# Fails the configure when one of the targets links Qt Widgets, directly or
# through the libraries it links: the engine libraries, the data builders
# and the headless tests run where no widget application exists.
function(bw_check_no_widgets)
  foreach(target ${ARGN})
    bw_find_widgets_link(${target} chain)
    if(chain)
      message(FATAL_ERROR "${target} links Qt Widgets (${chain}); window code belongs in a _ui library: "
                          "a dialogs/, ui/ or widgets/ subfolder (docs/ARCHITECTURE.md)")
    endif()
  endforeach()
endfunction()

# The chain of links from target to Qt Widgets ("a -> b -> Qt6::Widgets"),
# or empty when there is none.
function(bw_find_widgets_link target result)
  set(pending ${target})
  set(seen "")
  set(parent_of_${target} "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^Qt6?::Widgets$|libQt6Widgets")
      set(chain ${current})
      set(step ${current})
      while(NOT "${parent_of_${step}}" STREQUAL "")
        set(step ${parent_of_${step}})
        string(PREPEND chain "${step} -> ")
      endwhile()
      set(${result} "${chain}" PARENT_SCOPE)
      return()
    endif()
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(aliased ${current} ALIASED_TARGET)
    set(links "")
    if(aliased)
      set(links ${aliased})
    else()
      foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(value ${current} ${property})
        if(value)
          list(APPEND links ${value})
        endif()
      endforeach()
    endif()
    foreach(link ${links})
      # A static library hands its private links on as $<LINK_ONLY:...>.
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(link MATCHES "^\\$<" OR link IN_LIST seen)
        continue()
      endif()
      if(NOT DEFINED parent_of_${link})
        set(parent_of_${link} ${current})
      endif()
      list(APPEND pending ${link})
    endforeach()
  endwhile()
  set(${result} "" PARENT_SCOPE)
endfunction()

# One test program per code folder: bw_tests_<folder>, from tests/<folder>
# and its subfolders, linked with the shared test main (which creates the
# QApplication and installs the windows). Every GoogleTest case is its own
# CTest test, labelled with the folder, so a failing run names the failing
# case. Cases are listed when the tests run, not at build time, so a build
# never starts a test program. LIBRARIES names what the tests test when it
# is not bw_<folder> (with bw_<folder>_ui, where the folder has windows).
function(bw_add_tests folder)
  cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
  if(NOT ARG_LIBRARIES)
    set(ARG_LIBRARIES bw_${folder})
    if(TARGET bw_${folder}_ui)
      list(APPEND ARG_LIBRARIES bw_${folder}_ui)
    endif()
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
  target_link_libraries(${target} PRIVATE ${libraries} bw_test_main GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    TEST_PREFIX "${prefix}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    # Suites that need a real X server run on their own (tests/CMakeLists.txt).
    TEST_FILTER "-*OnX11.*"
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
