# The scenes the drawing-fault tests render (NAMES) are every scene `cardroom --scene` knows: it lists
# them, one a line, for a name it does not know.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY XDG_DATA_HOME=${DATA}
                        ${CARDROOM} --scene no_such_screen
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\n" ";" _lines "${out}${err}")
set(_known "")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^  ([A-Za-z0-9_-]+)$")
    list(APPEND _known ${CMAKE_MATCH_1})
  endif()
endforeach()
if(NOT _known STREQUAL NAMES)
  message(FATAL_ERROR "the scene tests render \"${NAMES}\" but cardroom knows \"${_known}\": add the new scene to "
                      "the list in tests/app/CMakeLists.txt")
endif()
