# Runs `cardroom --screenshot OUT ARGS...` with its own data folder and no
# display, then checks it reported EXPECT and OUT is a PNG of 1280x720.
file(REMOVE_RECURSE ${DATA})
file(REMOVE ${OUT})
get_filename_component(_out_dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${_out_dir})
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY XDG_DATA_HOME=${DATA}
                        ${CARDROOM} --screenshot ${OUT} ${ARGS}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cardroom --screenshot exited with ${rc}: ${out}")
endif()
string(FIND "${out}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "expected \"${EXPECT}\" in: ${out}")
endif()
if(NOT EXISTS ${OUT})
  message(FATAL_ERROR "no file at ${OUT}")
endif()
# Signature, IHDR length and type, width, height.
file(READ ${OUT} head LIMIT 24 HEX)
if(NOT head STREQUAL "89504e470d0a1a0a0000000d4948445200000500000002d0")
  message(FATAL_ERROR "not a 1280x720 PNG: ${head}")
endif()
