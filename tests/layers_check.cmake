# Every dependency between the folders of src/ points one way: down from the program's start-up
# to the core. This script reads each file's project includes ("folder/file.h") and fails when a
# folder includes one it must not know. Run: cmake -DSRC=<src folder> -P layers_check.cmake
cmake_minimum_required(VERSION 3.22)
set(core common model standard simplex exact integer graph dual transport goal network)
set(allowed_common    common)
set(allowed_model     common model)
set(allowed_standard  common standard)
set(allowed_simplex   common model standard simplex)
set(allowed_exact     ${core})
set(allowed_integer   ${core})
set(allowed_graph     ${core})
set(allowed_dual      ${core})
set(allowed_transport ${core})
set(allowed_goal      ${core})
# Networks: their language and methods, on the exact numbers alone.
set(allowed_network   common exact network)
set(allowed_explain   ${core} explain)
# The texts of help: read by the main window and the web page, reading nothing.
set(allowed_guide     guide)
# Exercises: the drawing of a variant's numbers and each kind's part of judging its run, over the
# core; the table of model kinds hands them to the search.
set(allowed_exercises ${core} exercises)
# The table of model kinds and the run of any kind: over the core, read by every front end.
set(allowed_kinds     ${core} exercises kinds)
# The practice checker reads run records and makes runs; the windows and the CLI ask it.
set(allowed_practice  ${core} explain practice)
set(allowed_cli       ${core} explain practice exercises kinds pages cli)
# The state the windows share, and what practice shows of an integer run meanwhile.
set(allowed_workbench integer kinds workbench)
# The pages draw a run of any kind through the drawing surface, and tell it in words; no window,
# no Qt.
set(allowed_pages     ${core} explain exercises kinds pages)
set(allowed_viewer    ${core} explain practice exercises kinds workbench pages viewer)
# The main window writes exercise sheets through orvessa-cli's writers, as the web page does.
set(allowed_ui        ${core} explain practice exercises kinds workbench pages viewer cli ui guide)
set(allowed_app       ${core} explain practice exercises kinds workbench pages viewer ui app)
# Folders that must build without Qt: the core, the pages, the workbench state and the CLI.
set(qt_free ${core} explain practice exercises kinds pages workbench cli guide)
# The assignment problem: its own core beside the exact numbers; what reads runs may read it.
set(allowed_assignment common exact assignment)
foreach(reader practice exercises kinds pages cli viewer ui app)
  list(APPEND allowed_${reader} assignment)
endforeach()
list(APPEND qt_free assignment)
# Project planning: its own core beside the exact numbers; what reads runs may read it.
set(allowed_project common exact project)
foreach(reader practice exercises kinds pages cli viewer ui app)
  list(APPEND allowed_${reader} project)
endforeach()
list(APPEND qt_free project)
# Dynamic programming: its own core beside the exact numbers, reading the student's numbers as
# practice reads them; what reads runs may read it.
set(allowed_dp common exact practice dp)
foreach(reader exercises kinds pages cli viewer ui app)
  list(APPEND allowed_${reader} dp)
endforeach()
list(APPEND qt_free dp)

if(NOT SRC)
  message(FATAL_ERROR "Pass -DSRC=<the src folder>")
endif()
file(GLOB folders RELATIVE ${SRC} ${SRC}/*)
set(faults "")
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY ${SRC}/${folder})
    continue()
  endif()
  if(NOT DEFINED allowed_${folder})
    string(APPEND faults "\n  src/${folder}: a new folder; say in layers_check.cmake what it may include")
    continue()
  endif()
  file(GLOB_RECURSE sources ${SRC}/${folder}/*.h ${SRC}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    if(folder IN_LIST qt_free)
      file(STRINGS ${source} qt_includes REGEX "^[ \t]*#[ \t]*include[ \t]*<Q")
      if(qt_includes)
        file(RELATIVE_PATH shown ${SRC}/.. ${source})
        string(APPEND faults "\n  ${shown} includes Qt")
      endif()
    endif()
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[^\"]*\"([a-z_]+)/.*$" "\\1" target "${line}")
      if(NOT target IN_LIST allowed_${folder})
        file(RELATIVE_PATH shown ${SRC}/.. ${source})
        string(APPEND faults "\n  ${shown} includes ${target}/")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes against the layering:${faults}")
endif()
message(STATUS "Every include points down")
