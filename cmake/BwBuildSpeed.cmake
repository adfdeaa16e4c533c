# How the build is kept short on a small machine: a cold build of the
# program, its tests and benchmarks spends most of its time parsing the same
# Qt, standard and GoogleTest headers in every source file, writing debug
# information nobody reads, and linking it.
#
# - Debug information: BW_DEBUG_INFO adds line tables (-g1, enough for a
#   backtrace with files and lines) to the program's own libraries and the
#   program; the tests, benchmarks and data builders never carry any. The
#   set-up script turns it on for the user's build; CI and a plain
#   tools/build.sh leave it off.
# - Linking: lld where the compiler can use it (Debian package lld).
# - Precompiled headers: one per target of several sources, of the headers
#   nearly every source of its kind includes (bw_apply_precompiled_headers).
#   The benchmarks, one source each, share one.
# - Unity builds: each target of several sources compiles them in batches
#   of eight, one source file including the eight, so that the headers are
#   read once a batch instead of once a source: about a quarter of the
#   compile time. A name defined in an anonymous namespace is then seen by
#   the other sources of its batch, so two sources of one target never
#   define the same name there: a shared helper goes into a header.
#   BW_UNITY_BUILD=OFF compiles source by source (quicker to rebuild one
#   changed file).
# - Test programs: their own sources are compiled without optimisation
#   (BW_OPTIMIZE_TESTS turns it back on). They run the program's libraries,
#   which stay optimised, and are mostly calls into them, so optimising the
#   test code itself only costs compile time: about a third of each test
#   source's. Their precompiled header is made with the same flags.

option(BW_DEBUG_INFO "Line tables in the program's own libraries and the program" OFF)
option(BW_PRECOMPILED_HEADERS "Precompile the common headers" ON)
option(BW_OPTIMIZE_TESTS "Optimise the test programs' own sources" OFF)
option(BW_UNITY_BUILD "Compile the sources of a target in batches" ON)
set(BW_UNITY_BATCH_SIZE 8)

# RelWithDebInfo keeps its optimisation; the debug information is decided
# per target below.
foreach(config RELWITHDEBINFO DEBUG)
  string(REGEX REPLACE "(^| )-g[0-9]*( |$)" " " CMAKE_CXX_FLAGS_${config} "${CMAKE_CXX_FLAGS_${config}}")
endforeach()

include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" BW_HAS_LLD)
if(BW_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()

set(BW_PCH_STD <algorithm> <array> <cmath> <cstring> <functional> <memory> <optional> <utility> <vector>)
set(BW_PCH_QT_CORE
    <QtGlobal> <QString> <QStringList> <QStringView> <QChar> <QList> <QHash> <QSet> <QMap> <QByteArray>
    <QFile> <QFileInfo> <QDir> <QTemporaryDir> <QObject> <QTimer> <QElapsedTimer> <QLocale>
    <QRegularExpression> <QUrl> <QCoreApplication>)
set(BW_PCH_QT_GUI <QGuiApplication> <QImage> <QPainter> <QColor> <QFont> <QFontMetrics> <QRect>)
set(BW_PCH_QT_WIDGETS
    <QWidget> <QApplication> <QDialog> <QMenu> <QAction> <QPushButton> <QToolButton> <QComboBox>
    <QLineEdit> <QLabel> <QCheckBox> <QRadioButton> <QSpinBox> <QDoubleSpinBox> <QTabWidget>
    <QTableView> <QTableWidget> <QTreeWidget> <QListView> <QHeaderView> <QBoxLayout> <QScreen> <QIcon>
    <QClipboard> <QKeyEvent> <QMouseEvent>)
set(BW_PCH_GTEST <gtest/gtest.h> <gmock/gmock.h>)

# Every target below the given folders, recursively.
function(bw_targets_below folder result)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subfolders})
    bw_targets_below(${sub} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Whether target links library (directly or through what it links).
function(bw_links target library result)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen OR NOT TARGET ${current})
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(aliased ${current} ALIASED_TARGET)
    if(aliased)
      set(current ${aliased})
    endif()
    if(current STREQUAL library)
      set(${result} TRUE PARENT_SCOPE)
      return()
    endif()
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${current} ${property})
      if(links)
        foreach(link ${links})
          string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
          if(NOT link MATCHES "^\\$<")
            list(APPEND pending ${link})
          endif()
        endforeach()
      endif()
    endforeach()
  endwhile()
  set(${result} FALSE PARENT_SCOPE)
endfunction()

# The headers a target precompiles: the standard and Qt Core/Gui ones, Qt
# Widgets' where it links them, GoogleTest's in test programs, Google
# Benchmark's in benchmarks.
function(bw_precompiled_headers_of target result)
  set(headers ${BW_PCH_STD} ${BW_PCH_QT_CORE} ${BW_PCH_QT_GUI})
  bw_links(${target} Qt6::Widgets widgets)
  if(widgets)
    list(APPEND headers ${BW_PCH_QT_WIDGETS})
  endif()
  bw_links(${target} GTest::gtest gtest)
  if(gtest)
    list(APPEND headers ${BW_PCH_GTEST})
  endif()
  bw_links(${target} benchmark::benchmark bench)
  if(bench)
    list(APPEND headers <benchmark/benchmark.h>)
  endif()
  set(${result} ${headers} PARENT_SCOPE)
endfunction()

# Called once every target exists: debug information for the program's
# own code, precompiled headers everywhere they pay.
function(bw_apply_build_speed)
  bw_targets_below(${CMAKE_SOURCE_DIR} targets)
  get_property(bw_libraries GLOBAL PROPERTY BW_LIBRARIES)
  set(bench_pch "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    if(BW_DEBUG_INFO AND (target IN_LIST bw_libraries OR target STREQUAL "brushwell"))
      target_compile_options(${target} PRIVATE -g1)
    endif()
    bw_links(${target} GTest::gtest is_test)
    if(is_test AND NOT BW_OPTIMIZE_TESTS AND NOT target IN_LIST bw_libraries)
      target_compile_options(${target} PRIVATE -O0)
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(BW_UNITY_BUILD AND count GREATER 2)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${BW_UNITY_BATCH_SIZE})
      # In a batch the sources are included files, so g++ takes a test
      # fixture of an anonymous namespace for one a header exposes.
      target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    if(NOT BW_PRECOMPILED_HEADERS)
      continue()
    endif()
    bw_links(${target} benchmark::benchmark is_bench)
    if(is_bench AND count EQUAL 1)
      # One source each: they share the first one's header.
      if(bench_pch)
        target_precompile_headers(${target} REUSE_FROM ${bench_pch})
      else()
        bw_precompiled_headers_of(${target} headers)
        target_precompile_headers(${target} PRIVATE ${headers})
        set(bench_pch ${target})
      endif()
    elseif(count GREATER 2)
      bw_precompiled_headers_of(${target} headers)
      target_precompile_headers(${target} PRIVATE ${headers})
    endif()
  endforeach()
endfunction()
