# SPDX-License-Identifier: MIT
# A damaged catalogue stops the game before any script line runs, with a message that names the
# file and the exit code of a bad catalogue. -DBIN= -DWORK= -DASSETS=
foreach(v BIN WORK ASSETS)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "bad_catalogue.cmake needs -D${v}=")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(COPY ${ASSETS}/catalogues DESTINATION ${WORK}/assets)
file(WRITE ${WORK}/assets/catalogues/spirits.json "{\"spiritInform\":[{\"id\":0,\"avatar\":\"a\"}]}")
file(WRITE ${WORK}/start.script "until-scene Home 10\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SQ_ASSETS_DIR=${WORK}/assets
                        ${BIN} --headless --data-dir ${WORK}/data --seed 1 --script ${WORK}/start.script
                OUTPUT_VARIABLE out ERROR_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 3 OR NOT out MATCHES "error: the game cannot start: [^\n]*spirits.json")
  message(FATAL_ERROR "a damaged catalogue did not stop the game (${rc}):\n${out}")
endif()
