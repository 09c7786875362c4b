# SPDX-License-Identifier: MIT
# Two starts of the real game on one data folder: the first ends in Level_1, the second at
# home. Then a damaged catalogue stops the game with a message that names the file.
foreach(v BIN DIR WORK ASSETS)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "boot_twice.cmake needs -D${v}=")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)

execute_process(COMMAND ${BIN} --headless --data-dir ${WORK}/data --seed 1
                        --script ${DIR}/../../scenarios/boot_first_start.script
                OUTPUT_VARIABLE out1 ERROR_QUIET RESULT_VARIABLE rc1)
if(NOT rc1 EQUAL 0 OR NOT out1 MATCHES "\"scene\":\"Level_1\"")
  message(FATAL_ERROR "the first start did not reach Level_1 (${rc1}):\n${out1}")
endif()
execute_process(COMMAND ${BIN} --headless --data-dir ${WORK}/data --seed 1 --script ${DIR}/boot_second_start.script
                OUTPUT_VARIABLE out2 ERROR_QUIET RESULT_VARIABLE rc2)
if(NOT rc2 EQUAL 0 OR NOT out2 MATCHES "{\"scene\":\"Home\",\"buildIndex\":1}" OR NOT out2 MATCHES "\"firstOpen\":false")
  message(FATAL_ERROR "the second start did not go home (${rc2}):\n${out2}")
endif()

file(COPY ${ASSETS}/catalogues DESTINATION ${WORK}/assets)
file(WRITE ${WORK}/assets/catalogues/spirits.json "{\"spiritInform\":[{\"id\":0,\"avatar\":\"a\"}]}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env SQ_ASSETS_DIR=${WORK}/assets
                        ${BIN} --headless --data-dir ${WORK}/data --seed 1 --script ${DIR}/boot_second_start.script
                OUTPUT_VARIABLE out3 ERROR_QUIET RESULT_VARIABLE rc3)
if(rc3 EQUAL 0 OR NOT out3 MATCHES "error: the game cannot start: [^\n]*spirits.json")
  message(FATAL_ERROR "a damaged catalogue did not stop the game (${rc3}):\n${out3}")
endif()
