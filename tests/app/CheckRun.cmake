# Runs `cardroom ARGS...` with a fresh data folder of its own and no display,
# then checks that it exited with EXIT (0 unless given), printed every text of EXPECT (a list) and
# none of REFUSE (a list).
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY XDG_DATA_HOME=${DATA}
                        ${CARDROOM} ${ARGS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(all "${out}${err}")
if(NOT DEFINED EXIT)
  set(EXIT 0)
endif()
if(NOT rc EQUAL EXIT)
  message(FATAL_ERROR "cardroom ${ARGS} exited with ${rc}: ${all}")
endif()
foreach(_text IN LISTS EXPECT)
  string(FIND "${all}" "${_text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected \"${_text}\" in: ${all}")
  endif()
endforeach()
foreach(_text IN LISTS REFUSE)
  string(FIND "${all}" "${_text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "did not expect \"${_text}\" in: ${all}")
  endif()
endforeach()
