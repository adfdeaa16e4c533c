# Checks that no engine source includes window code: a Qt Widgets header, a
# form's generated header (ui_*.h) or a header from a window subfolder
# (<folder>/dialogs/, ui/ or widgets/). The window subfolders of the given
# folders are not checked; they are window code themselves.
#   cmake -DSOURCE_DIR=<root> -DFOLDERS=<folder;...> -DWIDGETS_INCLUDE_DIR=<.../QtWidgets>
#         [-DEXCLUDE=<folder/sub;...>] -P BwEngineIncludes.cmake
# EXCLUDE names subfolders that are window code though their folder is not
# (a tool that shows the program's windows).
# Prints every such include and fails when there is one.
cmake_minimum_required(VERSION 3.25)
foreach(variable SOURCE_DIR FOLDERS WIDGETS_INCLUDE_DIR)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "BwEngineIncludes.cmake needs -D${variable}=...")
  endif()
endforeach()
file(GLOB widget_headers RELATIVE ${WIDGETS_INCLUDE_DIR} ${WIDGETS_INCLUDE_DIR}/*)
if(NOT widget_headers)
  message(FATAL_ERROR "no Qt Widgets headers in ${WIDGETS_INCLUDE_DIR}")
endif()

set(include_pattern "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
set(problems "")
set(checked 0)
foreach(folder ${FOLDERS})
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h)
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${SOURCE_DIR}/${folder} ${source})
    if(relative MATCHES "^(dialogs|ui|widgets)/")
      continue()
    endif()
    set(excluded FALSE)
    foreach(skip ${EXCLUDE})
      string(FIND "${folder}/${relative}" "${skip}/" at)
      if(at EQUAL 0)
        set(excluded TRUE)
      endif()
    endforeach()
    if(excluded)
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${source} includes REGEX "${include_pattern}")
    foreach(line ${includes})
      string(REGEX MATCH "${include_pattern}" ignored "${line}")
      set(delimiter ${CMAKE_MATCH_1})
      set(header ${CMAKE_MATCH_2})
      get_filename_component(name ${header} NAME)
      if((delimiter STREQUAL "<" AND (header MATCHES "^QtWidgets(/|$)" OR name IN_LIST widget_headers))
         OR header MATCHES "^[A-Za-z0-9_]+/(dialogs|ui|widgets)/" OR name MATCHES "^ui_.*\\.h$")
        list(APPEND problems "${folder}/${relative}: ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH problems count)
if(count GREATER 0)
  list(JOIN problems "\n  " listed)
  message(FATAL_ERROR "${count} includes of window code in engine sources; window code belongs in a dialogs/, "
                      "ui/ or widgets/ subfolder (docs/ARCHITECTURE.md):\n  ${listed}")
endif()
message(STATUS "${checked} engine sources include no window code")
