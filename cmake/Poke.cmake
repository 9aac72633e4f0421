# Helpers that keep every folder's CMakeLists.txt to one call.

set(POKE_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Wno-unused-parameter
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local>)

# POKE_SHARED_LIBS: the engine's and the client's libraries (and the wire catalogue) become shared
# objects, so that each test program carries only its own code; with static libraries every sanitized
# test program holds its own copy of everything below it, and the trees do not fit on one disk. Test
# and benchmark support stays static: it links GoogleTest, which must exist once per program.
function(poke_library_kind out dir)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
  if(POKE_SHARED_LIBS AND (rel MATCHES "^(engine|client|proto)(/|$)"))
    set(${out} SHARED PARENT_SCOPE)
  else()
    set(${out} STATIC PARENT_SCOPE)
  endif()
endfunction()

# poke_library(<name> DIR <folder> [LINKS <targets>...])
# One library per folder; sources are the folder's *.cpp (not recursive).
function(poke_library name)
  cmake_parse_arguments(P "" "DIR" "LINKS" ${ARGN})
  if(NOT P_DIR)
    set(P_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${P_DIR}/*.cpp)
  if(srcs)
    poke_library_kind(kind ${P_DIR})
    add_library(${name} ${kind} ${srcs})
    if(kind STREQUAL "SHARED")
      # Installed beside the client by the top folder's CMakeLists.txt.
      set_property(GLOBAL APPEND PROPERTY POKE_SHARED_TARGETS ${name})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${POKE_WARNINGS} $<$<BOOL:${POKE_WERROR}>:-Werror>)
    target_link_libraries(${name} PUBLIC ${P_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${P_LINKS})
  endif()
endfunction()

# poke_test(<name> DIR <folder> LINKS <targets>... [LABELS <labels>...])
# One GoogleTest binary per library; every TEST becomes a CTest entry.
function(poke_test name)
  cmake_parse_arguments(P "" "DIR" "LINKS;LABELS" ${ARGN})
  if(NOT P_DIR)
    set(P_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${P_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${POKE_WARNINGS} $<$<BOOL:${POKE_WERROR}>:-Werror>)
  target_link_libraries(${name} PRIVATE ${P_LINKS} GTest::gmock GTest::gtest_main Threads::Threads)
  # gtest_discover_tests splits list values, so each binary carries one label.
  set(labels unit)
  if(P_LABELS)
    list(GET P_LABELS 0 labels)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS "${labels}" TIMEOUT 120)
  if("tsan" IN_LIST P_LABELS)
    add_dependencies(poke_tsan_tests ${name})
  endif()
endfunction()

# Adds every folder below the current one that has its own CMakeLists.txt.
# Leaf folders only: a folder that is added here must not add its children.
function(poke_add_all_subdirectories)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(l ${lists})
    get_filename_component(d ${l} DIRECTORY)
    add_subdirectory(${d})
  endforeach()
endfunction()
