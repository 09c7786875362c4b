# SPDX-License-Identifier: MIT
# The committed Tiled project and object types must be what the class registry writes now.
execute_process(COMMAND ${BIN} --write-tiled-project ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "writing the Tiled project failed (${rc}): ${out}")
endif()
foreach(f spirit-quest.tiled-project objecttypes.xml)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${f} ${MAPS}/${f} RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "assets/levels/${f} differs from the level classes the game registers; regenerate it with\n"
                        "  build/dev/app/spirit-quest --write-tiled-project assets/levels\nand commit the result")
  endif()
endforeach()
